/*
 * Checks the default state of XRsp, its mapping from and to JSON, and that IsOK accepts "ok" but
 * not an empty, failed or upper-case ret.
 */
#include "sdk/http/XRsp.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdk/http/XJson.h"

namespace {

using TempoDrive::XJson;
using TempoDrive::XRsp;

TEST(XRspTest, IsOkOnlyForRetOkAndCarriesItsResult) {
    XRsp<> fresh;
    EXPECT_EQ(fresh.ret, "");
    EXPECT_EQ(fresh.error, "");
    EXPECT_FALSE(fresh.IsOK());

    // A null error reads as an empty string, so the text written back below has "error":"" and not
    // null.
    auto ok = XJson::FromJson<XRsp<std::vector<int>>>(R"({"ret":"ok","error":null,"result":[1,2]})");
    EXPECT_TRUE(ok.IsOK());
    EXPECT_EQ(ok.result, (std::vector<int>{1, 2}));

    auto bad = XJson::FromJson<XRsp<>>(R"({"ret":"fail","error":"userUnLogin"})");
    EXPECT_FALSE(bad.IsOK());
    EXPECT_EQ(bad.error, "userUnLogin");
    EXPECT_FALSE(XJson::FromJson<XRsp<>>(R"({"ret":"OK"})").IsOK());

    EXPECT_EQ(XJson::ToJson(ok), R"({"ret":"ok","error":"","result":[1,2]})");
}

}  // namespace
