/*
 * Turns JSON values of uncertain form into C++ numbers. A value that already is a number of the
 * wanted kind is taken directly; anything else becomes text, is trimmed and must parse to its last
 * character. The int and float versions convert through the wider type and then check the range,
 * and every failure ends in Fail, which throws XJsonError.
 */
#include "sdk/http/Extension.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TempoDrive {

namespace {

std::string TextForm(const Extension::Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // dump would wrap a string in quotes, which no number parser accepts, so strings are handled
    // above.
    return value.dump();
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Fail(const char* type, const Extension::Json& value) {
    throw XJsonError(std::string("无法转换为 ") + type + "：" + value.dump());
}

int64_t ParseLong(const Extension::Json& value) {
    const std::string text = Trimmed(TextForm(value));
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars rejects a leading plus, so it is skipped: " +42 " gives 42.
    if (begin != end && *begin == '+')
        ++begin;
    int64_t out = 0;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // With "3.5" from_chars stops at the dot, so ptr is short of end and the value is refused.
    if (text.empty() || ec != std::errc() || ptr != end)
        Fail("long", value);
    return out;
}

double ParseDouble(const Extension::Json& value, const char* type) {
    const std::string text = Trimmed(TextForm(value));
    // strtod consumes nothing of an empty text, which would pass the end check below as 0.
    if (text.empty())
        Fail(type, value);
    // strtod accepts what a number's text form looks like in any writer ("1e5", "+2", "0.1").
    errno = 0;
    char* stop = nullptr;
    const double out = std::strtod(text.c_str(), &stop);
    // strtod also reads "inf" and "nan", hence the isfinite test.
    if (stop != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(out))
        Fail(type, value);
    return out;
}

}  // namespace

int64_t Extension::ToXLong(const Json& value) {
    if (value.is_number_integer()) {
        // Above the int64_t maximum, get would wrap to a negative number.
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            Fail("long", value);
        return value.get<int64_t>();
    }
    return ParseLong(value);
}

int32_t Extension::ToXInt(const Json& value) {
    const int64_t wide = ToXLong(value);
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        Fail("int", value);
    return static_cast<int32_t>(wide);
}

float Extension::ToXFloat(const Json& value) {
    const double wide = value.is_number() ? value.get<double>() : ParseDouble(value, "float");
    if (std::fabs(wide) > double(std::numeric_limits<float>::max()))
        Fail("float", value);
    return static_cast<float>(wide);
}

double Extension::ToXDouble(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    return ParseDouble(value, "double");
}

bool Extension::ToXBool(const Json& value) {
    if (!value.is_boolean())
        Fail("bool", value);
    return value.get<bool>();
}

}  // namespace TempoDrive
