#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// PNG captures of the drawn frame, and the moments a run takes them.
//
// A moment list is comma-separated: "30" (after frame 30 is drawn), "2.5s" (the first frame drawn at or
// after 2.5 s of game time), "scene:Home" (the first frame of the scene named Home; "scene:Home+60" 60
// frames later) and "exit" (the last frame, when the run ends).
class Screenshot {
public:
    struct Moment {
        enum class Kind { Frame, Seconds, Scene, Exit };
        Kind kind = Kind::Exit;
        int64_t frame = 0;
        double seconds = 0.0;
        std::string scene;
        int64_t sceneDelay = 0;  // frames after the scene became active
    };

    // Reads the framebuffer area (GL context current) and writes it as an RGB PNG. False with *error.
    static bool Capture(const std::string& path, const glm::ivec2& origin, const glm::ivec2& size,
                        std::string* error);
    // Writes RGBA pixels whose rows run from the bottom up (as GL reads them). Alpha is dropped.
    static bool WritePng(const std::string& path, int width, int height,
                         const std::vector<uint8_t>& rgbaBottomUp, std::string* error);

    // False with *error naming the bad entry.
    static bool ParseMoments(std::string_view text, std::vector<Moment>& out, std::string* error);
    // The file for capture `index` of `count`: the path itself for one, else "-<index+1>" before the
    // extension ("out.png" -> "out-2.png").
    static std::string PathFor(const std::string& path, size_t index, size_t count);

    // Asks for a capture at the end of the current frame (game code marking a state worth a picture).
    static void Request(std::string path);
    // The requests made since the last call.
    static std::vector<std::string> TakeRequests();
};

}  // namespace Engine
