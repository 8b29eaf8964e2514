/*
 * Checks that an image decoded at first use gives the same pixels as one decoded at load, and
 * where each mode reports bad input. The PNG is built in memory and loaded with deferral off and
 * on. That switch is static state shared by all textures, so the fixture turns it off after each
 * test.
 */
#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// A 24 x 10 PNG whose every pixel differs from its neighbours.
std::vector<uint8_t> GradientPng() {
    // At this size each product fits a byte: at most 230, 225 and 207. Pixel (3, 7) is (30, 175,
    // 21, 252).
    constexpr int w = 24, h = 10;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 25),
                                     static_cast<uint8_t>((x * y) % 256), static_cast<uint8_t>(255 - x)});
    std::vector<uint8_t> png;
    // The writer hands its output to a plain function pointer, so the lambda captures nothing and
    // gets the vector through the void pointer. It appends, which works however many pieces
    // arrive.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<uint8_t*>(data);
            static_cast<std::vector<uint8_t>*>(out)->insert(static_cast<std::vector<uint8_t>*>(out)->end(),
                                                            bytes, bytes + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

class Texture2DTest : public ::testing::Test {
protected:
    void TearDown() override { Texture2D::DeferDecoding(false); }
};

TEST_F(Texture2DTest, DeferredImagesKnowTheirSizeAtLoadAndDecodeTheSamePixelsAtFirstUse) {
    const std::vector<uint8_t> png = GradientPng();
    // Loaded before the switch is turned on, as the reference for the comparisons.
    Texture2D eager;
    ASSERT_TRUE(eager.LoadImage(png));

    Texture2D::DeferDecoding(true);
    Texture2D deferred;
    ASSERT_TRUE(deferred.LoadImage(png));
    EXPECT_EQ(deferred.width(), 24);
    EXPECT_EQ(deferred.height(), 10);
    EXPECT_EQ(deferred.GetPixel(3, 7), eager.GetPixel(3, 7));
    EXPECT_EQ(deferred.pixels(), eager.pixels());

    // A write before any read works on the decoded image.
    Texture2D written;
    ASSERT_TRUE(written.LoadImage(png));
    written.SetPixel(0, 0, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(written.GetPixel(1, 0), eager.GetPixel(1, 0));
    EXPECT_EQ(written.GetPixel(0, 0), glm::vec4(0, 0, 0, 1));
}

TEST_F(Texture2DTest, ADeferredImageRefusesWhatIsNoImageAtLoadAndADamagedBodyAtItsFirstUse) {
    const std::vector<uint8_t> png = GradientPng();
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // The first half keeps the PNG header, which holds the size, but loses part of the pixel data.
    std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    for (bool defer : {false, true}) {
        Texture2D::DeferDecoding(defer);
        Texture2D image;
        std::string error;
        EXPECT_FALSE(image.LoadImage(garbage, &error)) << defer;
        EXPECT_FALSE(error.empty()) << defer;
        EXPECT_EQ(image.width(), 0) << defer;

        TestSupport::LogCapture log;
        Texture2D damaged(0, 0, "Damaged");
        EXPECT_EQ(damaged.LoadImage(cut), defer) << "only the header is read at a deferred load";
        EXPECT_TRUE(damaged.pixels().empty()) << defer;
        EXPECT_EQ(damaged.GetPixel(0, 0), glm::vec4(0.0f)) << defer;
        // An immediate load reports the damage by returning false and logs nothing. A deferred one
        // has already returned true, so it logs, and only once although both pixels() and GetPixel
        // needed the image.
        EXPECT_EQ(log.ErrorCount(), defer ? 1 : 0);
        if (defer) {
            EXPECT_TRUE(log.Contains("Texture 'Damaged' could not be decoded"));
        }
    }
}

}  // namespace
