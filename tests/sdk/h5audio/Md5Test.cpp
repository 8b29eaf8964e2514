/*
 * Checks the MD5 digests against a table of known inputs, first through the one-call HexOf and
 * then by feeding the same inputs in pieces through Update and Final. Both tests share the table,
 * so a new entry is covered both ways.
 */
#include "sdk/h5audio/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TempoDrive::Md5;

struct Vector {
    // A 55-byte input plus the 0x80 byte and the 8-byte length fills one 64-byte block exactly,
    // while 56 bytes need a second block. 119 and 120 repeat this one block later.
    std::string input;
    const char* hex;
};

// RFC 1321's test suite, then lengths around the 56-byte padding boundary and the 64-byte block, and
// bytes above 0x7F (UTF-8 text), checked against an independent implementation.
const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
    {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
    {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
    {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
    {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
    {std::string(119, 'x'), "ab347a5f68c8a443cfcddc633f12c24f"},
    {std::string(120, 'x'), "fb98667f98096de92620b64f46e1c5b5"},
    {"https://cdn.example.com/audio/menu.mp3", "328c1a862c04322a597dcde4e4362bae"},
    {"\xe4\xb8\xad\xe6\x96\x87", "a7bac2239fcdcb3a067903d8077c4a07"},
};

TEST(Md5Test, MatchesReferenceDigests) {
    for (const Vector& v : kVectors)
        EXPECT_EQ(Md5::HexOf(v.input), v.hex) << "length " << v.input.size();
}

TEST(Md5Test, PiecewiseUpdatesGiveTheSameDigestAndFinalStartsAfresh) {
    // One object serves all 64 digests, so any state left over after Final would spoil the next
    // one.
    Md5 md5;
    for (const Vector& v : kVectors) {
        // Odd piece sizes cross every block boundary at a different offset.
        for (size_t piece : {1u, 3u, 7u, 60u}) {
            // substr shortens the last piece: 65 bytes in steps of 60 arrive as 60 and 5, and the
            // 5 cross the block end. An empty input skips the loop and goes straight to Final.
            for (size_t at = 0; at < v.input.size(); at += piece)
                md5.Update(std::string_view(v.input).substr(at, piece));
            EXPECT_EQ(Md5::ToHex(md5.Final()), v.hex) << "length " << v.input.size() << " piece " << piece;
        }
    }
}

}  // namespace
