#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/TextStyle.h"

struct _TTF_Font;

namespace Engine {

// The fonts texts are measured and drawn with: the CJK sans-serif collection (simplified and traditional
// Chinese faces, both with Latin letters), regular and bold. Fonts are opened lazily per face and pixel
// size and kept open. Main thread only.
class TtfFontLibrary {
public:
    // Faces of the collection; each covers English as well.
    enum class Face { SimplifiedChinese, TraditionalChinese };

    static constexpr const char* kRegularFile = "NotoSansCJK-Regular.ttc";
    static constexpr const char* kBoldFile = "NotoSansCJK-Bold.ttc";
    static constexpr const char* kPackage = "fonts-noto-cjk";
    static constexpr int kMaxPixelSize = 512;
    static constexpr size_t kMaxOpenFonts = 12;

    // Finds the regular font (the bold one is optional: bold is then synthesised) in the folders of
    // SearchFolders(). Null with *error naming the package to install when it is missing or unreadable.
    static std::unique_ptr<TtfFontLibrary> Open(std::string* error);
    static std::unique_ptr<TtfFontLibrary> Open(const std::vector<std::string>& folders, std::string* error);
    // Opens a given regular file (and an optional bold one; empty to synthesise bold).
    static std::unique_ptr<TtfFontLibrary> OpenFiles(const std::string& regular, const std::string& bold,
                                                     std::string* error);
    // $TEMPODRIVE_FONT_DIR first when set, then the system font folders.
    static std::vector<std::string> SearchFolders();

    ~TtfFontLibrary();
    TtfFontLibrary(const TtfFontLibrary&) = delete;
    TtfFontLibrary& operator=(const TtfFontLibrary&) = delete;

    // The font for the style at a pixel size (clamped to 1..kMaxPixelSize); null only when the file became
    // unreadable (logged once). Valid until the next Get: at most kMaxOpenFonts stay open (each face of
    // the collection holds megabytes of tables), the least recently asked for closes first.
    _TTF_Font* Get(const TextStyle& style, int pixelSize);

    // The face used for texts without a font of their own (the language setting picks it).
    static void SetPreferredFace(Face face);
    static Face preferredFace();
    // A style's font address to a face: "" the preferred face; "zh-Hans", "sc" simplified; "zh-Hant", "tc"
    // traditional; other addresses fall back to the preferred face.
    static Face FaceFor(const std::string& font);
    // Index of the face inside the collection file.
    static int CollectionIndex(Face face);

    const std::string& regularPath() const { return m_regular; }
    const std::string& boldPath() const { return m_bold; }

private:
    TtfFontLibrary(std::string regular, std::string bold);

    std::string m_regular;
    std::string m_bold;
    struct OpenFont {
        _TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    std::map<std::tuple<int, bool, bool, int>, OpenFont> m_fonts;  // face, bold, italic, size
    uint64_t m_uses = 0;
    bool m_reportedFailure = false;
};

}  // namespace Engine
