// tempodrive_window_demo: the window, renderer and canvas on the demo scene (no game code), for the
// end-to-end window test and for measuring frame times.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/DemoScene.h"
#include "app/window/WindowedRun.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace {

// Turns the command line into window options and two optional stop limits, brings up the engine,
// and ticks the demo scene until quit or a limit. The order in main matters: the runtime is reset
// and the render system installed before the window starts, because the window hooks into what is
// current then. When no window opens, the run still goes on headless if a limit bounds it and no
// screenshot was asked for. Exit status 2 means bad arguments, 1 a window that was needed but
// missing or a failed screenshot.
const char* kUsage =
    "usage: tempodrive_window_demo [options]\n"
    "  --frames N            stop after N frames (default: run until the window is closed)\n"
    "  --max-seconds S       stop after S seconds\n"
    "  --screenshot FILE     write a PNG of the frame (see --screenshot-at)\n"
    "  --screenshot-at LIST  when: frame numbers, seconds (2.5s), scene:NAME[+N] or exit (default exit)\n"
    "  --size WxH            window size in points (default 540x1170)\n"
    "  --no-frame-limit      do not hold the frame rate at the display's (measurements)\n"
    "  --hidden              do not show the window\n";

// Each number must fill its whole side of the first 'x': 540x1170 is accepted, while 540x,
// 540x1170px and 0x10 are refused. w and h may already be overwritten when this returns false.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos)
        return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() &&
           b.ptr == s.data() + s.size() && w > 0 && h > 0;
}

}  // namespace

int main(int argc, char** argv) {
    TempoDrive::WindowedRunOptions options;
    options.title = "TempoDrive window demo";
    // Empty means no limit, which is not the same as 0: --frames 0 ends the loop before the first
    // tick.
    std::optional<long long> frames;
    std::optional<double> maxSeconds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. It may exit directly because nothing of the engine is up yet.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tempodrive_window_demo: %s needs %s\n", a.c_str(), what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--frames") {
            std::string v = value("a number");
            long long n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // Comparing r.ptr with the end refuses trailing text: 12a parses as 12 but stops at
            // the a.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0) {
                std::fprintf(stderr, "tempodrive_window_demo: --frames needs a whole number >= 0\n");
                return 2;
            }
            frames = n;
        } else if (a == "--max-seconds") {
            maxSeconds = std::atof(value("seconds").c_str());
        } else if (a == "--screenshot") {
            options.screenshotPath = value("a file name");
        } else if (a == "--screenshot-at") {
            options.screenshotAt = value("a moment list");
        } else if (a == "--size") {
            if (!ParseSize(value("WxH"), options.width, options.height)) {
                std::fprintf(stderr, "tempodrive_window_demo: --size needs WxH, such as 540x1170\n");
                return 2;
            }
        } else if (a == "--no-frame-limit") {
            // Both go together, since vsync alone would still hold the buffer swaps to the
            // display's rate.
            options.limitFrameRate = false;
            options.vsync = false;
        } else if (a == "--hidden") {
            options.hidden = true;
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "tempodrive_window_demo: unknown option '%s' (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (std::string bad = TempoDrive::WindowedRun::Check(options); !bad.empty()) {
        std::fprintf(stderr, "tempodrive_window_demo: %s\n", bad.c_str());
        return 2;
    }

    Engine::Runtime::Reset(std::make_unique<Engine::RealClock>());
    Engine::Random::Seed(1);
    Engine::AudioDevice::Init(false);
    Engine::RenderSystem::Instance().Install();
    std::unique_ptr<TempoDrive::WindowedRun> run = TempoDrive::WindowedRun::Start(options);
    if (!run && !options.screenshotPath.empty()) {
        std::fprintf(stderr, "tempodrive_window_demo: no screenshot without a window\n");
        Engine::AudioDevice::Shutdown();
        return 1;
    }
    // With neither a window to close nor a limit, nothing here would end the loop.
    if (!run && !frames && !maxSeconds) {
        Engine::AudioDevice::Shutdown();
        return 1;
    }

    // LoadScene is given only the name, so the scene has to be registered first.
    TempoDrive::DemoScene::Register();
    auto& runtime = Engine::Runtime::Instance();
    runtime.scenes().LoadScene(TempoDrive::DemoScene::kName);
    long long n = 0;
    while (!runtime.quitRequested()) {
        // Tested before the tick, so --frames 3 ticks at n = 0, 1 and 2 and stops at 3.
        if (frames && n >= *frames)
            break;
        if (maxSeconds && Engine::Time::time() >= *maxSeconds)
            break;
        runtime.Tick();
        ++n;
    }
    bool ok = true;
    if (run) {
        std::printf("tempodrive_window_demo: %s\n", run->FiguresText().c_str());
        // Finish takes the screenshots due at exit, so it runs while the scene is still loaded.
        // The window then goes before the runtime it hooks into is reset.
        ok = run->Finish();
        run.reset();
    }
    // Scene objects go while the engine's object table still exists (it is a static torn down at exit).
    Engine::Runtime::Reset();
    Engine::AudioDevice::Shutdown();
    return ok ? 0 : 1;
}
