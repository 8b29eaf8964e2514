/*
 * Pins down how single JSON values become C++ numbers and booleans, and how C++ values are written
 * as JSON. Numbers may come as numbers or as text holding one, and a value that does not fit the
 * wanted type raises XJsonError instead of giving a default.
 */
#include "sdk/http/Extension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TempoDrive::Extension;
using TempoDrive::XJsonError;
using Json = Extension::Json;

TEST(ExtensionTest, NumbersAreTakenAsTheyAreAndTextsParsed) {
    const Json read = Json::parse(
        R"({"n":1700000000123,"t":"1700000000123","i":-7,"ti":" 42 ","f":0.25,"tf":"0.25","e":"1e3","b":true})");
    // This value needs more than 32 bits, so the long route may not pass through an int.
    EXPECT_EQ(Extension::ToXLong(read["n"]), 1700000000123);
    EXPECT_EQ(Extension::ToXLong(read["t"]), 1700000000123);
    EXPECT_EQ(Extension::ToXInt(read["i"]), -7);
    EXPECT_EQ(Extension::ToXInt(read["ti"]), 42);
    EXPECT_FLOAT_EQ(Extension::ToXFloat(read["f"]), 0.25f);
    EXPECT_FLOAT_EQ(Extension::ToXFloat(read["tf"]), 0.25f);
    EXPECT_DOUBLE_EQ(Extension::ToXDouble(read["e"]), 1000.0);
    EXPECT_DOUBLE_EQ(Extension::ToXDouble(read["i"]), -7.0);
    EXPECT_TRUE(Extension::ToXBool(read["b"]));
}

TEST(ExtensionTest, ValuesThatAreNotOfTheTypeThrowAClearError) {
    const Json read = Json::parse(
        R"({"f":3.5,"big":3000000000,"word":"ten","empty":"","nul":null,"text":"true","one":1,"huge":"1e999"})");
    // 3.5 has to throw, not be cut to 3.
    EXPECT_THROW(Extension::ToXLong(read["f"]), XJsonError);
    EXPECT_THROW(Extension::ToXLong(read["word"]), XJsonError);
    EXPECT_THROW(Extension::ToXLong(read["empty"]), XJsonError);
    EXPECT_THROW(Extension::ToXLong(read["nul"]), XJsonError);
    // 3000000000 is a whole number but lies above the int limit of 2147483647.
    EXPECT_THROW(Extension::ToXInt(read["big"]), XJsonError);
    EXPECT_THROW(Extension::ToXDouble(read["word"]), XJsonError);
    EXPECT_THROW(Extension::ToXDouble(read["huge"]), XJsonError);
    // 3e9 times 1e40 is 3e49, fine for a double but above the float limit of about 3.4e38.
    EXPECT_THROW(Extension::ToXFloat(read["big"].get<double>() * 1e40), XJsonError);
    // Booleans are stricter than numbers: neither the text "true" nor the number 1 is taken.
    EXPECT_THROW(Extension::ToXBool(read["text"]), XJsonError);
    EXPECT_THROW(Extension::ToXBool(read["one"]), XJsonError);
    try {
        Extension::ToXInt(read["word"]);
        FAIL();
    } catch (const XJsonError& e) {
        EXPECT_NE(std::string(e.what()).find("\"ten\""), std::string::npos) << e.what();
    }
}

TEST(ExtensionTest, ToXJsonWritesCompactJson) {
    EXPECT_EQ(Extension::ToXJson(std::map<std::string, int>{{"a", 1}, {"b", 2}}), R"({"a":1,"b":2})");
    EXPECT_EQ(Extension::ToXJson(std::string("歌")), "\"歌\"");
}

}  // namespace
