/*
 * Locates the font files and hands out opened fonts by face, bold, italic and pixel size. Both
 * Open overloads end in OpenFiles, which starts SDL_ttf and test-opens one size before a library
 * object exists, so each object's destructor pairs its TTF_Quit with one successful TTF_Init. Get
 * then serves from m_fonts, opening what is missing and evicting the entry with the lowest use
 * stamp when the map is full. The preferred face is shared by the whole process and is read
 * whenever a style names no known face.
 */
#include "engine/ui/ttf/TtfFontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace Engine {
namespace {

TtfFontLibrary::Face g_preferred = TtfFontLibrary::Face::SimplifiedChinese;

// Folders are tried in order and the first hit wins; an empty string means none has the file. The
// error_code overload keeps an unreadable folder from throwing, so the search goes on to the next
// one.
std::string FindIn(const std::vector<std::string>& folders, const char* file) {
    std::error_code ec;
    for (const auto& folder : folders) {
        std::filesystem::path p = std::filesystem::path(folder) / file;
        if (std::filesystem::is_regular_file(p, ec))
            return p.string();
    }
    return {};
}

std::string Joined(const std::vector<std::string>& folders) {
    std::string out;
    for (const auto& f : folders)
        out += (out.empty() ? "" : ", ") + f;
    return out;
}

}  // namespace

std::vector<std::string> TtfFontLibrary::SearchFolders() {
    std::vector<std::string> folders;
    // An empty variable counts as unset: an empty folder would turn the search into one of the
    // working directory.
    if (const char* env = std::getenv("TEMPODRIVE_FONT_DIR"); env && *env)
        folders.emplace_back(env);
    folders.emplace_back("/usr/share/fonts/opentype/noto");
    folders.emplace_back("/usr/share/fonts/noto-cjk");
    folders.emplace_back("/usr/share/fonts/google-noto-cjk");
    folders.emplace_back("/usr/local/share/fonts");
    return folders;
}

std::unique_ptr<TtfFontLibrary> TtfFontLibrary::Open(std::string* error) {
    return Open(SearchFolders(), error);
}

std::unique_ptr<TtfFontLibrary> TtfFontLibrary::Open(const std::vector<std::string>& folders,
                                                     std::string* error) {
    std::string regular = FindIn(folders, kRegularFile);
    if (regular.empty()) {
        if (error)
            *error = std::string("font ") + kRegularFile + " not found (looked in " + Joined(folders) +
                     "); install the package " + kPackage;
        return nullptr;
    }
    // A missing bold file arrives as an empty string, which makes Get synthesise bold.
    return OpenFiles(regular, FindIn(folders, kBoldFile), error);
}

std::unique_ptr<TtfFontLibrary> TtfFontLibrary::OpenFiles(const std::string& regular, const std::string& bold,
                                                          std::string* error) {
    if (TTF_Init() != 0) {
        if (error)
            *error = std::string("the font renderer did not start: ") + TTF_GetError();
        return nullptr;
    }
    // Opening one size proves the file is a usable collection with the faces we index.
    TTF_Font* probe = TTF_OpenFontIndex(regular.c_str(), 16, CollectionIndex(Face::SimplifiedChinese));
    if (!probe) {
        if (error)
            *error = "font " + regular + " cannot be read (" + TTF_GetError() + "); reinstall the package " +
                     kPackage;
        TTF_Quit();
        return nullptr;
    }
    std::unique_ptr<TtfFontLibrary> lib(new TtfFontLibrary(regular, bold));
    // The probe is kept as the regular simplified face at 16 pixels. Its stamp 0 is below any that
    // Get gives out, so if it is never asked for it is the first to be evicted.
    lib->m_fonts[{CollectionIndex(Face::SimplifiedChinese), false, false, 16}] = OpenFont{probe, 0};
    return lib;
}

TtfFontLibrary::TtfFontLibrary(std::string regular, std::string bold)
    : m_regular(std::move(regular)), m_bold(std::move(bold)) {}

TtfFontLibrary::~TtfFontLibrary() {
    // Fonts have to be closed before TTF_Quit; entries of failed opens hold null.
    for (auto& [key, open] : m_fonts)
        if (open.font)
            TTF_CloseFont(open.font);
    m_fonts.clear();
    TTF_Quit();
}

void TtfFontLibrary::SetPreferredFace(Face face) {
    g_preferred = face;
}

TtfFontLibrary::Face TtfFontLibrary::preferredFace() {
    return g_preferred;
}

TtfFontLibrary::Face TtfFontLibrary::FaceFor(const std::string& font) {
    std::string f = font;
    std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return std::tolower(c); });
    if (f == "zh-hans" || f == "sc" || f == "zh-cn" || f == "chinesesimplified")
        return Face::SimplifiedChinese;
    if (f == "zh-hant" || f == "tc" || f == "zh-tw" || f == "chinesetraditional")
        return Face::TraditionalChinese;
    return g_preferred;
}

int TtfFontLibrary::CollectionIndex(Face face) {
    // Faces of the collection in file order: JP, KR, SC, TC, HK.
    return face == Face::TraditionalChinese ? 3 : 2;
}

_TTF_Font* TtfFontLibrary::Get(const TextStyle& style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const int index = CollectionIndex(FaceFor(style.font));
    // The key holds the bold that was asked for, not whether a bold file served it, so synthesised
    // bold never shares an entry with regular.
    auto key = std::make_tuple(index, style.bold, style.italic, pixelSize);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) {
        it->second.lastUse = ++m_uses;
        return it->second.font;
    }
    // Evicting before the insert keeps the limit: with 12 entries one goes, and the new one makes
    // 12 again. The evicted pointer is dead from here on, so a caller must not hold a font across
    // a Get for another key.
    if (m_fonts.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(m_fonts.begin(), m_fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font)
            TTF_CloseFont(oldest->second.font);
        m_fonts.erase(oldest);
    }
    bool realBold = style.bold && !m_bold.empty();
    TTF_Font* font = TTF_OpenFontIndex(realBold ? m_bold.c_str() : m_regular.c_str(), pixelSize, index);
    // A bold file that fails to open falls back to the regular one, and clearing realBold makes
    // the style flags below embolden it.
    if (!font && realBold) {
        realBold = false;
        font = TTF_OpenFontIndex(m_regular.c_str(), pixelSize, index);
    }
    if (!font) {
        if (!m_reportedFailure)
            Log::Error("text: font " + m_regular + " cannot be opened (" + TTF_GetError() +
                       "); reinstall the package " + kPackage);
        m_reportedFailure = true;
    } else {
        int flags = TTF_STYLE_NORMAL;
        if (style.bold && !realBold)
            flags |= TTF_STYLE_BOLD;
        if (style.italic)
            flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, flags);
    }
    // A failed open is stored as null too, so further calls with this key return at once without
    // trying the file again until the entry is evicted.
    m_fonts[key] = OpenFont{font, ++m_uses};
    return font;
}

}  // namespace Engine
