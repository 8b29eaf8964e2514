#pragma once

#include <string>
#include <vector>

namespace SfxGen {

// One sounding element of an effect. Times in seconds, frequencies in Hz, gains linear.
struct Layer {
    std::string wave = "sine";  // sine, triangle, square, saw or noise
    double at = 0.0;
    double length = 0.1;
    double freq = 440.0;
    double glideTo = 0.0;  // 0: no glide; otherwise an exponential sweep over the length
    double attack = 0.003;
    double decay = 0.0;  // time constant of the exponential fall after the attack; 0: sustained
    double release = 0.01;
    double gain = 1.0;
    double pan = 0.0;      // -1 left .. 1 right
    double lowpass = 0.0;  // 0: off
    double lowpassTo = 0.0;
    double highpass = 0.0;  // 0: off
    double resonance = 0.707;
    double vibratoRate = 0.0;
    double vibratoCents = 0.0;
    std::vector<std::pair<double, double>> partials;  // (frequency ratio, amplitude); sine waves only
    unsigned seed = 1;
};

struct Effect {
    std::string address;  // "sfx/name.wav" or "sfx/name.mp3", relative to the generated-assets folder
    std::vector<Layer> layers;
    double peakDb = -3.0;  // the render is scaled so its peak sits here
    double room = 0.0;     // 0..1 reverb send
};

// The effect list: address -> recipe, read from a JSON file. Layers written with "notes" and "step"
// or with "repeat" and "every" are expanded here into one layer per sounding event.
class EffectList {
public:
    static constexpr int kSampleRate = 44100;

    // Throws std::runtime_error naming the file and the entry on any malformed or unsafe entry.
    static std::vector<Effect> Load(const std::string& path);

    // A note name such as "A4", "F#5" or "Bb3" in Hz (A4 = 440); throws on anything else.
    static double NoteToHz(const std::string& note);
};

}  // namespace SfxGen
