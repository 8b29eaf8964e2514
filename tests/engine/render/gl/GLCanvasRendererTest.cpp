/*
 * Builds small UI trees on a 100 x 100 pixel window, draws them through the GL backend and reads
 * pixels back to check order, clipping, sprites, text and the caret. SetUp makes a root canvas at
 * one unit per pixel, so the tests can place objects with Rect in screen coordinates, attach
 * graphics, call Draw and then probe with At or Ink. Text tests first install a real font through
 * UseRealFont and skip when there is none. The canvas screen size and the current text measurer
 * are static state, which TearDown puts back for the next test.
 */
#include "engine/render/gl/GLCanvasRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/gl/GLRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/ttf/TtfFontLibrary.h"
#include "engine/ui/ttf/TtfTextMeasurer.h"
#include "engine/ui/ttf/TtfTextRenderer.h"
#include "tests/engine/render/gl/GLFixture.h"

using namespace Engine;

namespace {

constexpr int kSize = TestSupport::GLFixture::kScreen;

// One canvas unit per screen pixel: the canvas's reference resolution is the screen.
class GLCanvasRendererTest : public TestSupport::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so the skip has to be
        // checked again here before anything is built.
        if (IsSkipped())
            return;
        Canvas::SetScreenSize({kSize, kSize});
        m_root = GameObject::CreateUI("Canvas");
        m_root->AddComponent<Canvas>()->setReferenceResolution({kSize, kSize});
    }
    // Runs after a skipped SetUp too, so it touches only static state and leaves the window to the
    // base class.
    void TearDown() override {
        TextMeasurer::SetCurrent(nullptr);
        Canvas::SetScreenSize(Canvas::defaultReferenceResolution());
        GLFixture::TearDown();
    }

    // A UI object whose rect spans x0..x1, y0..y1 screen pixels (origin lower-left).
    GameObject* Rect(const char* name, GameObject* parent, float x0, float y0, float x1, float y1) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        // Layout positions are relative to the parent, while callers pass screen pixels. A child
        // at 60,60 under a parent at 70,70 therefore gets the offset -10,-10. The root is never
        // entered in the map and counts as 0,0; any other parent should itself come from Rect.
        const glm::vec2 parentOrigin = parent == m_root ? glm::vec2(0.0f) : m_origins[parent];
        static_cast<RectTransform*>(go->transform())
            ->SetLayout({0, 0}, {0, 0}, {0, 0}, glm::vec2(x0, y0) - parentOrigin, {x1 - x0, y1 - y0});
        m_origins[go] = {x0, y0};
        return go;
    }
    Image* Img(GameObject* go, const glm::vec4& color) {
        auto* image = go->AddComponent<Image>();
        image->setColor(color);
        return image;
    }
    glm::ivec4 At(int x, int y) { return m_gl->Pixel(x, y); }
    void Draw() { m_gl->Render(); }

    // Returns false when the font library can't be opened, which the callers turn into a skip.
    // Measurer and renderer share one library, so the glyphs are laid out with the same font they
    // are drawn with.
    bool UseRealFont() {
        std::string error;
        auto lib = TtfFontLibrary::Open(&error);
        if (!lib)
            return false;
        std::shared_ptr<TtfFontLibrary> fonts(std::move(lib));
        auto measurer = std::make_shared<TtfTextMeasurer>(fonts);
        TextMeasurer::SetCurrent(measurer);
        m_gl->backend().SetTextRenderer(std::make_shared<TtfTextRenderer>(fonts, measurer));
        return true;
    }
    // Share of pixels in the box brighter than half.
    double Ink(int x0, int y0, int x1, int y1) {
        // The box is half open, x0..x1-1 by y0..y1-1, and an empty box gives 0 instead of dividing
        // by zero. Only red is read, which is enough for white text on black.
        int lit = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all)
                lit += At(x, y).r > 128 ? 1 : 0;
        return all ? static_cast<double>(lit) / all : 0.0;
    }

    GameObject* m_root = nullptr;
    // Lower-left corner of each Rect object in screen pixels, kept so that nested children can be
    // made relative to it.
    std::map<GameObject*, glm::vec2> m_origins;
    std::vector<std::unique_ptr<Texture2D>> m_textures;
    // Sprites are created from the textures above; being declared after them, they are destroyed
    // first.
    std::vector<std::unique_ptr<Sprite>> m_sprites;
};

TEST_F(GLCanvasRendererTest, LaterSiblingsDrawOnTopAndGroupsFadeTheirSubtree) {
    GameObject* bottom = Rect("Bottom", m_root, 0, 0, 100, 100);
    // Tip is created after Bottom under the same parent, so its whole subtree draws later. Under
    // and Over share the pixels 40..60 both ways, which is why 50,50 decides the order.
    GameObject* tip = Rect("Tip", m_root, 0, 0, 100, 100);
    Img(Rect("Under", bottom, 10, 10, 60, 60), {1, 0, 0, 1});
    Img(Rect("Over", tip, 40, 40, 90, 90), {0, 0, 1, 1});
    GameObject* faded = Rect("Faded", tip, 0, 70, 30, 100);
    // The alpha sits on a parent without a graphic, so the white child can only fade by inheriting
    // it: 0.5 x 255 is about 128.
    faded->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    Img(Rect("White", faded, 0, 70, 30, 100), {1, 1, 1, 1});
    Draw();
    EXPECT_EQ(At(20, 20), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(At(50, 50).b, 255) << "the Tip layer is over the Bottom layer";
    EXPECT_EQ(At(50, 50).r, 0);
    EXPECT_NEAR(At(15, 85).r, 128, 2) << "white at half alpha over black";
    EXPECT_EQ(At(95, 5), glm::ivec4(0, 0, 0, 255));
}

TEST_F(GLCanvasRendererTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
    GameObject* view = Rect("Viewport", m_root, 20, 20, 60, 60);
    view->AddComponent<RectMask2D>();
    // The content is larger than its viewport on every side, so 10,10 lies inside the content but
    // outside the 20..60 clip.
    Img(Rect("Content", view, 0, 0, 100, 100), {0, 1, 0, 1});
    GameObject* masked = Rect("Masked", m_root, 70, 70, 90, 90);
    Img(masked, {1, 0, 0, 1});
    // The hidden red image still gives the mask its shape: the blue child spans 60..100 but may
    // show only within 70..90.
    masked->AddComponent<Mask>()->setShowMaskGraphic(false);
    Img(Rect("Inside", masked, 60, 60, 100, 100), {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(40, 40).g, 255);
    EXPECT_EQ(At(10, 10).g, 0) << "clipped by the viewport";
    EXPECT_EQ(At(80, 80).b, 255) << "the child shows inside the mask";
    EXPECT_EQ(At(80, 80).r, 0) << "the mask's own graphic is hidden";
    EXPECT_EQ(At(95, 95).b, 0) << "and the child is cut at its edge";
}

TEST_F(GLCanvasRendererTest, ImagesDrawTheirSpritePartAndFillAmount) {
    // A 2 x 2 image: top row red, green; bottom row blue, white.
    m_textures.push_back(std::make_unique<Texture2D>(2, 2));
    Texture2D* tex = m_textures.back().get();
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    tex->SetPixel(1, 0, {0, 1, 0, 1});
    tex->SetPixel(0, 1, {0, 0, 1, 1});
    tex->SetPixel(1, 1, {1, 1, 1, 1});
    // Point filtering keeps neighbouring texels from blending, so the exact colour comparisons
    // hold.
    tex->filterMode = Texture2D::FilterMode::Point;
    tex->Apply();
    m_sprites.push_back(Sprite::Create(tex, Sprite::Rect{0, 0, 2, 2}));
    Sprite* whole = m_sprites.back().get();
    m_sprites.push_back(Sprite::Create(tex, Sprite::Rect{1, 0, 1, 1}));  // the top-right texel
    Sprite* green = m_sprites.back().get();

    // Scaled to 40 x 40 pixels, each texel covers a 20 x 20 block, and the pixels probed below are
    // the block centres.
    Img(Rect("Whole", m_root, 0, 50, 40, 90), {1, 1, 1, 1})->setSprite(whole);
    Img(Rect("Green", m_root, 50, 50, 70, 70), {1, 1, 1, 1})->setSprite(green);
    Image* bar = Img(Rect("Bar", m_root, 0, 0, 100, 20), {1, 0.5f, 0, 1});
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    // 0.3 of a 100 pixel bar fills x 0..30, so x = 20 is coloured and x = 40 is not.
    bar->setFillAmount(0.3f);
    Draw();
    EXPECT_EQ(At(10, 80), glm::ivec4(255, 0, 0, 255)) << "the top-left of the image is its first row";
    EXPECT_EQ(At(30, 80), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(At(10, 60), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(At(60, 60), glm::ivec4(0, 255, 0, 255)) << "only the sprite's rect of the texture";
    EXPECT_EQ(At(20, 10), glm::ivec4(255, 128, 0, 255));
    EXPECT_EQ(At(40, 10), glm::ivec4(0, 0, 0, 255)) << "past the fill amount";
}

TEST_F(GLCanvasRendererTest, ASlicedRoundedPanelKeepsItsCornersRoundAtAnySize) {
    // A white 32 x 32 rounded square, corners of radius 12, sliced 12 pixels in from every side.
    constexpr int kTex = 32;
    constexpr float kRadius = 12;
    m_textures.push_back(std::make_unique<Texture2D>(kTex, kTex));
    Texture2D* tex = m_textures.back().get();
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            // A texel is opaque when its centre is within 12 of the inner square 12..20. The
            // corner texel's centre 0.5,0.5 is about 16.3 away from 12,12 and stays clear; an edge
            // texel such as 16,0 is 11.5 away and is filled.
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const glm::vec2 nearest = glm::clamp(p, glm::vec2(kRadius), glm::vec2(kTex - kRadius));
            tex->SetPixel(x, y, {1, 1, 1, glm::distance(p, nearest) <= kRadius ? 1.0f : 0.0f});
        }
    tex->filterMode = Texture2D::FilterMode::Point;
    tex->Apply();
    m_sprites.push_back(Sprite::Create(tex, Sprite::Rect{0, 0, kTex, kTex}));
    Sprite* panel = m_sprites.back().get();
    ASSERT_TRUE(panel->SetBorder({kRadius, kRadius, kRadius, kRadius}));

    // Sliced, pixel 17,24 maps to texel 7,4, about 8.7 from the corner's centre and so filled.
    // Stretching the sprite over 80 x 60 would map it to about texel 3,2, which is 12.7 away and
    // clear.
    Image* big = Img(Rect("Panel", m_root, 10, 20, 90, 80), {0, 1, 0, 1});
    big->setSprite(panel);
    big->setType(Image::Type::Sliced);
    // Two 12 unit borders need 24 units, but this rect is only 20 x 10, so the corners have to
    // shrink in both directions.
    Image* small = Img(Rect("Badge", m_root, 10, 85, 30, 95), {0, 0, 1, 1});  // lower than its borders
    small->setSprite(panel);
    small->setType(Image::Type::Sliced);
    Image* tight = Img(Rect("Tight", m_root, 50, 84, 90, 98), {1, 0, 0, 1});  // corners a third the size
    tight->setSprite(panel);
    tight->setType(Image::Type::Sliced);
    // Dividing by 3 turns the 12 unit borders into 4 unit ones, which fit the 14 unit height
    // without further shrinking.
    tight->setPixelsPerUnitMultiplier(3);
    Draw();
    EXPECT_EQ(At(10, 20), glm::ivec4(0, 0, 0, 255)) << "the corner stays see-through";
    EXPECT_EQ(At(89, 79), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(At(50, 50), glm::ivec4(0, 255, 0, 255)) << "the middle is filled";
    // 7 units in and 4 up lies inside a 12 unit corner; a stretched sprite would still be clear there.
    EXPECT_EQ(At(17, 24), glm::ivec4(0, 255, 0, 255)) << "the corner keeps its size";
    EXPECT_EQ(At(50, 20), glm::ivec4(0, 255, 0, 255)) << "the bottom edge is straight";
    EXPECT_EQ(At(10, 85), glm::ivec4(0, 0, 0, 255)) << "shrunk corners are still round";
    EXPECT_EQ(At(20, 90), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(At(50, 84), glm::ivec4(0, 0, 0, 255));
    // The pixel's centre is 1.5 units in from both sides, which is 4.5 texels at three texels a
    // unit: about 10.6 from the corner's centre, inside the radius of 12.
    EXPECT_EQ(At(51, 85), glm::ivec4(255, 0, 0, 255)) << "4 unit corners leave this pixel filled";
}

TEST_F(GLCanvasRendererTest, TextsDrawWhereTheirAlignmentPutsThem) {
    if (!UseRealFont())
        GTEST_SKIP() << "no CJK font (package fonts-noto-cjk)";
    auto* upper = Rect("Upper", m_root, 0, 50, 100, 100)->AddComponent<Text>();
    upper->setText("你好");
    upper->setColor({1, 1, 1, 1});
    upper->setFontSize(20);
    upper->setAlignment(TextAnchor::UpperLeft);
    auto* lower = Rect("Lower", m_root, 0, 0, 100, 50)->AddComponent<Text>();
    lower->setText("Go");
    lower->setColor({1, 1, 1, 1});
    lower->setFontSize(20);
    lower->setAlignment(TextAnchor::LowerRight);
    Draw();
    // Each text must leave ink in its own corner and none in the opposite corner of its rect, so
    // text that is merely centred would fail.
    EXPECT_GT(Ink(0, 70, 50, 100), 0.05) << "upper-left text in its corner";
    EXPECT_EQ(Ink(50, 50, 100, 70), 0.0);
    EXPECT_GT(Ink(70, 0, 100, 30), 0.03) << "lower-right text in its corner";
    EXPECT_EQ(Ink(0, 20, 50, 50), 0.0);
}

TEST_F(GLCanvasRendererTest, TheFocusedInputFieldShowsABlinkingCaret) {
    if (!UseRealFont())
        GTEST_SKIP() << "no CJK font (package fonts-noto-cjk)";
    GameObject* fieldGo = Rect("Field", m_root, 10, 40, 90, 60);
    // The label covers exactly the field's rect, so an empty field has its caret at x = 10.
    auto* label = Rect("Text", fieldGo, 10, 40, 90, 60)->AddComponent<Text>();
    label->setFontSize(16);
    label->setColor({1, 1, 1, 1});
    label->setAlignment(TextAnchor::MiddleLeft);
    auto* field = fieldGo->AddComponent<InputField>();
    field->setTextComponent(label);
    EventSystem::Instance().SetSelectedGameObject(fieldGo);
    ASSERT_TRUE(field->isFocused());
    Draw();  // at time 0: the caret's visible phase
    EXPECT_GT(Ink(10, 42, 14, 58), 0.2) << "caret at the start of the empty field";
    // With the 25 frames further down this makes 65 in all, about 1.08 s at 60 frames a second,
    // which reaches the next visible phase.
    Frames(40);  // about 0.67 s: the hidden phase
    Draw();
    EXPECT_EQ(Ink(10, 42, 14, 58), 0.0);
    field->ProcessTextInput("ab");
    Frames(25);  // past 1.06 s: visible again, after the text
    Draw();
    // Some ink is allowed because the first letter now starts here; a caret left behind would
    // exceed the limit.
    EXPECT_LT(Ink(10, 42, 12, 58), 0.2);
    double after = 0.0;
    // The caret's exact x depends on the font's letter widths, so the densest of ten 2 pixel
    // strips is taken.
    for (int x = 20; x < 40; x += 2)
        after = std::max(after, Ink(x, 42, x + 2, 58));
    EXPECT_GT(after, 0.3) << "the caret moved past the typed text";
}

}  // namespace
