#pragma once

#include <aubio/aubio.h>

#include <string>

namespace TempoDrive {

// The functions of aubio the import uses, from the library opened at their first use: aubio brings a
// decoding stack of some 80 shared libraries that would otherwise load with every start of the game
// (tens of milliseconds) though most runs import nothing.
class AubioLibrary {
public:
    // Null when the library or one of its functions cannot be found; the reason is logged once.
    static const AubioLibrary* Get();

    decltype(&new_aubio_tempo) newTempo = nullptr;
    decltype(&aubio_tempo_do) tempoDo = nullptr;
    decltype(&aubio_tempo_get_last_s) tempoLastSeconds = nullptr;
    decltype(&del_aubio_tempo) deleteTempo = nullptr;
    decltype(&new_aubio_fft) newFft = nullptr;
    decltype(&aubio_fft_do_complex) fftDoComplex = nullptr;
    decltype(&del_aubio_fft) deleteFft = nullptr;
    decltype(&new_fvec) newVector = nullptr;
    decltype(&del_fvec) deleteVector = nullptr;
};

}  // namespace TempoDrive
