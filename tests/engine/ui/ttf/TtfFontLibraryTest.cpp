/*
 * Checks what the font library reports when its font file is missing or unreadable, which face a
 * font address selects, and how opened fonts are shared by style and size. The failure cases look
 * in a temporary directory made for the test, while the last test uses the default search and is
 * skipped if that finds no usable font.
 */
#include "engine/ui/ttf/TtfFontLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace Engine;

namespace {

class TtfFontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/font-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // The preferred face is static and would otherwise leak into later tests.
        TtfFontLibrary::SetPreferredFace(TtfFontLibrary::Face::SimplifiedChinese);
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(TtfFontLibraryTest, AMissingOrBrokenFontNamesThePackageToInstall) {
    std::string error;
    EXPECT_EQ(TtfFontLibrary::Open({dir}, &error), nullptr);
    EXPECT_NE(error.find("NotoSansCJK-Regular.ttc"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
    EXPECT_NE(error.find(dir), std::string::npos) << "says where it looked: " << error;

    // The right name with the wrong content, to reach the "cannot be read" case instead of the
    // "not found" one.
    const std::string fake = dir + "/NotoSansCJK-Regular.ttc";
    std::FILE* f = std::fopen(fake.c_str(), "wb");
    std::fputs("not a font", f);
    std::fclose(f);
    error.clear();
    EXPECT_EQ(TtfFontLibrary::Open({dir}, &error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
}

TEST_F(TtfFontLibraryTest, FontAddressesPickTheSimplifiedOrTraditionalFace) {
    using F = TtfFontLibrary::Face;
    struct Case {
        const char* font;
        F preferred;
        F expected;
    };
    // Empty or unknown addresses fall back to the preferred face. The rows with a known address
    // prefer the opposite face, so a fallback there would fail.
    const Case cases[] = {{"", F::SimplifiedChinese, F::SimplifiedChinese},
                          {"", F::TraditionalChinese, F::TraditionalChinese},
                          {"zh-Hant", F::SimplifiedChinese, F::TraditionalChinese},
                          {"TC", F::SimplifiedChinese, F::TraditionalChinese},
                          {"zh-Hans", F::TraditionalChinese, F::SimplifiedChinese},
                          {"Fonts/Unknown.ttf", F::TraditionalChinese, F::TraditionalChinese}};
    for (const Case& c : cases) {
        TtfFontLibrary::SetPreferredFace(c.preferred);
        EXPECT_EQ(TtfFontLibrary::FaceFor(c.font), c.expected) << c.font;
    }
    EXPECT_NE(TtfFontLibrary::CollectionIndex(F::SimplifiedChinese),
              TtfFontLibrary::CollectionIndex(F::TraditionalChinese));
}

TEST_F(TtfFontLibraryTest, OpensEachStyleAndSizeOnceAndClampsSizes) {
    std::string error;
    auto lib = TtfFontLibrary::Open(&error);
    if (!lib)
        GTEST_SKIP() << error;
    TextStyle style;
    auto* a = lib->Get(style, 24);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(lib->Get(style, 24), a);
    style.bold = true;
    EXPECT_NE(lib->Get(style, 24), a);
    // Both requests clamp to the same size and so share one font, while size 0 still gives a
    // usable one.
    EXPECT_EQ(lib->Get(style, 100000), lib->Get(style, TtfFontLibrary::kMaxPixelSize));
    EXPECT_NE(lib->Get(style, 0), nullptr);
}

}  // namespace
