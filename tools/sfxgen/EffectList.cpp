/*
 * Turns the JSON effect list into Effect recipes ready for rendering. Load checks each entry's
 * address and settings, then passes each element of "layers" to ExpandLayer, which multiplies it
 * out by notes and repeats and leaves the reading of values to ReadLayer. Helpers throw short
 * reasons without context; Load catches them inside an entry and adds the file path and address.
 * The first bad entry ends the load, so a caller gets the whole list or an exception.
 */
#include "EffectList.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace SfxGen {

namespace {

using nlohmann::json;

// An address is a plain relative path below sfx/: no parent steps, no absolute path, no odd characters,
// so a list entry can never write outside the output folder.
void CheckAddress(const std::string& address) {
    // The size test comes first because size() - 4 would wrap around for a shorter string.
    const bool mp3 = address.size() > 4 && address.compare(address.size() - 4, 4, ".mp3") == 0;
    const bool wav = address.size() > 4 && address.compare(address.size() - 4, 4, ".wav") == 0;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (address.rfind("sfx/", 0) != 0 || !(mp3 || wav)) {
        throw std::runtime_error("\"" + address + "\": an address is sfx/NAME.wav or sfx/NAME.mp3");
    }
    for (char c : address) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.' || c == '/';
        if (!ok) {
            throw std::runtime_error("\"" + address + "\": an address may use only letters, digits, _ - . /");
        }
    }
    // Dots and slashes pass the character test above, so "sfx/../a.wav" is caught only here.
    if (address.find("..") != std::string::npos || address.find("//") != std::string::npos) {
        throw std::runtime_error("\"" + address + "\": an address may not step out of its folder");
    }
}

// Lets a pitch be written either as a note name or as a number in Hz, so "A4" and 440 give the
// same result. A missing key keeps the fallback.
double Pitch(const json& j, const char* key, double fallback) {
    if (!j.contains(key)) {
        return fallback;
    }
    const json& v = j.at(key);
    if (v.is_string()) {
        return EffectList::NoteToHz(v.get<std::string>());
    }
    return v.get<double>();
}

Layer ReadLayer(const json& j) {
    Layer layer;
    // The freshly built Layer supplies the fallback for each key, so the defaults live only in the
    // struct's declaration.
    layer.wave = j.value("wave", layer.wave);
    static const std::set<std::string> kWaves{"sine", "triangle", "square", "saw", "noise"};
    if (!kWaves.count(layer.wave)) {
        throw std::runtime_error("unknown wave \"" + layer.wave + "\"");
    }
    layer.at = j.value("at", layer.at);
    layer.length = j.value("length", layer.length);
    layer.freq = Pitch(j, "freq", layer.freq);
    layer.glideTo = Pitch(j, "glideTo", layer.glideTo);
    layer.attack = j.value("attack", layer.attack);
    layer.decay = j.value("decay", layer.decay);
    layer.release = j.value("release", layer.release);
    layer.gain = j.value("gain", layer.gain);
    layer.pan = j.value("pan", layer.pan);
    layer.lowpass = j.value("lowpass", layer.lowpass);
    layer.lowpassTo = j.value("lowpassTo", layer.lowpassTo);
    layer.highpass = j.value("highpass", layer.highpass);
    layer.resonance = j.value("resonance", layer.resonance);
    layer.vibratoRate = j.value("vibratoRate", layer.vibratoRate);
    layer.vibratoCents = j.value("vibratoCents", layer.vibratoCents);
    layer.seed = j.value("seed", layer.seed);
    if (j.contains("partials")) {
        for (const json& p : j.at("partials")) {
            layer.partials.emplace_back(p.at(0).get<double>(), p.at(1).get<double>());
        }
    }
    // Length and freq must be above zero because the synth divides by both. A glideTo of 0 is
    // allowed since it means no glide.
    if (layer.at < 0 || layer.length <= 0 || layer.length > 10 || layer.attack < 0 || layer.decay < 0 ||
        layer.release < 0 || layer.gain < 0 || layer.freq <= 0 || layer.glideTo < 0 || layer.pan < -1 ||
        layer.pan > 1) {
        throw std::runtime_error("a layer has a negative or out-of-range time, pitch, gain or pan");
    }
    return layer;
}

// "notes": [...] with "step": one copy per note, each "step" seconds after the last;
// "repeat": N with "every": N copies, each a new noise seed.
void ExpandLayer(const json& j, std::vector<Layer>& out) {
    // Holds one pass of the layer, either a single sound or one per note. The repeats below copy
    // it as a block, so 3 notes with "repeat" 2 give 6 layers.
    std::vector<Layer> base;
    if (j.contains("notes")) {
        const double step = j.value("step", 0.1);
        int i = 0;
        for (const json& note : j.at("notes")) {
            // Each note is read as if it had been written as its own layer, with the note placed
            // in "freq". A "freq" given next to "notes" is therefore overwritten.
            json one = j;
            one.erase("notes");
            one["freq"] = note;
            Layer layer = ReadLayer(one);
            // With "at" 0.2 and "step" 0.1 the notes start at 0.2, 0.3 and 0.4 seconds.
            layer.at += step * i++;
            base.push_back(layer);
        }
    } else {
        base.push_back(ReadLayer(j));
    }
    const int repeat = j.value("repeat", 1);
    const double every = j.value("every", 0.1);
    if (repeat < 1 || repeat > 64) {
        throw std::runtime_error("\"repeat\" must be 1..64");
    }
    for (int r = 0; r < repeat; ++r) {
        // The loop variable is a copy on purpose: base stays unchanged, so each round's offset is
        // counted from the original start and doesn't add up.
        for (Layer layer : base) {
            layer.at += every * r;
            // Round 0 keeps the written seed. Unsigned arithmetic wraps on overflow, so a large
            // seed is no problem.
            layer.seed += static_cast<unsigned>(r) * 7919u;
            out.push_back(layer);
        }
    }
}

}  // namespace

// Counts semitones from C within the octave, then converts through the MIDI number, where A4 is
// 69. "Bb3" gives 11 - 1 = 10, then (3 + 1) * 12 + 10 = 58, about 233.1 Hz. "Cb4" gives -1 and so
// lands on 59, the same pitch as B3.
double EffectList::NoteToHz(const std::string& note) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        throw std::runtime_error("\"" + note + "\" is not a note name");
    }
    int semitone = kSemitone[note[0] - 'A'];
    size_t pos = 1;
    if (note[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (note[pos] == 'b') {
        --semitone;
        ++pos;
    }
    // Exactly one character, the octave digit, may remain. The length is compared first, so "A#"
    // is refused before the digit is read.
    if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '8') {
        throw std::runtime_error("\"" + note + "\" is not a note name");
    }
    const int midi = (note[pos] - '0' + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<Effect> EffectList::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    json doc;
    try {
        doc = json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    if (!doc.contains("effects") || !doc.at("effects").is_array()) {
        throw std::runtime_error(path + ": needs an \"effects\" array");
    }
    std::vector<Effect> effects;
    std::set<std::string> seen;
    for (const json& e : doc.at("effects")) {
        const std::string address = e.value("address", std::string());
        try {
            CheckAddress(address);
            if (!seen.insert(address).second) {
                throw std::runtime_error("listed twice");
            }
            Effect effect;
            effect.address = address;
            effect.peakDb = e.value("peakDb", effect.peakDb);
            effect.room = e.value("room", effect.room);
            // Keeps room for the MP3 decoder's overshoot, so the decoded file still stays below full scale.
            if (effect.peakDb > -1.0 || effect.peakDb < -30.0) {
                throw std::runtime_error("\"peakDb\" must be -30..-1");
            }
            if (effect.room < 0 || effect.room > 1) {
                throw std::runtime_error("\"room\" must be 0..1");
            }
            // A missing "layers" key makes at() throw, which the catch below reports with the
            // address.
            for (const json& layer : e.at("layers")) {
                ExpandLayer(layer, effect.layers);
            }
            // Also catches layers whose "notes" array is empty, as those expand to nothing.
            if (effect.layers.empty()) {
                throw std::runtime_error("has no layers");
            }
            effects.push_back(std::move(effect));
        } catch (const std::exception& ex) {
            throw std::runtime_error(path + ": \"" + address + "\": " + ex.what());
        }
    }
    return effects;
}

}  // namespace SfxGen
