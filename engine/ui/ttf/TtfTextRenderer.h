#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class TtfFontLibrary;
class TtfTextMeasurer;

// Rasterises texts into images for the UI renderer: white glyphs with their coverage in alpha, so the
// draw colour tints them. The lines are the measurer's (canvas units), drawn at the screen's pixel size
// for sharp glyphs. Images are cached and dropped after kKeepFrames frames without use.
class TtfTextRenderer {
public:
    static constexpr uint64_t kKeepFrames = 90;

    struct Rendered {
        std::unique_ptr<Texture2D> texture;  // null when nothing is drawn (empty text, no font)
        glm::ivec2 pixelSize{0};             // of the block of lines
        std::vector<float> lineX;            // left of each line in the block, pixels
        float lineHeight = 0.0f;             // pixels
        int pixelFontSize = 0;
        size_t lineCount = 0;
        uint64_t lastUsed = 0;
    };

    TtfTextRenderer(std::shared_ptr<TtfFontLibrary> fonts, std::shared_ptr<const TtfTextMeasurer> measurer);
    ~TtfTextRenderer();

    // The first maxLines lines of the text laid out for wrapWidth (canvas units), drawn at pixelsPerUnit
    // screen pixels per canvas unit, each line placed left, centred or right in the block as the anchor's
    // column says.
    const Rendered& Render(std::string_view utf8, const TextStyle& style, float wrapWidth,
                           TextAnchor alignment, float pixelsPerUnit, size_t maxLines);
    // Pixel x of a caret after `codePoints` code points of a laid-out line, within the block.
    float CaretX(const Rendered& rendered, std::string_view utf8, const TextStyle& style, float wrapWidth,
                 size_t line, size_t codePoints);

    // Advances the frame counter and drops images unused for kKeepFrames frames.
    void EndFrame();
    size_t cachedImages() const { return m_cache.size(); }
    const TtfTextMeasurer& measurer() const { return *m_measurer; }

    static int PixelFontSize(const TextStyle& style, float pixelsPerUnit);

private:
    std::shared_ptr<TtfFontLibrary> m_fonts;
    std::shared_ptr<const TtfTextMeasurer> m_measurer;
    std::unordered_map<std::string, Rendered> m_cache;
    uint64_t m_frame = 0;
};

}  // namespace Engine
