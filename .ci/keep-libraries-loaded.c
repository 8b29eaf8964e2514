/* Preloaded into the sanitizer test runs only (see .ci/run): dlclose leaves every library mapped.
 *
 * Libraries that are unloaded before the process exits (Mesa's swrast_dri.so, which libEGL/libGL open and
 * close with each display) take their globals with them: LeakSanitizer then reports what those globals held
 * as leaked, from "<unknown module>" frames that no suppression can name. Kept mapped, such memory is
 * reachable as for any loaded library, and a real leak in a library shows that library's name, for the
 * suppression file (.ci/lsan.supp) to name. Nothing of the game is built into or with this file. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
