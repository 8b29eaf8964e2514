/*
 * Opens the aubio shared library on first use and hands out a table of its function pointers, or
 * null if the library or a needed function is absent.
 */
#include "data/music/import/AubioLibrary.h"

#include <dlfcn.h>

#include <type_traits>

#include "engine/core/Log.h"

namespace TempoDrive {

const AubioLibrary* AubioLibrary::Get() {
    // The initializer of the static runs once even when several threads call at the same time, and
    // its result is kept: after a failure, later calls return null without trying again.
    static const AubioLibrary* library = []() -> const AubioLibrary* {
        // Kept open for the process (LeakSanitizer reads the stacks of what it allocated).
        const char* name = "libaubio.so.5";
        // RTLD_NOW resolves the library's own undefined functions here, so an incomplete
        // installation fails at this call and not in the middle of an analysis.
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Engine::Log::Error(std::string("aubio 无法加载: ") + dlerror());
            return nullptr;
        }
        static AubioLibrary lib;
        bool all = true;
        auto bind = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, symbol));
            all = all && fn;
        };
        bind(lib.newTempo, "new_aubio_tempo");
        bind(lib.tempoDo, "aubio_tempo_do");
        bind(lib.tempoLastSeconds, "aubio_tempo_get_last_s");
        bind(lib.deleteTempo, "del_aubio_tempo");
        bind(lib.newFft, "new_aubio_fft");
        bind(lib.fftDoComplex, "aubio_fft_do_complex");
        bind(lib.deleteFft, "del_aubio_fft");
        bind(lib.newVector, "new_fvec");
        bind(lib.deleteVector, "del_fvec");
        if (!all) {
            Engine::Log::Error(std::string("aubio 无法加载: ") + name + " 缺少函数");
            return nullptr;
        }
        return &lib;
    }();
    return library;
}

}  // namespace TempoDrive
