#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// UTF-8 helpers for text entry and measurement. Positions called "index" count code points;
// "offset" counts bytes. Invalid bytes decode as U+FFFD one byte at a time, so a loop always advances.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at byte offset i and advances i past it.
    static char32_t Decode(std::string_view s, size_t& i);
    static void Append(std::string& out, char32_t cp);
    static size_t Length(std::string_view s);
    // Byte offset of the code point at index (the string's size for index >= Length).
    static size_t Offset(std::string_view s, size_t index);
    static bool IsValid(std::string_view s);
    // The text with invalid sequences removed.
    static std::string Sanitize(std::string_view s);
    // Full-width scripts: CJK ideographs, kana, hangul, full-width forms and CJK punctuation.
    static bool IsWide(char32_t cp);
};

}  // namespace Engine
