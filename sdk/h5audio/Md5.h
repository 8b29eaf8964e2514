#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TempoDrive {

// MD5 digests (RFC 1321). Used to name cache files after their URL, not for anything that needs to
// resist an attacker.
//
//   Md5 md5;
//   md5.Update("abc");
//   std::string hex = Md5::ToHex(md5.Final());   // "900150983cd24fb0d6963f7d28e17f72"
//   Md5::HexOf("abc");                           // the same in one call
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    Md5() { Reset(); }

    void Reset();
    void Update(const void* data, size_t size);
    void Update(std::string_view text) { Update(text.data(), text.size()); }
    // The digest of everything given since the last Reset; the hasher starts afresh afterwards.
    Digest Final();

    // 32 lower-case hexadecimal digits.
    static std::string ToHex(const Digest& digest);
    static std::string HexOf(std::string_view text);

private:
    void Transform(const uint8_t block[64]);

    std::array<uint32_t, 4> m_state{};
    uint64_t m_length = 0;  // bytes given so far
    std::array<uint8_t, 64> m_buffer{};
};

}  // namespace TempoDrive
