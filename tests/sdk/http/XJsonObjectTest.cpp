/*
 * Pins down how XJsonObject writes, reads and edits one JSON object: member order, lookup and
 * removal, the refusal of other texts, and what is written for broken UTF-8.
 */
#include "sdk/http/XJsonObject.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/http/Extension.h"

namespace {

using TempoDrive::Extension;
using TempoDrive::XJsonError;
using TempoDrive::XJsonObject;

TEST(XJsonObjectTest, KeepsMembersInTheOrderWrittenAndReadsThemBack) {
    XJsonObject obj;
    obj["url"] = "https://cdn/音乐.mp3";
    obj["volume"] = 0.5;
    obj["loop"] = true;
    obj["call_back_id"] = 12;
    const std::string text = obj.ToJson();
    EXPECT_EQ(text, R"({"url":"https://cdn/音乐.mp3","volume":0.5,"loop":true,"call_back_id":12})");

    XJsonObject back = XJsonObject::FromJson(text);
    EXPECT_EQ(back.Count(), 4u);
    EXPECT_EQ(Extension::ToXLong(*back.Find("call_back_id")), 12);
    // A missing key gives a null pointer, so a result of Find needs a check wherever the key is
    // not known to exist.
    EXPECT_EQ(back.Find("missing"), nullptr);
    EXPECT_TRUE(back.Remove("loop"));
    EXPECT_FALSE(back.ContainsKey("loop"));
}

TEST(XJsonObjectTest, TextsThatAreNotAJsonObjectAreRefused) {
    for (const std::string text : {"", "{", "[1]", "\"text\"", "12", "null"}) {
        EXPECT_THROW(XJsonObject::FromJson(text), XJsonError) << text;
        XJsonObject out;
        // A member put in beforehand shows that a failed TryFromJson does not clear its target.
        out["kept"] = 1;
        std::string error;
        EXPECT_FALSE(XJsonObject::TryFromJson(text, out, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.ContainsKey("kept"));
    }
}

TEST(XJsonObjectTest, InvalidUtf8IsReplacedWhenWritten) {
    XJsonObject obj;
    // The byte 0xFF cannot occur in UTF-8. The writer puts U+FFFD, the bytes EF BF BD, in its
    // place and keeps "ok" before it.
    obj["name"] = std::string("ok\xff");
    EXPECT_EQ(obj.ToJson(), "{\"name\":\"ok\xEF\xBF\xBD\"}");
}

}  // namespace
