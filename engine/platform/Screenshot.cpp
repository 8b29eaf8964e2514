/*
 * Saves a region of the current OpenGL framebuffer as a PNG, parses the moments at which a run
 * wants captures, and numbers the files when there are several. Capture reads the pixels and hands
 * them to WritePng, which flips the rows, drops alpha and renames the finished file into place.
 * Paths passed to Request wait in one process-wide queue until TakeRequests empties it.
 */
#include "engine/platform/Screenshot.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

std::vector<std::string>& Requests() {
    static std::vector<std::string> requests;
    return requests;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Accepts s only when the whole of it is a number that fits T, so "30x", "+5" and an overflowing
// value are refused.
template <class T>
bool Number(std::string_view s, T& out) {
    if (s.empty())
        return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string* error) {
    // The buffer has to match the size exactly, four bytes a pixel (2 x 2 needs 16), since the
    // loops below read it without further checks.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        if (error)
            *error = "screenshot: no pixels to write";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // The last source row becomes the first output row: with height 3, y = 0 reads row 2.
        const uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* dst = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    // Written next to the target and renamed, so a reader never sees half a file.
    const std::string temp = path + ".part";
    // Cleared so that a value left by an earlier call is not reported as the cause.
    errno = 0;
    if (!stbi_write_png(temp.c_str(), width, height, 3, rgb.data(), width * 3)) {
        if (error)
            *error =
                "screenshot: cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error)
            *error = "screenshot: cannot write " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Screenshot::Capture(const std::string& path, const glm::ivec2& origin, const glm::ivec2& size,
                         std::string* error) {
    if (size.x <= 0 || size.y <= 0) {
        if (error)
            *error = "screenshot: the screen has no pixels";
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    // WritePng expects rows with no padding; an alignment of 8 left by other code would add 4
    // bytes to each row of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (GLenum err = glGetError(); err != GL_NO_ERROR) {
        if (error)
            *error = "screenshot: reading the frame failed (GL error " + std::to_string(err) + ")";
        return false;
    }
    return WritePng(path, size.x, size.y, pixels, error);
}

// One bad entry fails the whole list and leaves out empty. An empty text or a trailing comma
// yields an empty entry, which is refused as a bad frame number.
bool Screenshot::ParseMoments(std::string_view text, std::vector<Moment>& out, std::string* error) {
    out.clear();
    auto fail = [&](std::string_view entry) {
        if (error)
            *error = "'" + std::string(entry) +
                     "' is not a moment (a frame number, seconds such as 2.5s, scene:NAME[+FRAMES] or exit)";
        out.clear();
        return false;
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string_view entry = Trim(text.substr(start, comma - start));
        Moment m;
        // The scene test has to precede the seconds test, or scene:Levels would be taken for
        // seconds because of its final s.
        if (entry == "exit") {
            m.kind = Moment::Kind::Exit;
        } else if (entry.rfind("scene:", 0) == 0) {
            std::string_view rest = entry.substr(6);
            // The last plus splits name from delay, so scene:A+B+60 is scene A+B with a delay of
            // 60, while scene:A+B fails because B is no number.
            size_t plus = rest.rfind('+');
            m.kind = Moment::Kind::Scene;
            if (plus != std::string_view::npos) {
                if (!Number(rest.substr(plus + 1), m.sceneDelay) || m.sceneDelay < 0)
                    return fail(entry);
                rest = rest.substr(0, plus);
            }
            if (rest.empty())
                return fail(entry);
            m.scene = std::string(rest);
        } else if (!entry.empty() && entry.back() == 's') {
            std::string number(entry.substr(0, entry.size() - 1));
            char* end = nullptr;
            errno = 0;
            double v = number.empty() ? -1.0 : std::strtod(number.c_str(), &end);
            // Written as !(v >= 0.0) so that NaN is refused along with negatives; errno catches
            // values out of range, such as 1e999s.
            if (number.empty() || errno || !end || *end || !(v >= 0.0))
                return fail(entry);
            m.kind = Moment::Kind::Seconds;
            m.seconds = v;
        } else {
            if (!Number(entry, m.frame) || m.frame < 1)
                return fail(entry);
            m.kind = Moment::Kind::Frame;
        }
        out.push_back(std::move(m));
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    return true;
}

std::string Screenshot::PathFor(const std::string& path, size_t index, size_t count) {
    if (count <= 1)
        return path;
    std::filesystem::path p(path);
    std::string stem = p.stem().string() + "-" + std::to_string(index + 1);
    return (p.parent_path() / (stem + p.extension().string())).string();
}

void Screenshot::Request(std::string path) {
    Requests().push_back(std::move(path));
}

// Swapping leaves the queue empty, so a path is handed out once, and a request made while the
// caller works through the list waits for the next call.
std::vector<std::string> Screenshot::TakeRequests() {
    std::vector<std::string> out;
    out.swap(Requests());
    return out;
}

}  // namespace Engine
