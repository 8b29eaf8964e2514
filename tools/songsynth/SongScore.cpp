/*
 * Turns a JSON file of songs into checked SongScore values and answers timing and section lookups
 * on them. LoadFile parses the document and passes each entry to ParseSong, which checks the
 * fields in order and stops at the first problem by calling Fail. Instrument settings start from
 * Preset and are then overridden by what the JSON writes. The lookups lean on those checks, such
 * as the verse chords that must exist, and the final length check needs sections and tempo already
 * filled in.
 */
#include "SongScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "RegionTable.h"

namespace SongSynth {

using nlohmann::json;

namespace {

// Semitones above the tonic. Each scale has seven notes, in line with the chord degrees 1..7 that
// ParseSong accepts.
const std::map<std::string, std::vector<int>>& Scales() {
    static const std::map<std::string, std::vector<int>> scales = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},          {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},         {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"harmonic_minor", {0, 2, 3, 5, 7, 8, 11}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    };
    return scales;
}

// Throws with a prefix naming the song. Since the call cannot return, callers may use an iterator
// or value straight after the check that guards it.
struct Fail {
    std::string where;
    [[noreturn]] void operator()(const std::string& what) const {
        throw std::runtime_error(where + ": " + what);
    }
};

// Shared by the section list and by the objects keyed by section. Matching is case-sensitive, so
// "Verse" is refused.
SectionType ParseSectionType(const std::string& name, const Fail& fail) {
    static const std::map<std::string, SectionType> types = {
        {"intro", SectionType::Intro}, {"verse", SectionType::Verse},   {"bridge", SectionType::Bridge},
        {"build", SectionType::Build}, {"climax", SectionType::Climax}, {"outro", SectionType::Outro},
    };
    const auto it = types.find(name);
    if (it == types.end()) {
        fail("unknown section \"" + name + "\"");
    }
    return it->second;
}

int ParseKey(const std::string& key, const Fail& fail) {
    static const std::map<std::string, int> names = {
        {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5},  {"F#", 6},
        {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11},
    };
    const auto it = names.find(key);
    if (it == names.end()) {
        fail("unknown key \"" + key + "\"");
    }
    // Tonic between F#3 and F4, so every key sits in the same register.
    int midi = 60 + it->second;
    // F gives 65 and stays, F# gives 66 and drops to 54, and B goes from 71 to 59.
    if (midi > 65) {
        midi -= 12;
    }
    return midi;
}

// The full check of length, '#' and hex digits comes first, so stoul cannot fail or overflow. Red
// ends up in the high byte: "#FF8000" becomes 0xFF8000.
uint32_t ParseColor(const std::string& text, const Fail& fail) {
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        fail("colour \"" + text + "\" is not #RRGGBB");
    }
    return static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

// Checks the length and the characters of a step pattern. An empty pattern passes as "not given",
// so a caller that needs one must test for that itself.
void CheckPattern(const std::string& pattern, const std::string& allowed, size_t multiple, const Fail& fail,
                  const std::string& field) {
    if (pattern.empty()) {
        return;
    }
    // With a multiple of 16, patterns of 16 or 32 steps pass and one of 24 fails.
    if (pattern.size() % multiple != 0) {
        fail(field + " has " + std::to_string(pattern.size()) + " steps, not a multiple of " +
             std::to_string(multiple));
    }
    for (char c : pattern) {
        if (allowed.find(c) == std::string::npos) {
            fail(field + " holds '" + std::string(1, c) + "'; allowed: " + allowed);
        }
    }
}

// Defaults by role and timbre; a score only writes what differs.
ToneSettings Preset(const std::string& role, const std::string& timbre) {
    // Fields that no branch below sets keep the defaults of ToneSettings. The role's values are
    // written first and the timbre's after them, so the timbre wins.
    ToneSettings t;
    t.timbre = timbre;
    if (role == "bass") {
        t.bassMode = true;
        t.reverb = 0.0f;
        t.duck = 0.35f;
        t.attack = 0.003f;
        t.decay = 0.25f;
        t.sustain = 0.8f;
        t.release = 0.07f;
        t.cutoff = 380.0f;
        t.envAmount = 2.2f;
        t.filterDecay = 0.16f;
        t.resonance = 1.1f;
        // For example, a "sub" bass releases in 0.12 s instead of the 0.07 s set above.
        if (timbre == "sub") {
            t.drive = 0.5f;
            t.release = 0.12f;
        } else if (timbre == "fm") {
            t.fmRatio = 1.0f;
            t.fmIndex = 2.2f;
            t.fmDecay = 0.12f;
        } else if (timbre == "square") {
            t.cutoff = 520.0f;
            t.pulseWidth = 0.4f;
        }
    } else if (role == "lead") {
        t.reverb = 0.22f;
        t.delay = 0.18f;
        t.pan = 0.05f;
        t.attack = 0.008f;
        t.decay = 0.35f;
        t.sustain = 0.7f;
        t.release = 0.18f;
        t.cutoff = 2600.0f;
        t.envAmount = 1.2f;
        t.filterDecay = 0.25f;
        t.resonance = 0.9f;
        t.vibrato = 0.12f;
        // Timbres not listed here, such as "organ", keep the plain lead values. The optional lead
        // layer starts from this preset too.
        if (timbre == "saw") {
            t.voices = 3;
            t.detune = 12.0f;
        } else if (timbre == "square") {
            t.pulseWidth = 0.3f;
            t.cutoff = 3200.0f;
        } else if (timbre == "fm") {
            t.fmRatio = 1.0f;
            t.fmIndex = 1.8f;
            t.fmDecay = 0.35f;
            t.sustain = 0.5f;
            t.decay = 0.6f;
        } else if (timbre == "bell") {
            t.fmRatio = 3.5f;
            t.fmIndex = 1.6f;
            t.fmDecay = 0.5f;
            t.sustain = 0.25f;
            t.decay = 0.7f;
            t.release = 0.5f;
            t.vibrato = 0.0f;
        } else if (timbre == "pluck") {
            t.release = 0.3f;
            t.decay = 0.5f;
            t.vibrato = 0.0f;
            t.cutoff = 4500.0f;
        } else if (timbre == "flute") {
            t.attack = 0.045f;
            t.sustain = 0.85f;
            t.vibrato = 0.2f;
            t.release = 0.15f;
        } else if (timbre == "brass") {
            t.voices = 2;
            t.detune = 7.0f;
            t.attack = 0.03f;
            t.cutoff = 1500.0f;
            t.envAmount = 1.6f;
            t.filterDecay = 0.35f;
        }
    } else if (role == "pad") {
        t.reverb = 0.45f;
        t.duck = 0.55f;
        t.attack = 0.35f;
        t.decay = 1.0f;
        t.sustain = 0.9f;
        t.release = 0.8f;
        t.cutoff = 1500.0f;
        t.envAmount = 0.0f;
        t.resonance = 0.6f;
        t.voices = 4;
        t.detune = 11.0f;
        t.width = 0.8f;
        // "organ" and "glass" cut the pad's four voices to one, while "strings" raises them to
        // five.
        if (timbre == "strings") {
            t.voices = 5;
            t.detune = 9.0f;
            t.attack = 0.6f;
            t.release = 1.2f;
            t.cutoff = 2300.0f;
            t.vibrato = 0.06f;
        } else if (timbre == "organ") {
            t.attack = 0.03f;
            t.release = 0.25f;
            t.voices = 1;
        } else if (timbre == "glass") {
            t.fmRatio = 2.0f;
            t.fmIndex = 0.9f;
            t.fmDecay = 1.5f;
            t.voices = 1;
        }
    } else if (role == "arp") {
        // There is no branch by timbre for this role, so the FM and pulse width values are set
        // whatever timbre is chosen.
        t.reverb = 0.25f;
        t.delay = 0.3f;
        t.duck = 0.3f;
        t.pan = -0.2f;
        t.attack = 0.003f;
        t.decay = 0.18f;
        t.sustain = 0.15f;
        t.release = 0.12f;
        t.cutoff = 3500.0f;
        t.envAmount = 1.0f;
        t.filterDecay = 0.12f;
        t.fmRatio = 2.0f;
        t.fmIndex = 1.2f;
        t.fmDecay = 0.15f;
        t.pulseWidth = 0.25f;
    }
    return t;
}

// Builds one instrument's settings: the timbre is validated, Preset supplies the starting values,
// and keys present in the JSON replace them. A known timbre is accepted in any role; where Preset
// has no branch for it, the role's values stand.
ToneSettings ParseTone(const json& j, const std::string& role, const Fail& fail) {
    if (!j.is_object()) {
        fail(role + " must be an object");
    }
    static const std::set<std::string> timbres = {"saw",   "square", "fm",    "bell",    "pluck", "flute",
                                                  "brass", "sub",    "organ", "strings", "glass"};
    const std::string timbre = j.value("timbre", std::string("saw"));
    if (!timbres.count(timbre)) {
        fail(role + ".timbre \"" + timbre + "\" is unknown");
    }
    ToneSettings t = Preset(role, timbre);
    // An absent key leaves the preset value alone, and a value of the wrong type is reported by
    // role and key, as in "bass.cutoff must be a number".
    const auto num = [&](const char* key, float& field) {
        if (j.contains(key)) {
            if (!j[key].is_number()) {
                fail(role + "." + key + " must be a number");
            }
            field = j[key].get<float>();
        }
    };
    num("gain", t.gain);
    num("pan", t.pan);
    num("reverb", t.reverb);
    num("delay", t.delay);
    num("duck", t.duck);
    num("attack", t.attack);
    num("decay", t.decay);
    num("sustain", t.sustain);
    num("release", t.release);
    num("cutoff", t.cutoff);
    num("env", t.envAmount);
    num("filterDecay", t.filterDecay);
    num("resonance", t.resonance);
    num("detune", t.detune);
    num("width", t.width);
    num("fmRatio", t.fmRatio);
    num("fmIndex", t.fmIndex);
    num("fmDecay", t.fmDecay);
    num("vibrato", t.vibrato);
    num("drive", t.drive);
    num("pulseWidth", t.pulseWidth);
    if (j.contains("voices")) {
        // Out-of-range counts are pulled in without an error: 12 becomes 7 and 0 becomes 1.
        t.voices = std::clamp(j["voices"].get<int>(), 1, 7);
    }
    // Tested after the overrides, so values from the JSON are covered. Times are in seconds, and
    // exactly 0.001 for attack still passes.
    if (t.attack < 0.001f || t.release < 0.005f) {
        fail(role + ": attack and release must be at least 1 ms and 5 ms (clicks otherwise)");
    }
    return t;
}

// Calls fn with the parsed section type and the raw JSON value of each member. An unknown section
// name fails before fn sees it; checking the value is left to fn.
template <typename T>
void ForEachSection(const json& j, const Fail& fail, const std::string& field, T&& fn) {
    if (!j.is_object()) {
        fail(field + " must be an object keyed by section");
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        fn(ParseSectionType(it.key(), fail), it.value());
    }
}

SongScore ParseSong(const json& j, size_t index) {
    // Errors name the song by its position, counted from 1, until the id has been read; then the
    // prefix switches to the id.
    Fail fail{"song #" + std::to_string(index + 1)};
    SongScore s;
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) {
        fail("needs a string \"id\"");
    }
    s.id = j["id"].get<std::string>();
    fail.where = "song " + s.id;
    // The test for an empty id is separate because all_of is true for an empty string.
    if (s.id.empty() || !std::all_of(s.id.begin(), s.id.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        })) {
        fail("id must be letters, digits, '_' or '-'");
    }
    s.region = j.value("region", std::string());
    if (!RegionTable::IsRegionName(s.region)) {
        fail("region \"" + s.region + "\" is not a region name");
    }
    // A missing bpm reads as 0 and so fails the range check, which makes the key required without
    // a test of its own.
    s.bpm = j.value("bpm", 0.0);
    if (s.bpm < 90.0 || s.bpm > 160.0) {
        fail("bpm must lie in 90..160");
    }
    s.keyRoot = ParseKey(j.value("key", std::string()), fail);
    const std::string scaleName = j.value("scale", std::string("major"));
    const auto scale = Scales().find(scaleName);
    if (scale == Scales().end()) {
        fail("unknown scale \"" + scaleName + "\"");
    }
    s.scale = scale->second;
    s.seed = j.value("seed", uint64_t{1});
    // Swing is clamped silently, so 0.6 becomes 0.4, whereas a bpm out of range is an error.
    s.swing = std::clamp(j.value("swing", 0.0), 0.0, 0.4);
    s.guide = j.value("guide", false);
    s.sevenths = j.value("sevenths", false);
    s.riserBeats = j.value("riserBeats", 4);
    if (s.riserBeats < 2 || s.riserBeats > 4) {
        fail("riserBeats must be 2..4");
    }
    s.tempoRamp = j.value("tempoRamp", 0.0);
    // The upper limit also keeps WarpTime's starting factor 1 - r at 0.8 or more, so its logarithm
    // stays defined.
    if (s.tempoRamp < 0.0 || s.tempoRamp > 0.2) {
        fail("tempoRamp must lie in 0..0.2");
    }
    if (j.contains("tempoChange")) {
        s.tempoChangeBar = j["tempoChange"].value("bar", 0);
        s.tempoChangeBpm = j["tempoChange"].value("bpm", 0.0);
        // Bar 0 means "no change" to WarpTime, so it cannot be given as a position.
        if (s.tempoChangeBar <= 0 || s.tempoChangeBpm < 60.0 || s.tempoChangeBpm > 200.0) {
            fail("tempoChange needs a bar > 0 and a bpm in 60..200");
        }
        // WarpTime computes the change from the grid time and would overwrite the result of the
        // ramp.
        if (s.tempoRamp > 0.0) {
            fail("tempoChange and tempoRamp do not combine");
        }
    }

    if (!j.contains("sections") || !j["sections"].is_array()) {
        fail("needs \"sections\", an array like [\"intro 8\", \"verse 16\"]");
    }
    for (const json& item : j["sections"]) {
        // "verse 16" splits into a name and a bar count. A missing or unreadable number leaves
        // bars at 0, which is refused below.
        std::istringstream in(item.get<std::string>());
        std::string name;
        int bars = 0;
        in >> name >> bars;
        if (bars <= 0) {
            fail("section \"" + item.get<std::string>() + "\" needs a bar count");
        }
        s.sections.push_back({ParseSectionType(name, fail), bars});
    }
    const auto climax = std::find_if(s.sections.begin(), s.sections.end(),
                                     [](const SectionPlan& p) { return p.type == SectionType::Climax; });
    // This check comes before the iterator is used: exactly one climax means that climax points at
    // a real section and not at end().
    if (std::count_if(s.sections.begin(), s.sections.end(),
                      [](const SectionPlan& p) { return p.type == SectionType::Climax; }) != 1) {
        fail("needs exactly one climax section");
    }
    // The comparison with begin() must come first, since std::prev on the first element is
    // undefined.
    if (climax == s.sections.begin() || std::prev(climax)->type != SectionType::Build) {
        fail("the climax must follow a build section (its last bar is the riser and the climax jump)");
    }
    if (climax + 1 == s.sections.end()) {
        fail("a section must follow the climax (the climax beat cannot end the song)");
    }
    // front() and back() are valid here because a climax was found, so the list is not empty.
    if (s.sections.front().type != SectionType::Intro || s.sections.back().type != SectionType::Outro) {
        fail("songs start with an intro and end with an outro");
    }
    if (!j.contains("chords")) {
        fail("needs \"chords\" with at least a \"verse\" progression");
    }
    // Scores count degrees from 1 but they are stored from 0: [1, 5, 6, 4] becomes 0, 4, 5, 3.
    ForEachSection(j["chords"], fail, "chords", [&](SectionType type, const json& v) {
        std::vector<int> degrees;
        for (const json& d : v) {
            const int degree = d.get<int>();
            if (degree < 1 || degree > 7) {
                fail("chord degrees are 1..7");
            }
            degrees.push_back(degree - 1);
        }
        if (degrees.empty()) {
            fail("an empty chord progression");
        }
        s.chords[type] = degrees;
    });
    // ChordsFor falls back to the verse for sections without chords of their own, so this entry
    // must exist.
    if (!s.chords.count(SectionType::Verse)) {
        fail("needs a verse chord progression");
    }

    if (!j.contains("drums")) {
        fail("needs \"drums\" with at least a \"verse\" pattern");
    }
    ForEachSection(j["drums"], fail, "drums", [&](SectionType type, const json& v) {
        DrumPattern p;
        // An instrument left out gives an empty pattern, which CheckPattern accepts. The built
        // name makes errors read like "drums.verse.kick has 12 steps".
        const auto read = [&](const char* key, std::string& out, const std::string& allowed) {
            out = v.value(key, std::string());
            CheckPattern(out, allowed, 16, fail, std::string("drums.") + SectionName(type) + "." + key);
        };
        read("kick", p.kick, ".xXg");
        read("snare", p.snare, ".xXg");
        read("clap", p.clap, ".xXg");
        read("hat", p.hat, ".xXg");
        read("open", p.open, ".xXg");
        read("shaker", p.shaker, ".xXg");
        read("perc", p.perc, ".hmlHML");
        read("rim", p.rim, ".xXg");
        s.drums[type] = p;
    });
    if (!s.drums.count(SectionType::Verse)) {
        fail("needs a verse drum pattern");
    }
    if (j.contains("kit")) {
        const json& k = j["kit"];
        // The current value serves as the fallback, so a kit lists just what it changes.
        s.kit.kickTune = k.value("kickTune", s.kit.kickTune);
        s.kit.kickDecay = k.value("kickDecay", s.kit.kickDecay);
        s.kit.snareTone = k.value("snareTone", s.kit.snareTone);
        s.kit.snareDecay = k.value("snareDecay", s.kit.snareDecay);
        s.kit.hatDecay = k.value("hatDecay", s.kit.hatDecay);
        s.kit.hatTone = k.value("hatTone", s.kit.hatTone);
        s.kit.percTune = k.value("percTune", s.kit.percTune);
        s.kit.gain = k.value("gain", s.kit.gain);
    }

    // j is const, and reading an absent key with [] on a const json is undefined, so presence is
    // tested before the blocks are used.
    if (!j.contains("bass") || !j.contains("lead") || !j.contains("pad")) {
        fail("needs \"bass\", \"lead\" and \"pad\"");
    }
    s.bass = ParseTone(j["bass"], "bass", fail);
    if (!j["bass"].contains("patterns")) {
        fail("bass needs \"patterns\" with at least a verse pattern");
    }
    ForEachSection(j["bass"]["patterns"], fail, "bass.patterns", [&](SectionType type, const json& v) {
        const std::string p = v.get<std::string>();
        CheckPattern(p, ".-xXo5375", 16, fail, std::string("bass.patterns.") + SectionName(type));
        s.bassPatterns[type] = p;
    });
    // CheckPattern lets an empty string through, so this proves that a verse entry exists, not
    // that it holds a note.
    if (!s.bassPatterns.count(SectionType::Verse)) {
        fail("bass needs a verse pattern");
    }

    s.lead = ParseTone(j["lead"], "lead", fail);
    // Centres are MIDI note numbers; 69 is the A at 440 Hz.
    s.leadCentre = j["lead"].value("centre", 69);
    s.leadShape = j["lead"].value("shape", std::string("arch"));
    if (s.leadShape != "arch" && s.leadShape != "wave" && s.leadShape != "rise" && s.leadShape != "fall") {
        fail("lead.shape must be arch, wave, rise or fall");
    }
    if (!j["lead"].contains("rhythm")) {
        fail("lead needs \"rhythm\" with at least a verse rhythm");
    }
    ForEachSection(j["lead"]["rhythm"], fail, "lead.rhythm", [&](SectionType type, const json& v) {
        const std::string r = v.get<std::string>();
        CheckPattern(r, ".-xX", 32, fail, std::string("lead.rhythm.") + SectionName(type));
        // CheckPattern would also accept 0 or 64 steps, so the exact length is enforced here. At
        // least one x or X is needed, as '.' and '-' alone do not count as a note.
        if (r.size() != 32 || r.find_first_of("xX") == std::string::npos) {
            fail(std::string("lead.rhythm.") + SectionName(type) +
                 " must be two bars (32 steps) with a note");
        }
        s.leadRhythms[type] = r;
    });
    if (!s.leadRhythms.count(SectionType::Verse)) {
        fail("lead needs a verse rhythm");
    }
    if (j["lead"].contains("layer")) {
        s.hasLeadLayer = true;
        s.leadLayer = ParseTone(j["lead"]["layer"], "lead", fail);
    }
    s.pad = ParseTone(j["pad"], "pad", fail);
    if (j.contains("arp")) {
        const json& a = j["arp"];
        s.hasArp = true;
        s.arp = ParseTone(a, "arp", fail);
        s.arpPattern = a.value("pattern", std::string());
        CheckPattern(s.arpPattern, ".-12345", 16, fail, "arp.pattern");
        // An empty pattern passed CheckPattern, but an arp block without steps is an error.
        if (s.arpPattern.empty()) {
            fail("arp needs a pattern");
        }
        s.arpCentre = a.value("centre", 72);
        // Without a "sections" key the arp is assigned to the climax alone. Collecting into a set
        // makes a repeated name harmless.
        for (const json& name : a.value("sections", json::array({"climax"}))) {
            s.arpSections.insert(ParseSectionType(name.get<std::string>(), fail));
        }
    }
    if (j.contains("mix")) {
        const json& m = j["mix"];
        s.room = m.value("room", s.room);
        s.reverbWet = m.value("reverb", s.reverbWet);
        s.delayBeats = m.value("delayBeats", s.delayBeats);
        s.delayFeedback = m.value("feedback", s.delayFeedback);
    }
    // The count is tested here so that the loop below can read indices 0 to 2.
    if (!j.contains("cover") || !j["cover"].contains("colors") || j["cover"]["colors"].size() != 3) {
        fail("needs \"cover\" with a style and three colours");
    }
    s.cover.style = j["cover"].value("style", std::string("sun"));
    static const std::set<std::string> styles = {"sun", "rings", "waves", "bars", "road", "guide", "diamond"};
    if (!styles.count(s.cover.style)) {
        fail("cover.style \"" + s.cover.style + "\" is unknown");
    }
    for (size_t i = 0; i < 3; ++i) {
        s.cover.colors[i] = ParseColor(j["cover"]["colors"][i].get<std::string>(), fail);
    }

    // Measured last, because the length depends on the sections, the bpm and any tempo ramp or
    // change read above. Both limits are inclusive.
    const double length = s.LengthSeconds();
    if (length < 45.0 || length > 150.0) {
        std::ostringstream msg;
        msg << "lasts " << length << " s; songs last 45..150 s";
        fail(msg.str());
    }
    return s;
}

}  // namespace

// False for an empty pattern and for one made of dots alone.
bool DrumPattern::HasKick() const {
    return kick.find_first_of("xXg") != std::string::npos;
}

// The reverse of ParseSectionType, used to build field names in errors. A new section type has to
// be added to both, or its name falls through to "?".
const char* SectionName(SectionType type) {
    switch (type) {
        case SectionType::Intro:
            return "intro";
        case SectionType::Verse:
            return "verse";
        case SectionType::Bridge:
            return "bridge";
        case SectionType::Build:
            return "build";
        case SectionType::Climax:
            return "climax";
        case SectionType::Outro:
            return "outro";
    }
    return "?";
}

int SongScore::TotalBars() const {
    int bars = 0;
    for (const SectionPlan& p : sections) {
        bars += p.bars;
    }
    return bars;
}

// The tail is added after the warp, so a tempo ramp or change does not stretch it.
double SongScore::LengthSeconds() const {
    return WarpTime(TotalBars() * BarSeconds()) + TailSeconds();
}

// Maps a time on the steady grid at the base bpm to real time, applying the ramp or the single
// tempo change. With neither set, the input comes back unchanged.
double SongScore::WarpTime(double gridSeconds) const {
    double t = gridSeconds;
    if (tempoRamp > 0.0) {
        // Tempo factor f(u) = 1 - r + 2 r u / T along the grid; real time is the integral of 1 / f.
        const double total = TotalBars() * BarSeconds();
        // With r = 0.1 and a grid of 100 s, the factor runs from 0.9 to 1.1. Grid time 50 maps to
        // 500 * ln(1 / 0.9), about 52.7 s, and the end to about 100.3 s, so a ramped song lasts
        // slightly longer than its grid.
        const double r = tempoRamp;
        const double f0 = 1.0 - r;
        const double f = f0 + 2.0 * r * t / total;
        t = total / (2.0 * r) * std::log(f / f0);
    }
    const double change = tempoChangeBar * BarSeconds();
    // Time up to the change is kept and the rest is scaled: going from 120 to 150 bpm, 10 s of
    // grid after the change last 8 s.
    if (tempoChangeBar > 0 && gridSeconds > change) {
        t = change + (gridSeconds - change) * bpm / tempoChangeBpm;
    }
    return t;
}

// at() throws if there is no verse entry, which ParseSong rules out for loaded scores. The
// reference points into this score and must not outlive it.
const std::vector<int>& SongScore::ChordsFor(SectionType type) const {
    const auto it = chords.find(type);
    return it != chords.end() ? it->second : chords.at(SectionType::Verse);
}

// Unlike ChordsFor, there is no fallback to the verse: a section without a pattern returns
// nullptr, which callers must handle.
const DrumPattern* SongScore::DrumsFor(SectionType type) const {
    const auto it = drums.find(type);
    return it != drums.end() ? &it->second : nullptr;
}

// Loads all songs or none: the first error throws, with the path in front of the message, and
// songs already parsed are dropped.
std::vector<SongScore> SongScore::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
    // contains() is false when the document is not an object, so a top-level array is reported
    // here as well.
    if (!doc.contains("songs") || !doc["songs"].is_array()) {
        throw std::runtime_error(path + ": needs a \"songs\" array");
    }
    std::vector<SongScore> songs;
    std::set<std::string> ids;
    for (size_t i = 0; i < doc["songs"].size(); ++i) {
        try {
            // Two handlers are needed because json::exception does not derive from
            // std::runtime_error. A value of the wrong type raises the former without naming the
            // song, so its position is added; messages from Fail already name it.
            songs.push_back(ParseSong(doc["songs"][i], i));
        } catch (const json::exception& e) {
            throw std::runtime_error(path + ": song #" + std::to_string(i + 1) + ": " + e.what());
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
        // insert reports false when the id is already in the set, so the second song with that id
        // stops the load.
        if (!ids.insert(songs.back().id).second) {
            throw std::runtime_error(path + ": song id " + songs.back().id + " appears twice");
        }
    }
    return songs;
}

}  // namespace SongSynth
