/*
 * Checks how GoogleSdkInstance turns SDK requests into calls on the Android host, and how it reads
 * the network type back. The fixture's host records native calls with their method names and
 * arguments, so the tests compare those records. The static helpers for JSON and network names are
 * tested directly and then through an instance.
 */
#include "sdk/android/GoogleSdkInstance.h"

#include <gtest/gtest.h>

#include "tests/sdk/facade/SdkFixture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

class GoogleSdkInstanceTest : public SdkFixture {};

TEST_F(GoogleSdkInstanceTest, UserPropertiesBecomeOneJsonObjectAndBadArraysSendNothing) {
    struct Case {
        const char* label;
        KVArray values;
        std::string json;
    };
    // The array must hold whole key-value pairs: none, one or three entries give an empty text.
    // 5000000000 does not fit in 32 bits and must keep its digits, and the number key 7 becomes
    // the text key "7".
    const std::vector<Case> cases = {
        {"empty", {}, ""},
        {"odd", {std::string("a"), int32_t{1}, std::string("b")}, ""},
        {"one key", {std::string("a")}, ""},
        {"types",
         {std::string("coins"), int32_t{12}, std::string("total"), int64_t{5000000000}, std::string("ratio"),
          0.1f, std::string("speed"), 2.5, std::string("vip"), true, std::string("song"),
          std::string("s_001")},
         R"({"coins":12,"total":5000000000,"ratio":0.1,"speed":2.5,"vip":true,"song":"s_001"})"},
        {"number key", {int32_t{7}, std::string("seven")}, R"({"7":"seven"})"},
    };
    GoogleSdkInstance google(true);
    for (const Case& c : cases) {
        EXPECT_EQ(GoogleSdkInstance::BuildUserPropertyJson(c.values), c.json) << c.label;
        // Earlier calls are cleared so that the count below is 0 or 1 for this case alone.
        host().ClearCalls();
        google.SetUserProperty(c.values);
        EXPECT_EQ(host().CallCount("setUserProperty"), c.json.empty() ? 0 : 1) << c.label;
    }
}

TEST_F(GoogleSdkInstanceTest, NetworkTypesAreReadWithoutRegardToCase) {
    struct Case {
        const char* answer;
        NetworkType type;
    };
    for (const Case& c :
         {Case{"WIFI", NetworkType::WIFI}, Case{"wifi", NetworkType::WIFI}, Case{"5g", NetworkType::_5G},
          Case{"4G", NetworkType::_4G}, Case{"3G", NetworkType::_3G}, Case{"2G", NetworkType::_2G},
          Case{"no", NetworkType::NO}, Case{"UNKNOWN", NetworkType::UnKnown}, Case{"", NetworkType::UnKnown},
          Case{"6G", NetworkType::UnKnown}})
        EXPECT_EQ(GoogleSdkInstance::ParseNetworkType(c.answer), c.type) << c.answer;

    // The same reading is now applied to the host's own answer, again in lower case.
    host().settings().networkType = "4g";
    GoogleSdkInstance google(true);
    EXPECT_EQ(google.GetNetworkType(), NetworkType::_4G);
}

TEST_F(GoogleSdkInstanceTest, ADisabledOrHostlessInstanceCallsNothingAndReportsNoAdverts) {
    GoogleSdkInstance disabled(false);
    AndroidPlayer::SetCurrentActivity(nullptr);
    // Built as enabled, but after the activity was removed, so it has no host to call; it must
    // answer just like the disabled one.
    GoogleSdkInstance hostless(true);
    for (GoogleSdkInstance* google : {&disabled, &hostless}) {
        EXPECT_FALSE(google->HasVideo());
        EXPECT_FALSE(google->HasInters());
        EXPECT_EQ(google->GetNetWorkCountryIso(), "");
        google->ShowVideo("revive");
        google->ShowBanner(BannerType::Top);
    }
    EXPECT_TRUE(host().calls().empty());
}

TEST_F(GoogleSdkInstanceTest, BannerPositionAndNativeMethodNames) {
    GoogleSdkInstance google(true);
    google.ShowBanner(BannerType::Top);
    // The value 7, forced in by the cast, is sent as "0", the same position as Top.
    google.ShowBanner(static_cast<BannerType>(7));
    google.OpenReview();
    google.SetADLoadingState(true);
    ASSERT_EQ(host().calls().size(), 4u);
    EXPECT_EQ(std::get<std::string>(host().calls()[0].args.at(0)), "0");
    EXPECT_EQ(std::get<std::string>(host().calls()[1].args.at(0)), "0");
    // The native names differ from the C++ ones: OpenReview calls startAppStore with an empty
    // text, and SetADLoadingState calls setLoadEnable with a real bool, whereas the banner
    // position travels as text.
    EXPECT_EQ(host().calls()[2].method, "startAppStore");
    EXPECT_EQ(std::get<std::string>(host().calls()[2].args.at(0)), "");
    EXPECT_EQ(host().calls()[3].method, "setLoadEnable");
    EXPECT_EQ(std::get<bool>(host().calls()[3].args.at(0)), true);
}

}  // namespace
}  // namespace SdkTest
