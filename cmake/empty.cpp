// Keeps a library non-empty while its folders hold no sources yet.
