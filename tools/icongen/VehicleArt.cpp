/*
 * Turns a table row into a picture of the vehicle, or into JSON for a 3D model of it. PaletteFor
 * picks the colours, ShapeFor or BikeFor turns id and name into measurements, and then DrawCar and
 * DrawBike paint them while CarDesign and BikeDesign export them. Random generators are seeded
 * from the vehicle's id, so a given row yields the same shape in each output. A change to the
 * measurements, or to the order of random draws behind them, therefore reaches picture and model
 * alike. Geometry is in units of a 200 x 100 box; extruded widths are in metres.
 */
#include "VehicleArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Pen.h"
#include "Rng.h"
#include "WheelArt.h"

namespace IconGen {

namespace {

// Drawing units: the icon is 200 x 100, the road at y = kGround, vehicles face right.
constexpr float kGround = 86.0f;

// Design turns a value into its name by using it as an index, so a kind added or moved here needs
// the same change in the carKinds list there.
enum class CarKind {
    Sedan,
    Coupe,
    Hatch,
    Roadster,
    Wagon,
    Pickup,
    Van,
    Muscle,
    Super,
    Gt,
    Rally,
    Cab,
    Proto
};
// The order is repeated by the bikeKinds list in Design, which is indexed with these values.
enum class BikeKind { Scooter, Scrambler, Sport, Cruiser, Naked, Tourer };

// Compares whole words, split at white space and without regard to case. "cab" is found in "Night
// Cab" but not in "Cabrio", and punctuation stays part of its word. An empty word finds nothing,
// since the stream yields no empty tokens.
bool HasWord(const std::string& name, const std::string& word) {
    std::string lower, w;
    for (char ch : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    for (char ch : word) {
        w += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    std::stringstream words(lower);
    for (std::string token; words >> token;) {
        if (token == w) {
            return true;
        }
    }
    return false;
}

// The name decides first and the id is the fallback. The table's order settles names with two
// keywords, not the order in the name: "Rally Coupe" is a Coupe because coupe is listed first.
CarKind CarKindFor(const VehicleRow& v) {
    struct Keyword {
        const char* word;
        CarKind kind;
    };
    static const Keyword keywords[] = {
        {"coupe", CarKind::Coupe},      {"hatch", CarKind::Hatch},   {"roadster", CarKind::Roadster},
        {"wagon", CarKind::Wagon},      {"pickup", CarKind::Pickup}, {"cab", CarKind::Cab},
        {"hauler", CarKind::Van},       {"gt", CarKind::Gt},         {"rally", CarKind::Rally},
        {"v8", CarKind::Muscle},        {"beast", CarKind::Muscle},  {"fury", CarKind::Muscle},
        {"prototype", CarKind::Proto},  {"phantom", CarKind::Proto}, {"zero", CarKind::Super},
        {"racer", CarKind::Super},      {"arrow", CarKind::Super},   {"cruiser", CarKind::Sedan},
        {"glide", CarKind::Hatch},      {"maestro", CarKind::Gt},    {"finale", CarKind::Super},
        {"fortissimo", CarKind::Super}, {"meteor", CarKind::Coupe},  {"comet", CarKind::Coupe},
        {"runner", CarKind::Rally},     {"mixer", CarKind::Van},     {"spark", CarKind::Hatch},
    };
    for (const Keyword& k : keywords) {
        if (HasWord(v.name, k.word)) {
            return k.kind;
        }
    }
    static const CarKind cycle[] = {CarKind::Sedan, CarKind::Coupe,  CarKind::Super, CarKind::Hatch,
                                    CarKind::Gt,    CarKind::Muscle, CarKind::Wagon, CarKind::Rally};
    // Names without a keyword take turns by id: 10 % 8 = 2 gives Super. Roadster, Pickup, Van, Cab
    // and Proto are not in the cycle and come from names alone. The index needs an id of zero or
    // more.
    return cycle[v.id % 8];
}

// Tests run from top to bottom and the first match returns, so "Thunder Viper" is a Tourer. Names
// without a match go by id through four kinds; Scooter and Scrambler are reached by name alone.
BikeKind BikeKindFor(const VehicleRow& v) {
    if (HasWord(v.name, "scooter")) {
        return BikeKind::Scooter;
    }
    if (HasWord(v.name, "scrambler")) {
        return BikeKind::Scrambler;
    }
    if (HasWord(v.name, "serenade")) {
        return BikeKind::Cruiser;
    }
    if (HasWord(v.name, "thunder")) {
        return BikeKind::Tourer;
    }
    if (HasWord(v.name, "raptor") || HasWord(v.name, "viper")) {
        return BikeKind::Naked;
    }
    if (HasWord(v.name, "hornet") || HasWord(v.name, "sprint") || HasWord(v.name, "blade") ||
        HasWord(v.name, "talon")) {
        return BikeKind::Sport;
    }
    static const BikeKind cycle[] = {BikeKind::Sport, BikeKind::Naked, BikeKind::Cruiser, BikeKind::Tourer};
    return cycle[v.id % 4];
}

// The vehicle's body paint and its neon accent.
struct Palette {
    Color body;
    Color accent;  // stripes, under-glow, trims
    Color neon;    // outline light: the body colour, or the accent on dark and pale bodies
};

// Body colour first, then the accent that contrasts with it, then the neon chosen from those two;
// each step needs the one before. An empty paint list is allowed and gives a cyan body.
Palette PaletteFor(const VehicleRow& v, const std::vector<PaintRow>& paints) {
    static const uint32_t neons[] = {0xFF2D95, 0x00E5FF, 0x39FF14, 0xFF6A00,
                                     0xB388FF, 0xFFD400, 0x1DE9B6, 0xD500F9};
    Palette p;
    if (paints.empty()) {
        p.body = Color::Hex(0x00E5FF);
    } else {
        // Spread the paints over the ids so neighbours in the garage differ: a step prime to the
        // table's size visits every paint.
        const size_t n = paints.size();
        size_t step = 1;
        // Tried in this order, and the first with no common factor wins. For 12 paints 8 fails
        // (gcd 4) and 5 is taken. If none fits, the step stays 1, which visits the paints one
        // after another.
        for (size_t candidate : {8u, 5u, 7u, 11u, 13u, 3u, 2u}) {
            if (std::gcd(candidate, n) == 1) {
                step = candidate;
                break;
            }
        }
        // The first vehicle gets the third paint, a bright one in the game's table.
        const size_t offset = (2 + n - step % n) % n;
        // The offset makes id 1 land on index 2, modulo the table size; adding n before
        // subtracting keeps the unsigned sum from going below zero. With 12 paints the step is 5
        // and the offset 9, so ids 1, 2 and 3 get paints 2, 7 and 0.
        p.body = paints[(static_cast<size_t>(v.id) * step + offset) % n].color;
    }
    // The accent whose hue is furthest from the body's.
    float best = -1.0f;
    const float bodyHue = p.body.Hue();
    const bool grey = p.body.Saturation() < 0.25f;
    for (size_t i = 0; i < std::size(neons); ++i) {
        const Color c = Color::Hex(neons[(i + static_cast<size_t>(v.id)) % std::size(neons)]);
        float d = std::fabs(c.Hue() - bodyHue);
        // Hue is circular and runs from 0 to 1, so the shorter way round counts: 0.95 and 0.05 are
        // 0.1 apart, not 0.9. The result is at most 0.5.
        d = std::min(d, 1.0f - d);
        if (grey) {
            d = 1.0f;  // any neon suits a grey or black body; the rotation picks it
        }
        if (d > best + 1e-4f) {
            best = d;
            p.accent = c;
        }
    }
    const float lum = p.body.Luminance();
    // A dark or washed-out body would give a weak outline, so the accent lights it; a saturated
    // one of luminance 0.18 or more glows in a lighter tone of itself.
    p.neon = (lum < 0.18f || p.body.Saturation() < 0.25f) ? p.accent : p.body.Lighter(0.25f);
    return p;
}

// Body paint: light from above, darker towards the sills.
Paint BodyPaint(const Pen& pen, const Color& c, float top, float bottom) {
    // A dark colour is lightened less at the top, so it still reads as dark. The plain colour is
    // reached at 0.62 of the way down; for y from 31 to 79 that is y = 60.8, with shade below it.
    const bool dark = c.Luminance() < 0.15f;
    const Color hi = dark ? c.Lighter(0.28f) : c.Lighter(0.38f);
    return pen.Linear({0, top}, {0, bottom},
                      {{0.0f, hi},
                       {0.35f, c.Lighter(0.08f)},
                       {0.62f, c},
                       {0.8f, c.Darker(0.35f)},
                       {1.0f, c.Darker(0.62f)}});
}

Paint GlassPaint(const Pen& pen, float top, float bottom) {
    return pen.Linear(
        {0, top}, {0, bottom},
        {{0.0f, Color::Hex(0x8FE9FF)}, {0.45f, Color::Hex(0x2A6F9E)}, {1.0f, Color::Hex(0x0A1A33)}});
}

// Takes two corners, unlike AddRoundedRect, which takes a corner and a size. It serves mainly as a
// clip: with x from 0 to 200 it keeps or removes what lies above or below a given height.
Mask Rect(const Pen& pen, float x0, float y0, float x1, float y1) {
    return pen.MaskOf(pen.NewPath().AddPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
}

// A streak of light behind the vehicle.
void SpeedLines(Pen& pen, const Color& accent, float xEnd, const std::vector<float>& ys, Rng& rng) {
    for (float y : ys) {
        // Two draws for each height, length before gap. The generator belongs to the caller, so
        // the number of heights also changes what is drawn from it afterwards.
        const float len = rng.Range(14.0f, 24.0f);
        const float x1 = xEnd - rng.Range(1.0f, 4.0f);
        const Paint fade =
            pen.Linear({x1 - len, y}, {x1, y}, {{0, accent.WithAlpha(0.0f)}, {1, accent.WithAlpha(0.9f)}});
        Mask m = pen.StrokeMask({{x1 - len, y}, {x1, y}}, 1.1f);
        pen.Glow(m, accent, 2.5f, 0.5f);
        pen.Fill(m, fade);
    }
}

// Has to come before the vehicle, whose tyres stand on it. The order inside matters too: coloured
// light on the road comes first, and the dark ellipse goes over its middle, so that the light
// shows as a fringe.
void GroundShadow(Pen& pen, float x0, float x1, const Color& accent) {
    const float cx = (x0 + x1) * 0.5f, rx = (x1 - x0) * 0.5f;
    Mask glow = pen.MaskOf(pen.NewPath().AddEllipse({cx, kGround + 0.5f}, rx * 0.9f, 2.2f));
    pen.Glow(glow, accent, 6.0f, 1.2f);
    pen.Fill(glow.Blurred(pen.Len(1.5f)), accent.Lighter(0.3f), Blend::Add, 0.6f);
    Mask shadow = pen.MaskOf(pen.NewPath().AddEllipse({cx, kGround + 0.4f}, rx * 0.98f, 1.8f));
    pen.Fill(shadow.Blurred(pen.Len(2.0f)), Color::Hex(0x000004), Blend::Normal, 0.85f);
}

void Light(Pen& pen, Vec2 c, float rx, float ry, float angle, const Color& core, const Color& halo,
           float glow) {
    Mask m = pen.MaskOf(pen.NewPath().AddEllipse(c, rx, ry, angle));
    pen.Glow(m, halo, glow, 1.4f);
    // The gradient is round and sized by the longer axis, so a flat lamp stays bright across its
    // short side. For 3.6 by 1.3 the short edge lies at 1.3 / 3.6 = 0.36, still between white and
    // the core colour.
    pen.Fill(m,
             pen.Radial(c, std::max(rx, ry), {{0, Color{1, 1, 1, 1}}, {0.6f, core}, {1, core.Darker(0.1f)}}));
}

// ---------------------------------------------------------------- cars

struct CarShape {
    // Defaults describe a sedan; ShapeFor overwrites the values in which a kind differs, so a new
    // field needs a default that suits the kinds not setting it.
    CarKind kind = CarKind::Sedan;
    float xr = 14, xf = 188;  // rear and front ends
    float wheelR = 14.5f;
    float wr = 50, wf = 154;  // wheel centres
    float clearance = 7;      // heights above the road
    // Y() turns these into screen positions, so a larger number is higher on screen: roofH 55 lies
    // at y = 31.
    float tailH = 31, deckH = 34, beltH = 33, noseH = 24, cowlH = 35, roofH = 55;
    // Corners of the profile from rear to front. The outline visits them in this order, so for a
    // roofed car they must keep rising, from xr through xDeck, xRoofR, xRoofF, xCowl and xHood to
    // xf, or the outline would fold back on itself.
    float xDeck = 48, xRoofR = 66, xRoofF = 108, xCowl = 128, xHood = 180;
    float roofRound = 9, noseRound = 6;
    bool roof = true;
    bool wing = false, lip = false, fins = false, scoop = false, roofSign = false, roofRack = false;
    bool bed = false, roofLights = false, sideExhaust = false, canopy = false, twoTone = false;
    int stripe = 0;        // 0 line, 1 twin lines, 2 beat pulse, 3 wave, 4 none
    float pillar = 0.52f;  // B-pillar along the cabin, 0 rear to 1 front
    int wheelStyle = 0;
};

// Builds the whole car from its id and kind. The icon, the silhouette and the 3D design call it
// separately and rely on getting equal results, so it must depend on nothing but the row. The
// draws happen in a fixed order, and one inserted in the middle changes the values after it.
CarShape ShapeFor(const VehicleRow& v) {
    Rng rng(static_cast<uint64_t>(v.id) * 7919u + 17u);
    CarShape s;
    s.kind = CarKindFor(v);
    // 5 shares no factor with 16, so sixteen ids in a row get sixteen different wheels: 1 gives 7,
    // 2 gives 12, 3 gives 1.
    s.wheelStyle = (v.id * 5 + 2) % 16;
    // Drawn for each kind, though Muscle, Rally and Cab replace it below; that way the two draws
    // after it do not depend on the kind.
    s.stripe = rng.Int(0, 5);
    const float j = rng.Range(-1.0f, 1.0f), k = rng.Range(-1.0f, 1.0f);
    switch (s.kind) {
        case CarKind::Sedan:
            s.roofH = 55 + 2 * j;
            s.xRoofR = 64 + 3 * k;
            s.xRoofF = 110;
            break;
        case CarKind::Coupe:
            s.roofH = 51 + 2 * j;
            s.xDeck = 40;
            s.xRoofR = 70 + 3 * k;
            s.xRoofF = 104;
            s.xCowl = 126;
            s.roofRound = 14;
            s.lip = true;
            s.pillar = 0.72f;
            break;
        case CarKind::Hatch:
            s.xr = 26;
            s.xf = 182;
            s.wr = 56;
            s.wf = 150;
            s.tailH = 40;
            s.deckH = 44;
            s.xDeck = 28;
            s.roofH = 57 + 2 * j;
            s.xRoofR = 40;
            s.xRoofF = 104;
            s.xCowl = 124;
            s.xHood = 173;
            s.noseH = 26;
            s.roofRound = 10;
            s.lip = rng.Chance(0.5f);
            break;
        // Without a roof the outline takes the deck values for the fairing behind the seats. roofH
        // still counts: it is where the glass gradient starts, and 46 equals cowlH 35 plus the 11
        // units of the windscreen.
        case CarKind::Roadster:
            s.roof = false;
            s.tailH = 30;
            s.deckH = 33;
            s.beltH = 32;
            s.xDeck = 72;
            s.xCowl = 112;
            s.roofH = 46;
            s.noseH = 22;
            s.fins = rng.Chance(0.4f);
            break;
        case CarKind::Wagon:
            s.tailH = 44;
            s.deckH = 50;
            s.xDeck = 17;
            s.xRoofR = 24;
            s.xRoofF = 112;
            s.roofH = 56 + j;
            s.roofRound = 7;
            s.roofRack = true;
            s.pillar = 0.6f;
            break;
        // Equal tail and deck heights give the level bed, and the 3 units from xDeck to xRoofR the
        // steep rear wall of the cabin. A pillar of 1.0 means none: PiecesFor adds one for values
        // below 0.99.
        case CarKind::Pickup:
            s.tailH = 37;
            s.deckH = 37;
            s.xDeck = 84;
            s.xRoofR = 87;
            s.xRoofF = 116;
            s.xCowl = 132;
            s.roofH = 60;
            s.noseH = 33;
            s.wheelR = 16.5f;
            s.clearance = 10;
            s.bed = true;
            s.roofRound = 6;
            s.pillar = 1.0f;
            s.roofLights = rng.Chance(0.5f);
            break;
        case CarKind::Van:
            s.tailH = 58;
            s.deckH = 61;
            s.xDeck = 16;
            s.xRoofR = 20;
            s.xRoofF = 128;
            s.xCowl = 146;
            s.xHood = 182;
            s.roofH = 64;
            s.noseH = 32;
            s.cowlH = 38;
            s.roofRound = 7;
            s.clearance = 8;
            s.roofRack = rng.Chance(0.5f);
            s.pillar = 0.82f;
            s.twoTone = true;
            break;
        case CarKind::Muscle:
            s.tailH = 33;
            s.deckH = 36;
            s.xDeck = 46;
            s.xRoofR = 70;
            s.xRoofF = 104;
            s.xCowl = 122;
            s.roofH = 52 + j;
            s.noseH = 28;
            s.wheelR = 15.5f;
            s.scoop = true;
            s.sideExhaust = true;
            s.wing = rng.Chance(0.5f);
            // Exactly one of the two: the lip fills in where the draw gave no wing.
            s.lip = !s.wing;
            s.stripe = 1;
            s.roofRound = 7;
            break;
        case CarKind::Super:
            s.tailH = 28;
            s.deckH = 31;
            s.beltH = 29;
            s.xDeck = 40;
            s.xRoofR = 72 + 3 * k;
            s.xRoofF = 100;
            s.xCowl = 138;
            s.roofH = 45 + j;
            s.noseH = 17;
            s.cowlH = 29;
            s.xHood = 184;
            s.clearance = 5;
            s.wheelR = 15;
            s.wing = rng.Chance(0.6f);
            s.lip = !s.wing;
            s.roofRound = 14;
            s.noseRound = 8;
            s.pillar = 0.8f;
            break;
        case CarKind::Gt:
            s.tailH = 31;
            s.deckH = 34;
            s.xDeck = 34;
            s.xRoofR = 62;
            s.xRoofF = 96;
            s.xCowl = 118;
            s.roofH = 50 + j;
            s.noseH = 24;
            s.xHood = 184;
            s.roofRound = 15;
            s.lip = true;
            s.pillar = 0.7f;
            s.fins = rng.Chance(0.3f);
            break;
        case CarKind::Rally:
            s.wheelR = 15.5f;
            s.clearance = 11;
            s.tailH = 36;
            s.deckH = 40;
            s.xDeck = 34;
            s.xRoofR = 50;
            s.xRoofF = 108;
            s.roofH = 61;
            s.noseH = 30;
            s.roofLights = true;
            s.wing = true;
            s.stripe = 2;
            break;
        case CarKind::Cab:
            s.roofH = 56;
            s.roofSign = true;
            s.stripe = 4;
            s.twoTone = true;
            break;
        // canopy drops the side window, yet roof stays true, so the outline still has its roof
        // corners, softened by a radius of 18, and the glass bubble sits in that hump.
        case CarKind::Proto:
            s.tailH = 30;
            s.deckH = 30;
            s.beltH = 28;
            s.xDeck = 50;
            s.xRoofR = 80;
            s.xRoofF = 104;
            s.xCowl = 150;
            s.roofH = 46;
            s.noseH = 14;
            s.cowlH = 27;
            s.xHood = 186;
            s.clearance = 5;
            s.canopy = true;
            s.wing = true;
            s.fins = true;
            s.roofRound = 18;
            break;
    }
    // Small per-vehicle differences.
    s.wheelR += rng.Range(-0.6f, 0.6f);
    s.noseH += rng.Range(-1.0f, 1.0f);
    // The kind is tested before the draw, so vans and pickups use none. The chance comes on top of
    // the kinds that decided on fins themselves; it can add them but not take them away.
    if (s.kind != CarKind::Van && s.kind != CarKind::Pickup && rng.Chance(0.15f)) {
        s.fins = true;
    }
    return s;
}

// Heights count up from the road, while screen y counts down from the top: height 0 is y = 86.
float Y(float h) {
    return kGround - h;
}

// Walks the profile from the rear sill up the tail, forward over the cabin and down the nose. The
// edge that closes it is the straight sill, which CutArches later looks for. radii is appended to,
// so it must come in empty; it ends with one entry for each point, matched by position.
std::vector<Vec2> CarOutline(const CarShape& s, std::vector<float>& radii) {
    std::vector<Vec2> pts;
    auto add = [&](Vec2 p, float r) {
        pts.push_back(p);
        radii.push_back(r);
    };
    add({s.xr + 2.0f, Y(s.clearance)}, 2.0f);
    // The weights add up to 1, so the point stays between sill and tail: with 31 and 7 it is 13.95
    // + 3.85 = 17.8 high. PiecesFor repeats this formula for the tail lamp, and the one for the
    // nose point below for the head lamp, so change them together.
    add({s.xr, Y(s.tailH * 0.45f + s.clearance * 0.55f)}, 3.0f);
    add({s.xr + 0.8f, Y(s.tailH)}, s.kind == CarKind::Van ? 6.0f : 3.0f);
    if (s.roof) {
        add({s.xDeck, Y(s.deckH)}, s.bed ? 1.0f : 5.0f);
        if (s.bed) {
            add({s.xRoofR - 2.0f, Y(s.deckH)}, 1.0f);
        }
        add({s.xRoofR, Y(s.roofH)}, s.roofRound);
        add({s.xRoofF, Y(s.roofH)}, s.roofRound * 0.7f);
    } else {
        // Open top: a headrest fairing behind the seats, then the cockpit rim.
        add({s.xDeck - 8.0f, Y(s.deckH + 1.0f)}, 4.0f);
        add({s.xDeck, Y(s.deckH + 7.0f)}, 3.5f);
        add({s.xDeck + 5.0f, Y(s.deckH + 7.0f)}, 3.0f);
        add({s.xDeck + 9.0f, Y(s.beltH)}, 2.0f);
    }
    add({s.xCowl, Y(s.cowlH)}, 4.0f);
    add({s.xHood, Y(s.noseH + 2.0f)}, s.noseRound);
    add({s.xf, Y(s.noseH * 0.55f + s.clearance * 0.45f)}, 3.0f);
    add({s.xf - 2.5f, Y(s.clearance)}, 2.0f);
    return pts;
}

// Rounded polygon: corner points and their radii.
struct Rounded {
    std::vector<Vec2> points;
    std::vector<float> radii;
};

// The shell's pieces besides its outline, in drawing units: what the icon paints and the 3D model
// extrudes.
struct CarPieces {
    // Fins go in before the scoop. CarDesign depends on that order when it takes the first entry
    // as fins and the last as scoop.
    std::vector<Rounded> shellExtras;  // fins, hood scoop (joined to the outline)
    std::vector<Rounded> wing;         // plane and end plate
    std::vector<std::vector<Vec2>> struts;
    Rounded window;            // side glass of a roofed car (empty otherwise)
    std::vector<Vec2> pillar;  // B-pillar over the window (empty: none)
    float windowFromX = 0.0f;  // the van's glass starts here
    Vec2 headLamp, tailLamp;   // centres
    float headAngle = 0.0f;    // of the head lamp's long axis
};

// Works out the add-on pieces from the shape's numbers alone, without random draws or painting, so
// painter and exporter get the same geometry.
CarPieces PiecesFor(const CarShape& s) {
    CarPieces p;
    if (s.fins) {
        p.shellExtras.push_back({{{s.xr + 0.5f, Y(s.tailH - 1.0f)},
                                  {s.xr - 1.5f, Y(s.tailH + 9.0f)},
                                  {s.xr + 4.0f, Y(s.tailH + 8.0f)},
                                  {s.xr + 26.0f, Y(s.tailH + 0.5f)}},
                                 {1.0f, 1.5f, 2.0f, 1.0f}});
    }
    if (s.scoop) {
        const float x = s.xCowl + 8.0f, h = s.cowlH - 2.5f;
        p.shellExtras.push_back(
            {{{x, Y(h - 1.0f)}, {x + 4.0f, Y(h + 4.0f)}, {x + 16.0f, Y(h + 3.5f)}, {x + 22.0f, Y(h - 2.0f)}},
             {0.5f, 1.5f, 1.5f, 0.5f}});
    }
    if (s.wing) {
        const float base = Y(s.tailH + 1.0f), top = Y(s.tailH + 9.0f);
        p.wing.push_back({{{s.xr - 3.0f, top - 1.0f},
                           {s.xr + 20.0f, top + 0.2f},
                           {s.xr + 19.0f, top + 2.4f},
                           {s.xr - 2.0f, top + 2.0f}},
                          {1.0f, 1.2f, 1.2f, 1.0f}});
        p.wing.push_back({{{s.xr - 4.0f, top - 3.0f},
                           {s.xr - 1.0f, top - 3.0f},
                           {s.xr - 1.0f, top + 4.0f},
                           {s.xr - 4.0f, top + 4.0f}},
                          {0.8f, 0.8f, 0.8f, 0.8f}});
        p.struts.push_back({{s.xr + 6.0f, base + 1.0f}, {s.xr + 7.5f, top + 1.5f}});
        p.struts.push_back({{s.xr + 14.0f, base + 1.0f}, {s.xr + 15.0f, top + 1.5f}});
    }
    // A canopy car gets an ellipse and an open car a windscreen from the drawing code, so window
    // stays empty for both.
    if (s.roof && !s.canopy) {
        // The same four corners the outline uses for the cabin. Insetting them leaves a frame of
        // paint round the glass, and the frame follows by itself when the roof or cowl moves.
        const std::vector<Vec2> cabin = {
            {s.xDeck, Y(s.deckH)}, {s.xRoofR, Y(s.roofH)}, {s.xRoofF, Y(s.roofH)}, {s.xCowl, Y(s.cowlH)}};
        p.window.points = InsetPolygon(cabin, s.bed ? std::vector<float>{2.2f, 2.2f, 2.6f, 2.0f}
                                                    : std::vector<float>{2.4f, 2.2f, 2.6f, 1.8f});
        p.window.radii = {2.0f, 3.0f, 2.0f, 1.5f};
        if (s.kind == CarKind::Van) {
            // The glass of a van starts 26 units behind the front roof corner: 128 - 26 = 102.
            // Zero, the default, means no cut.
            p.windowFromX = s.xRoofF - 26.0f;
        }
        if (s.pillar < 0.99f) {
            // The same fraction is taken along the roof and along the line from deck to cowl, so
            // the pillar leans with the cabin. A sedan with the roof from 64 to 110 and pillar
            // 0.52 has it at x = 87.9 above and 89.6 below.
            const float px = s.xRoofR + (s.xRoofF - s.xRoofR) * s.pillar;
            const float pb = s.xDeck + (s.xCowl - s.xDeck) * s.pillar;
            p.pillar = {{px - 1.2f, Y(s.roofH + 2)},
                        {px + 1.4f, Y(s.roofH + 2)},
                        {pb + 1.8f, Y(s.beltH - 2)},
                        {pb - 1.8f, Y(s.beltH - 2)}};
        }
    }
    // These repeat the outline's hood and nose points; the lamp is placed from a point 30% of the
    // way between them and turns with the slope of the nose.
    const Vec2 p7{s.xHood, Y(s.noseH + 2.0f)}, p8{s.xf, Y(s.noseH * 0.55f + s.clearance * 0.45f)};
    const Vec2 dir = (p8 - p7).Normalized();
    p.headLamp = Vec2::Lerp(p7, p8, 0.3f) + dir.Perp() * -1.6f + Vec2{-1.2f, 0.0f};
    p.headAngle = std::atan2(dir.y, dir.x) - kPi / 2 + 1.25f;
    const Vec2 p1{s.xr, Y(s.tailH * 0.45f + s.clearance * 0.55f)}, p2{s.xr + 0.8f, Y(s.tailH)};
    p.tailLamp = Vec2::Lerp(p1, p2, 0.62f) + Vec2{1.4f, 0.0f};
    return p;
}

// Paints from back to front, since later layers cover earlier ones: ground and streaks, halo, dark
// wheel wells, body paint, stripe, glass, seams and roof parts, edge light, wheels, and the lamps
// last.
void DrawCar(Pen& pen, const VehicleRow& v, const Palette& pal) {
    const CarShape s = ShapeFor(v);
    // A second generator with its own seed, for streaks and wheels. More draws here leave the
    // car's shape as it is.
    Rng rng(static_cast<uint64_t>(v.id) * 104729u + 3u);
    const float R = s.wheelR;
    const Vec2 wheelR{s.wr, kGround - R}, wheelF{s.wf, kGround - R};
    // Arches are 16% larger than the tyre: a radius of 15 gives 17.4, a gap of 2.4 units.
    const float archR = R * 1.16f;

    GroundShadow(pen, s.xr + 4, s.xf - 4, pal.accent);
    SpeedLines(pen, pal.accent, s.xr - 1.0f, {Y(s.tailH * 0.85f), Y(s.tailH * 0.55f), Y(s.clearance + 4.0f)},
               rng);

    // Body outline: the shell, fins and hood scoop, less the wheel arches.
    std::vector<float> radii;
    const std::vector<Vec2> outline = CarOutline(s, radii);
    const CarPieces pieces = PiecesFor(s);
    Path shell = pen.NewPath().AddRoundedPolygon(outline, radii);
    for (const Rounded& extra : pieces.shellExtras) {
        shell.AddRoundedPolygon(extra.points, extra.radii);
    }
    // Kept whole, apart from body: the wells and the trim of the arches need the shell as it was
    // before the wheels were cut out.
    Mask full = pen.MaskOf(shell);
    Mask arches = pen.Circle(wheelR, archR).Union(pen.Circle(wheelF, archR));
    Mask body = Mask(full).Subtract(arches);

    // Wing on struts over the tail.
    Mask wing = pen.canvas().NewMask();
    if (s.wing) {
        Path w = pen.NewPath();
        for (const Rounded& piece : pieces.wing) {
            w.AddRoundedPolygon(piece.points, piece.radii);
        }
        wing = pen.MaskOf(w);
        for (const auto& strut : pieces.struts) {
            wing.Union(pen.StrokeMask(strut, 1.6f));
        }
    } else if (s.lip) {
        body.Union(pen.MaskOf(pen.NewPath().AddRoundedPolygon({{s.xr + 1.0f, Y(s.tailH - 0.5f)},
                                                               {s.xr - 2.5f, Y(s.tailH + 3.5f)},
                                                               {s.xr + 10.0f, Y(s.tailH + 0.8f)}},
                                                              0.8f)));
    }

    // Neon halo behind everything of the body.
    Mask silhouette = Mask(body).Union(wing);
    // A wide glow and a narrow one, laid down before the paint. What falls under the body is
    // covered, and a border of light remains.
    pen.Glow(silhouette, pal.neon, 7.0f, 0.75f);
    pen.Glow(silhouette, pal.neon, 2.0f, 0.6f);

    // Wheel wells.
    Mask wells = Mask(full).Intersect(pen.Circle(wheelR, archR).Union(pen.Circle(wheelF, archR)));
    // Near black behind the wheels; without it the halo would shine through the gap between tyre
    // and arch.
    pen.Fill(wells, Color::Hex(0x050509));

    // Paint, shading and trim.
    const float top = Y(s.roof ? s.roofH : s.deckH + 7.0f);
    pen.Fill(wing, BodyPaint(pen, pal.body.Darker(0.15f), Y(s.tailH + 10.0f), Y(s.tailH)));
    // top is the highest body line: the roof, or on an open car the fairing that CarOutline puts 7
    // units above the deck.
    pen.Fill(body, BodyPaint(pen, pal.body, top, Y(s.clearance)));
    if (s.twoTone) {
        // Repaints what lies lower than 1 unit under the belt line, with a gradient that starts
        // again at the belt. The cab gets near black, another two-tone car a darker shade of its
        // own colour.
        Mask lower = Mask(body).Intersect(Rect(pen, 0, Y(s.beltH - 1.0f), 200, 100));
        const Color second = s.kind == CarKind::Cab ? Color::Hex(0x15151C) : pal.body.Darker(0.45f);
        pen.Fill(lower, BodyPaint(pen, second, Y(s.beltH), Y(s.clearance)));
    }
    // Shoulder highlight along the beltline.
    {
        const Vec2 a{s.xr + 2.0f, Y(s.tailH) + 2.0f}, b{s.xHood, Y(s.noseH + 2.0f) + 2.0f};
        Mask band = pen.MaskOf(pen.NewPath().AddPolygon({a, b, b + Vec2{0, 3.0f}, a + Vec2{0, 3.0f}}));
        band.Intersect(body);
        pen.Fill(band.Blurred(pen.Len(0.8f)), Color{1, 1, 1, 1}, Blend::Normal, 0.22f);
        // Sill in shade.
        Mask sill = Mask(body).Intersect(Rect(pen, 0, Y(s.clearance + 5.0f), 200, 100));
        pen.Fill(sill, Color::Hex(0x000000), Blend::Normal, 0.45f);
    }

    // Accent stripe along the side.
    if (s.stripe != 4) {
        // Halfway between the road clearance and the body height at either end, plus a little.
        // With tail 31, nose 24 and clearance 7 the line runs from y = 65 to y = 69, falling
        // towards the nose.
        const float y0 = Y((s.tailH + s.clearance) * 0.5f + 2.0f),
                    y1 = Y((s.noseH + s.clearance) * 0.5f + 1.5f);
        std::vector<Vec2> line;
        const int n = 80;
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            const float x = s.xr + 2.0f + (s.xf - s.xr - 4.0f) * t;
            float y = y0 + (y1 - y0) * t;
            if (s.stripe == 2) {
                // A beat pulse in the middle of the side.
                const float u = (t - 0.5f) * 10.0f;
                // u runs from -1 to 1 over the middle fifth of the car, t from 0.4 to 0.6; outside
                // it the line stays straight.
                if (std::fabs(u) < 1.0f) {
                    // Straight pieces scaled by 5: the line climbs 5 units at u = -0.5, drops to 5
                    // below at u = 0 and is back on the base line at u = 0.5. The value is
                    // subtracted because y grows downwards.
                    y -= (u < -0.5f  ? (u + 1.0f) * 2.0f
                          : u < 0.0f ? 1.0f - (u + 0.5f) * 4.0f
                          : u < 0.5f ? -1.0f + u * 2.0f
                                     : 0.0f) *
                         5.0f;
                }
            } else if (s.stripe == 3) {
                y += std::sin(t * kPi * 5.0f) * 1.6f;
            }
            line.push_back({x, y});
        }
        Mask stripe = pen.StrokeMask(line, 1.3f);
        if (s.stripe == 1) {
            for (Vec2& p : line) {
                p.y += 2.6f;
            }
            stripe.Union(pen.StrokeMask(line, 0.9f));
        }
        stripe.Intersect(body);
        pen.Glow(stripe, pal.accent, 2.5f, 0.9f);
        pen.Fill(stripe, pal.accent.Lighter(0.35f));
    }

    // Windows (or a canopy, or a windscreen on an open car).
    Mask glass = pen.canvas().NewMask();
    if (s.canopy) {
        // CarDesign repeats this ellipse number for number for the 3D canopy, so the two have to
        // be edited together.
        glass = pen.MaskOf(pen.NewPath().AddEllipse({(s.xDeck + s.xCowl) * 0.5f + 6.0f, Y(s.beltH + 5.0f)},
                                                    (s.xCowl - s.xDeck) * 0.36f, (s.roofH - s.beltH) * 0.62f,
                                                    -0.05f));
        // Cuts the ellipse off 1 unit under the belt line, so the canopy sits on the body instead
        // of being set into it.
        glass.Intersect(Rect(pen, 0, 0, 200, Y(s.beltH - 1.0f)));
    } else if (s.roof) {
        glass = pen.MaskOf(pen.NewPath().AddRoundedPolygon(pieces.window.points, pieces.window.radii));
        if (pieces.windowFromX > 0.0f) {
            glass.Intersect(Rect(pen, pieces.windowFromX, 0, 200, 100));
        }
        if (!pieces.pillar.empty()) {
            glass.Subtract(pen.MaskOf(pen.NewPath().AddPolygon(pieces.pillar)));
        }
    } else {
        // Raked windscreen and a driver's helmet.
        const Vec2 base{s.xCowl - 1.0f, Y(s.cowlH + 0.5f)};
        // The tip lies 11 units behind the base and 10.5 above it, so the screen leans back.
        // CarDesign uses the same base, tip and helmet numbers.
        const Vec2 tip{s.xCowl - 12.0f, Y(s.cowlH + 11.0f)};
        glass = pen.MaskOf(pen.NewPath().AddRoundedPolygon(
            {base, base + Vec2{-3.0f, 0.0f}, tip, tip + Vec2{2.5f, 0.0f}}, 0.8f));
        const Vec2 helmet{s.xDeck + 16.0f, Y(s.deckH + 8.0f)};
        Mask h = pen.Circle(helmet, 5.0f);
        h.Subtract(Rect(pen, 0, Y(s.beltH), 200, 100));
        pen.Fill(h, pen.Linear(helmet + Vec2{0, -5}, helmet + Vec2{0, 5},
                               {{0, pal.accent.Lighter(0.3f)}, {1, pal.accent.Darker(0.5f)}}));
        Mask visor =
            pen.MaskOf(pen.NewPath().AddRoundedRect(helmet.x + 0.5f, helmet.y - 1.8f, 5.0f, 2.6f, 1.2f));
        visor.Intersect(h);
        pen.Fill(visor, Color::Hex(0x101828));
    }
    if (!glass.IsEmpty()) {
        pen.Fill(glass, GlassPaint(pen, Y(s.roofH), Y(s.beltH)));
        // Reflection across the glass.
        Mask streak = pen.MaskOf(pen.NewPath().AddPolygon({{s.xRoofR + 6.0f, Y(s.roofH + 5)},
                                                           {s.xRoofR + 14.0f, Y(s.roofH + 5)},
                                                           {s.xRoofR + 2.0f, Y(s.beltH - 3)},
                                                           {s.xRoofR - 6.0f, Y(s.beltH - 3)}}));
        streak.Union(pen.MaskOf(pen.NewPath().AddPolygon({{s.xRoofF - 2.0f, Y(s.roofH + 5)},
                                                          {s.xRoofF + 2.0f, Y(s.roofH + 5)},
                                                          {s.xRoofF - 9.0f, Y(s.beltH - 3)},
                                                          {s.xRoofF - 13.0f, Y(s.beltH - 3)}})));
        // Both streaks start 5 above the roof and end 3 below the belt, longer than the glass is
        // high, so this cut is what gives them their ends.
        streak.Intersect(glass);
        pen.Fill(streak, Color{1, 1, 1, 1}, Blend::Normal, 0.28f);
    }

    // Door seams and handle.
    if (s.kind != CarKind::Proto) {
        // The rear seam normally meets the foot of the pillar: 48 + 80 * 0.52 = 89.6 on a sedan.
        // The cap of 0.75 is for kinds with the pillar further forward; the pickup's 1.0 would put
        // the seam at the cowl, on top of the front one.
        const float doorX =
            s.roof ? s.xDeck + (s.xCowl - s.xDeck) * std::min(s.pillar, 0.75f) : s.xDeck + 12.0f;
        const Color seam = pal.body.Darker(0.6f).WithAlpha(1.0f);
        std::vector<Vec2> d1 = {{doorX + 0.5f, Y(s.beltH - 0.5f)}, {doorX - 0.5f, Y(s.clearance + 4.5f)}};
        std::vector<Vec2> d2 = {{s.xCowl - 2.0f, Y(s.cowlH - 1.5f)}, {s.xCowl - 4.0f, Y(s.clearance + 4.5f)}};
        Mask seams = pen.StrokeMask(d1, 0.45f).Union(pen.StrokeMask(d2, 0.45f));
        seams.Intersect(body);
        pen.Fill(seams, seam, Blend::Normal, 0.75f);
        Mask handle =
            pen.MaskOf(pen.NewPath().AddRoundedRect(doorX + 3.0f, Y(s.beltH - 3.0f), 5.0f, 1.3f, 0.6f));
        pen.Fill(handle, pal.body.Lighter(0.5f), Blend::Normal, 0.8f);
    }
    if (s.bed) {
        Mask rail =
            pen.StrokeMask({{s.xr + 2.0f, Y(s.deckH - 2.0f)}, {s.xDeck - 1.0f, Y(s.deckH - 2.0f)}}, 0.6f);
        rail.Intersect(body);
        pen.Fill(rail, pal.body.Darker(0.6f), Blend::Normal, 0.8f);
    }

    // Roof extras.
    if (s.roofSign) {
        const float cx = (s.xRoofR + s.xRoofF) * 0.5f;
        Mask sign = pen.MaskOf(pen.NewPath().AddRoundedRect(cx - 8.0f, Y(s.roofH + 5.5f), 16.0f, 5.0f, 1.6f));
        pen.Glow(sign, pal.accent, 4.0f, 1.2f);
        pen.Fill(sign, pen.Linear({0, Y(s.roofH + 5.5f)}, {0, Y(s.roofH)},
                                  {{0, pal.accent.Lighter(0.6f)}, {1, pal.accent}}));
        for (int i = 0; i < 4; ++i) {
            Mask check = pen.MaskOf(
                pen.NewPath().AddRoundedRect(cx - 6.5f + i * 3.4f, Y(s.roofH + 3.2f), 1.8f, 1.8f, 0.3f));
            pen.Fill(check, Color::Hex(0x15151C), Blend::Normal, 0.85f);
        }
    }
    if (s.roofRack) {
        Mask rack = pen.StrokeMask(
            {{s.xRoofR + 5.0f, Y(s.roofH + 2.2f)}, {s.xRoofF - 5.0f, Y(s.roofH + 2.2f)}}, 0.9f);
        for (float t : {0.15f, 0.5f, 0.85f}) {
            const float x = s.xRoofR + 5.0f + (s.xRoofF - s.xRoofR - 10.0f) * t;
            rack.Union(pen.StrokeMask({{x, Y(s.roofH + 2.2f)}, {x, Y(s.roofH - 0.5f)}}, 0.9f));
        }
        pen.Fill(rack, Color::Hex(0x9AA3B2));
    }
    if (s.roofLights) {
        const float cx = (s.xRoofR + s.xRoofF) * 0.5f + 4.0f;
        Mask bar = pen.MaskOf(pen.NewPath().AddRoundedRect(cx - 11.0f, Y(s.roofH + 3.0f), 22.0f, 2.4f, 1.0f));
        pen.Fill(bar, Color::Hex(0x20222A));
        for (int i = 0; i < 4; ++i) {
            Light(pen, {cx - 7.5f + i * 5.0f, Y(s.roofH + 4.2f)}, 1.9f, 1.9f, 0.0f, Color::Hex(0xFFF3B0),
                  Color::Hex(0xFFE066), 3.0f);
        }
    }
    if (s.sideExhaust) {
        const float y = Y(s.clearance + 1.2f);
        // 1.2 R is just outside the arch radius of 1.16 R, so the pipe fits between the arches
        // without touching them. With R = 15.5 it runs from x = 68.6 to 135.4.
        Mask pipe = pen.MaskOf(
            pen.NewPath().AddRoundedRect(s.wr + R * 1.2f, y - 1.2f, s.wf - s.wr - R * 2.4f, 2.4f, 1.2f));
        pen.Fill(
            pipe,
            pen.Linear({0, y - 1.2f}, {0, y + 1.2f},
                       {{0, Color::Hex(0xFFFFFF)}, {0.5f, Color::Hex(0x9AA3B2)}, {1, Color::Hex(0x3A404C)}}));
    }

    // Edge light on the shell.
    Mask edge = pen.OutlineMask(shell, 0.9f);
    edge.Subtract(pen.Circle(wheelR, archR - 0.2f).Union(pen.Circle(wheelF, archR - 0.2f)));
    Mask archTrim = pen.MaskOf(pen.NewPath()
                                   .AddRing(wheelR, archR + 0.45f, archR - 0.45f)
                                   .AddRing(wheelF, archR + 0.45f, archR - 0.45f));
    archTrim.Intersect(full);
    edge.Union(archTrim);
    if (!wing.IsEmpty()) {
        // Blurring lowers coverage near the border. Scaled by 1.6, whatever is above 0.625 removes
        // the wing completely, so a thin line along the border remains.
        edge.Union(Mask(wing).Subtract(wing.Blurred(pen.Len(0.6f)).Scale(1.6f)));
    }
    pen.Fill(edge, pal.neon.Lighter(0.55f), Blend::Normal, 0.95f);
    pen.Glow(archTrim, pal.accent, 2.5f, 0.9f);
    pen.Fill(archTrim, pal.accent.Lighter(0.3f));

    // Wheels.
    WheelStyle ws = WheelStyle::ForTyre(s.wheelStyle);
    // The draw is skipped when the style is neon already. The test below asks for the style afresh
    // because ws.neon may have just been switched on here, and a style without neon of its own is
    // the one that takes the vehicle's accent.
    ws.neon = ws.neon || rng.Chance(0.5f);
    if (!WheelStyle::ForTyre(s.wheelStyle).neon) {
        ws.accent = pal.accent;
    }
    WheelArt::Draw(pen, wheelR, R, ws, rng.Range(0.0f, 1.0f), 0.55f);
    WheelArt::Draw(pen, wheelF, R, ws, rng.Range(0.0f, 1.0f), 0.55f);

    // Lights: head lamp with its beam, tail lamp.
    {
        const Vec2 hc = pieces.headLamp;
        // Limits the beam to the 200 unit box: a lamp at x = 187 gets 12 units, one at 181 the
        // full 14.
        const float reach = std::min(199.0f - hc.x, 14.0f);
        Mask beam = pen.MaskOf(
            pen.NewPath().AddPolygon({hc, {hc.x + reach, hc.y - 4.0f}, {hc.x + reach, hc.y + 7.0f}}));
        pen.Fill(beam.Blurred(pen.Len(1.5f)),
                 pen.Linear(hc, {hc.x + reach, hc.y},
                            {{0, Color::Hex(0xE8FBFF, 0.6f)}, {1, Color::Hex(0xE8FBFF, 0.0f)}}),
                 Blend::Add, 0.7f);
        Light(pen, hc, 3.6f, 1.3f, pieces.headAngle, Color::Hex(0xE8FBFF), Color::Hex(0x9FEFFF), 3.0f);
        const Vec2 tc = pieces.tailLamp;
        Light(pen, tc, 1.2f, 2.6f, 0.0f, Color::Hex(0xFF3B5C), Color::Hex(0xFF1744), 3.5f);
    }
}

// ---------------------------------------------------------------- motorbikes

struct BikeParts {
    // The paths carry the transform of the pen that BikeFor was given, while frame, forks and the
    // lamp positions are in plain drawing units. Contours read back from a path therefore need
    // scaling, the others do not.
    Path body;                             // painted panels: tank, fairing, tail, fenders
    Path dark;                             // engine cases, swing arm covers
    Path seat;                             // on top of the panels
    Path chrome;                           // pipes, covers
    Path cylinders;                        // finned engine cylinders
    bool shock = true;                     // rear spring strut
    Path glass;                            // wind screen
    std::vector<std::vector<Vec2>> frame;  // tubes, drawn as lines
    float frameWidth = 1.8f;
    // Listed from the axle up: DrawBike takes the last point of the first fork as the place of the
    // handlebar.
    std::vector<std::vector<Vec2>> forks;
    Vec2 rear, front;  // axles
    float r = 20;      // wheel radius
    Vec2 headlight, taillight;
    float headlightR = 2.2f;
    WheelStyle wheel;
};

// Engine: crankcase, one or two finned cylinders and a polished cover, around c (the crank).
void EngineBlock(BikeParts& b, Vec2 c, bool vTwin) {
    b.dark.AddRoundedPolygon({{c.x - 14, c.y + 2},
                              {c.x - 10, c.y + 12},
                              {c.x + 12, c.y + 12},
                              {c.x + 16, c.y + 2},
                              {c.x + 10, c.y - 4},
                              {c.x - 10, c.y - 4}},
                             4.0f);
    // The base lies 2 units inside the case, so no gap opens between the two. The cylinder is 17
    // tall and leans forward by 5; the second one of a vTwin leans back by 9.
    b.cylinders.AddRoundedPolygon(
        {{c.x - 5, c.y - 2}, {c.x + 9, c.y - 2}, {c.x + 14, c.y - 19}, {c.x, c.y - 19}}, 2.0f);
    if (vTwin) {
        b.cylinders.AddRoundedPolygon(
            {{c.x - 9, c.y - 2}, {c.x + 4, c.y - 2}, {c.x - 5, c.y - 19}, {c.x - 18, c.y - 19}}, 2.0f);
    }
    b.chrome.AddCircle({c.x + 2, c.y + 4}, 4.5f);
}

// Lays out a motorbike as data and paints nothing: the pen supplies the transform for the new
// paths. DrawBike and BikeDesign call it with different pens and get the same machine, because its
// generator depends on the id alone. Heights are written as g - n, n units above the road.
BikeParts BikeFor(const Pen& pen, BikeKind kind, const VehicleRow& v, const Palette& pal) {
    Rng rng(static_cast<uint64_t>(v.id) * 31337u + 11u);
    BikeParts b;
    // Replaces the default paths with ones that carry the pen's transform; it has to happen before
    // points go in.
    for (Path* p : {&b.body, &b.dark, &b.seat, &b.chrome, &b.cylinders, &b.glass}) {
        *p = pen.NewPath();
    }
    const float g = kGround;
    // Moves the rear axle by up to 2 units. Frame tubes that start at b.rear follow it, while the
    // panels stay put.
    const float jx = rng.Range(-2.0f, 2.0f);
    switch (kind) {
        case BikeKind::Sport: {
            b.r = 19.5f;
            b.rear = {52 + jx, g - b.r};
            b.front = {150, g - b.r};
            // Two draws in this order: the base style, then the spoke kind. The assignments that
            // follow override fields of the copied style.
            b.wheel = WheelStyle::ForTyre(rng.Chance(0.5f) ? 2 : 8);
            b.wheel.spokes = 3;
            b.wheel.kind = rng.Chance(0.5f) ? SpokeKind::Twisted : SpokeKind::Straight;
            b.wheel.twist = 0.5f;
            b.wheel.rimRatio = 0.8f;
            b.wheel.accent = pal.accent;
            b.frame = {{b.rear, {90, g - 34}}};
            b.frameWidth = 4.2f;
            b.forks = {{b.front, {134, g - 66}}};
            b.dark.AddRoundedPolygon({{84, g - 48}, {112, g - 50}, {116, g - 24}, {92, g - 20}, {82, g - 30}},
                                     3.0f);
            b.seat.AddRoundedPolygon({{70, g - 63}, {100, g - 61}, {101, g - 57}, {72, g - 58}}, 1.5f);
            b.body.AddRoundedPolygon(
                {{36, g - 72}, {72, g - 64}, {98, g - 59}, {96, g - 51}, {72, g - 53}, {44, g - 66}},
                {1.0f, 2.0f, 2.0f, 3.0f, 2.0f, 1.5f});
            b.body.AddRoundedPolygon(
                {{98, g - 58}, {104, g - 69}, {122, g - 71}, {132, g - 66}, {118, g - 54}},
                {2.0f, 5.0f, 4.0f, 3.0f, 2.0f});
            b.body.AddRoundedPolygon({{104, g - 30},
                                      {108, g - 52},
                                      {126, g - 66},
                                      {142, g - 72},
                                      {155, g - 62},
                                      {156, g - 52},
                                      {146, g - 40},
                                      {128, g - 24},
                                      {110, g - 20}},
                                     {3.0f, 3.0f, 4.0f, 4.0f, 5.0f, 3.0f, 4.0f, 5.0f, 3.0f});
            b.body.AddRoundedPolygon({{138, g - 42}, {150, g - 44}, {160, g - 38}, {146, g - 36}}, 1.5f);
            b.glass.AddRoundedPolygon({{132, g - 68}, {140, g - 81}, {148, g - 76}, {146, g - 70}}, 1.5f);
            b.chrome.AddRoundedPolygon({{96, g - 24},
                                        {80, g - 30},
                                        {62, g - 46},
                                        {58, g - 52},
                                        {66, g - 52},
                                        {84, g - 35},
                                        {98, g - 28}},
                                       1.2f);
            b.headlight = {153, g - 56};
            b.taillight = {38, g - 70};
            break;
        }
        case BikeKind::Naked: {
            b.r = 19.5f;
            b.rear = {52 + jx, g - b.r};
            b.front = {148, g - b.r};
            b.wheel = WheelStyle::ForTyre(1);
            b.wheel.rimRatio = 0.8f;
            b.wheel.accent = pal.accent;
            b.frame = {{b.rear, {90, g - 36}},
                       {{90, g - 36}, {100, g - 62}, {130, g - 66}},
                       {{90, g - 36}, {112, g - 40}, {130, g - 66}},
                       {{100, g - 62}, {112, g - 40}}};
            b.frameWidth = 2.2f;
            b.forks = {{b.front, {131, g - 68}}};
            EngineBlock(b, {102, g - 28}, false);
            b.seat.AddRoundedPolygon({{68, g - 64}, {98, g - 63}, {100, g - 59}, {70, g - 59}}, 1.5f);
            b.body.AddRoundedPolygon(
                {{40, g - 73}, {70, g - 65}, {96, g - 60}, {92, g - 55}, {68, g - 57}, {46, g - 68}}, 1.5f);
            b.body.AddRoundedPolygon(
                {{96, g - 60}, {102, g - 72}, {124, g - 74}, {132, g - 66}, {120, g - 56}},
                {2.0f, 6.0f, 5.0f, 3.0f, 2.0f});
            b.body.AddRoundedPolygon({{132, g - 46}, {146, g - 48}, {160, g - 40}, {148, g - 37}}, 1.5f);
            b.chrome.AddRoundedPolygon({{104, g - 22},
                                        {86, g - 24},
                                        {66, g - 34},
                                        {60, g - 38},
                                        {64, g - 42},
                                        {86, g - 30},
                                        {106, g - 26}},
                                       1.2f);
            b.glass.AddRoundedPolygon({{134, g - 72}, {140, g - 80}, {145, g - 77}, {142, g - 71}}, 1.0f);
            b.headlight = {142, g - 66};
            b.headlightR = 3.6f;
            b.taillight = {41, g - 71};
            break;
        }
        // Stretched and low: the axles are about 110 units apart against 98 on Sport, and the fork
        // runs back 24 units from axle to top. The engine gets its second cylinder from the vTwin
        // argument.
        case BikeKind::Cruiser: {
            b.r = 19.0f;
            b.rear = {46 + jx, g - b.r};
            b.front = {156, g - b.r};
            b.wheel = WheelStyle::ForTyre(7);
            b.wheel.rimRatio = 0.74f;
            b.frame = {{b.rear, {86, g - 30}, {120, g - 28}, {134, g - 70}},
                       {{86, g - 30}, {84, g - 58}, {134, g - 70}}};
            b.frameWidth = 2.2f;
            b.forks = {{b.front, {132, g - 74}}};
            EngineBlock(b, {104, g - 30}, true);
            b.seat.AddRoundedPolygon(
                {{58, g - 56}, {70, g - 60}, {86, g - 54}, {98, g - 56}, {96, g - 50}, {62, g - 50}}, 2.5f);
            // Deep rear fender and a teardrop tank.
            b.body.AddRoundedPolygon({{24, g - 38},
                                      {30, g - 52},
                                      {46, g - 60},
                                      {64, g - 56},
                                      {70, g - 44},
                                      {60, g - 46},
                                      {46, g - 50},
                                      {32, g - 44}},
                                     {2.0f, 6.0f, 6.0f, 4.0f, 1.0f, 2.0f, 4.0f, 2.0f});
            b.body.AddRoundedPolygon(
                {{96, g - 56}, {104, g - 66}, {124, g - 68}, {134, g - 62}, {118, g - 54}},
                {3.0f, 6.0f, 6.0f, 3.0f, 3.0f});
            b.body.AddRoundedPolygon(
                {{142, g - 42}, {152, g - 46}, {168, g - 40}, {170, g - 34}, {164, g - 38}, {150, g - 40}},
                1.5f);
            b.chrome.AddRoundedPolygon(
                {{100, g - 20}, {40, g - 24}, {28, g - 26}, {28, g - 30}, {42, g - 29}, {100, g - 25}}, 1.3f);
            b.chrome.AddRoundedPolygon(
                {{104, g - 28}, {56, g - 31}, {46, g - 33}, {46, g - 36}, {58, g - 35}, {104, g - 33}}, 1.3f);
            b.chrome.AddRoundedPolygon(
                {{130, g - 74}, {124, g - 84}, {118, g - 86}, {117, g - 84}, {122, g - 82}, {127, g - 73}},
                0.8f);
            b.headlight = {140, g - 66};
            b.headlightR = 4.0f;
            b.taillight = {26, g - 46};
            break;
        }
        case BikeKind::Tourer: {
            b.r = 19.0f;
            b.rear = {50 + jx, g - b.r};
            b.front = {150, g - b.r};
            b.wheel = WheelStyle::ForTyre(9);
            b.wheel.rimRatio = 0.76f;
            b.frame = {{b.rear, {90, g - 32}}};
            b.frameWidth = 4.0f;
            b.forks = {{b.front, {134, g - 66}}};
            b.dark.AddRoundedPolygon({{86, g - 46}, {114, g - 46}, {116, g - 22}, {90, g - 20}}, 4.0f);
            b.seat.AddRoundedPolygon({{62, g - 64}, {80, g - 62}, {98, g - 64}, {104, g - 60}, {66, g - 56}},
                                     2.5f);
            b.body.AddRoundedPolygon({{28, g - 74},
                                      {54, g - 70},
                                      {66, g - 60},
                                      {100, g - 58},
                                      {98, g - 48},
                                      {58, g - 50},
                                      {30, g - 62}},
                                     2.5f);
            // Panniers and top box.
            b.body.AddRoundedRect(30, g - 56, 30, 20, 4.0f);
            b.body.AddRoundedRect(30, g - 85, 24, 14, 4.0f);
            b.body.AddRoundedPolygon(
                {{100, g - 58}, {106, g - 68}, {124, g - 70}, {132, g - 64}, {118, g - 54}}, 4.0f);
            b.body.AddRoundedPolygon({{106, g - 30},
                                      {110, g - 52},
                                      {128, g - 70},
                                      {142, g - 76},
                                      {158, g - 64},
                                      {158, g - 50},
                                      {146, g - 38},
                                      {126, g - 24}},
                                     4.0f);
            b.body.AddRoundedPolygon({{138, g - 42}, {150, g - 44}, {160, g - 38}, {146, g - 36}}, 1.5f);
            b.glass.AddRoundedPolygon({{128, g - 72}, {136, g - 92}, {150, g - 86}, {146, g - 74}}, 2.0f);
            b.chrome.AddRoundedPolygon(
                {{98, g - 22}, {56, g - 26}, {44, g - 28}, {44, g - 32}, {58, g - 31}, {98, g - 27}}, 1.3f);
            b.headlight = {155, g - 58};
            b.headlightR = 2.8f;
            b.taillight = {30, g - 70};
            break;
        }
        case BikeKind::Scrambler: {
            b.r = 21.0f;
            b.rear = {50 + jx, g - b.r};
            b.front = {150, g - b.r};
            b.wheel = WheelStyle::ForTyre(7);
            // The base style is the one Cruiser uses; the lines below turn it into an off-road
            // tyre.
            b.wheel.knobby = true;
            b.wheel.whiteWall = false;
            b.wheel.rimRatio = 0.74f;
            b.frame = {{b.rear, {90, g - 36}, {96, g - 64}, {132, g - 70}},
                       {{90, g - 36}, {118, g - 34}, {132, g - 70}},
                       {b.rear, {74, g - 62}}};
            b.frameWidth = 2.2f;
            b.forks = {{b.front, {133, g - 72}}};
            EngineBlock(b, {104, g - 32}, false);
            b.seat.AddRoundedPolygon({{56, g - 66}, {100, g - 66}, {102, g - 62}, {58, g - 61}}, 2.0f);
            b.body.AddRoundedPolygon({{36, g - 68}, {60, g - 66}, {70, g - 62}, {54, g - 61}, {38, g - 64}},
                                     1.5f);
            b.body.AddRoundedPolygon(
                {{98, g - 64}, {104, g - 74}, {122, g - 75}, {130, g - 68}, {116, g - 60}}, 4.0f);
            // High front fender and a number board.
            b.body.AddRoundedPolygon(
                {{130, g - 54}, {146, g - 58}, {166, g - 52}, {168, g - 48}, {148, g - 50}}, 2.0f);
            b.body.AddEllipse({138, g - 76}, 6.0f, 7.5f, 0.3f);
            b.chrome.AddRoundedPolygon({{108, g - 34},
                                        {90, g - 48},
                                        {70, g - 56},
                                        {56, g - 58},
                                        {56, g - 62},
                                        {72, g - 60},
                                        {92, g - 52},
                                        {110, g - 38}},
                                       1.5f);
            b.headlight = {142, g - 72};
            b.headlightR = 3.0f;
            b.taillight = {37, g - 67};
            break;
        }
        // The wheels have a radius of 15 against 19 to 21 for the other kinds. There are no frame
        // tubes, spring strut or cylinders, so DrawBike and BikeDesign have to cope with those
        // parts being empty.
        case BikeKind::Scooter: {
            b.r = 15.0f;
            b.rear = {60 + jx, g - b.r};
            b.front = {148, g - b.r};
            b.wheel = WheelStyle::ForTyre(4);
            b.wheel.rimRatio = 0.7f;
            b.wheel.accent = pal.accent;
            b.frame = {};
            b.forks = {{b.front, {144, g - 60}}};
            // Engine case and swing arm under the rear body.
            b.dark.AddRoundedPolygon({{48, g - 30}, {92, g - 32}, {96, g - 22}, {62, g - 12}, {50, g - 18}},
                                     4.0f);
            b.shock = false;
            // Rear body over the engine, floor board, leg shield, front fender, head set.
            b.body.AddRoundedPolygon({{32, g - 42},
                                      {40, g - 54},
                                      {60, g - 58},
                                      {94, g - 56},
                                      {102, g - 46},
                                      {104, g - 30},
                                      {96, g - 30},
                                      {84, g - 38},
                                      {60, g - 38},
                                      {42, g - 36}},
                                     {4.0f, 8.0f, 8.0f, 6.0f, 6.0f, 2.0f, 3.0f, 6.0f, 6.0f, 4.0f});
            b.body.AddRoundedPolygon({{98, g - 31}, {128, g - 28}, {130, g - 22}, {100, g - 24}}, 2.0f);
            b.body.AddRoundedPolygon(
                {{120, g - 22}, {134, g - 30}, {144, g - 68}, {138, g - 72}, {128, g - 44}, {116, g - 26}},
                {2.0f, 5.0f, 3.0f, 3.0f, 8.0f, 2.0f});
            b.body.AddRoundedPolygon(
                {{134, g - 34}, {150, g - 37}, {163, g - 29}, {158, g - 27}, {148, g - 31}, {136, g - 30}},
                2.5f);
            b.body.AddRoundedPolygon({{132, g - 78}, {152, g - 80}, {156, g - 74}, {136, g - 71}}, 2.5f);
            b.seat.AddRoundedPolygon({{50, g - 63}, {92, g - 61}, {96, g - 56}, {52, g - 56}}, 3.0f);
            b.chrome.AddRoundedPolygon({{64, g - 20}, {34, g - 24}, {32, g - 28}, {64, g - 25}}, 1.0f);
            b.chrome.AddRoundedPolygon({{128, g - 80}, {129, g - 86}, {131, g - 86}, {131, g - 80}}, 0.6f);
            b.glass.AddRoundedPolygon({{138, g - 81}, {141, g - 92}, {147, g - 91}, {147, g - 81}}, 1.5f);
            b.headlight = {155, g - 77};
            b.headlightR = 2.6f;
            b.taillight = {34, g - 46};
            break;
        }
    }
    return b;
}

// The back-to-front order puts both wheels behind frame and forks, metal parts under the painted
// panels, and seat, screen and lamps on top. The masks are built first, since the halo needs their
// union before the parts are painted.
void DrawBike(Pen& pen, const VehicleRow& v, const Palette& pal) {
    const BikeKind kind = BikeKindFor(v);
    Rng rng(static_cast<uint64_t>(v.id) * 7717u + 5u);
    BikeParts b = BikeFor(pen, kind, v, pal);

    GroundShadow(pen, b.rear.x - b.r, b.front.x + b.r, pal.accent);
    SpeedLines(pen, pal.accent, b.rear.x - b.r - 2.0f, {Y(50), Y(36), Y(22)}, rng);

    Mask body = pen.MaskOf(b.body);
    Mask dark = pen.MaskOf(b.dark);
    Mask chrome = pen.MaskOf(b.chrome);
    Mask frame = pen.canvas().NewMask();
    for (const auto& tube : b.frame) {
        frame.Union(pen.StrokeMask(tube, b.frameWidth));
    }
    Mask forks = pen.canvas().NewMask();
    for (const auto& f : b.forks) {
        forks.Union(pen.StrokeMask(f, 3.4f));
    }
    Mask all = Mask(body)
                   .Union(dark)
                   .Union(chrome)
                   .Union(frame)
                   .Union(forks)
                   .Union(pen.MaskOf(b.seat))
                   .Union(pen.MaskOf(b.cylinders));
    pen.Glow(all, pal.neon, 7.0f, 0.7f);
    pen.Glow(Mask(body), pal.neon, 2.0f, 0.6f);

    // Rear wheel behind the frame, front wheel behind the forks.
    WheelStyle ws = b.wheel;
    // On a motorbike the neon is switched on whatever the style says; BikeDesign does the same.
    ws.neon = true;
    WheelArt::Draw(pen, b.rear, b.r, ws, rng.Range(0.0f, 1.0f), 0.5f);
    WheelArt::Draw(pen, b.front, b.r, ws, rng.Range(0.0f, 1.0f), 0.5f);

    if (b.shock) {
        const Vec2 lo = b.rear + Vec2{12, -5}, hi = {b.rear.x + 24, Y(56)};
        pen.Stroke({lo, hi}, 3.2f, Color::Hex(0x2A2D36));
        std::vector<Vec2> coil;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points between 15% and 85% of the strut, thrown 2.2 units to alternate
            // sides, give the zigzag of a spring while both ends of the strut stay bare.
            const float t = 0.15f + 0.7f * i / 12.0f;
            const Vec2 p = Vec2::Lerp(lo, hi, t);
            const Vec2 side = (hi - lo).Normalized().Perp() * (i % 2 == 0 ? 2.2f : -2.2f);
            coil.push_back(p + side);
        }
        Mask spring = pen.StrokeMask(coil, 1.1f);
        pen.Glow(spring, pal.accent, 1.5f, 0.7f);
        pen.Fill(spring, pal.accent.Lighter(0.3f));
    }
    // Relies on the fork's points running from axle to top. The grip is set 9 units back and 3 up
    // from there.
    if (kind != BikeKind::Scooter && kind != BikeKind::Cruiser && !b.forks.empty()) {
        const Vec2 top = b.forks[0].back();
        const Vec2 grip = top + Vec2{-9.0f, -3.0f};
        pen.Stroke({top, grip}, 1.8f, Color::Hex(0x9AA3B2));
        pen.Stroke({grip, grip + Vec2{-3.0f, 0.6f}}, 2.8f, Color::Hex(0x15161C));
    }
    const Paint metal = pen.Linear({0, 20}, {0, 90}, {{0, Color::Hex(0x5A606C)}, {1, Color::Hex(0x1C1F26)}});
    // The explicit Paint gives both arms of the conditional the same type. Naked and Scrambler
    // show their frame, so it gets the accent; BikeDesign makes the same choice for its rods.
    pen.Fill(frame, kind == BikeKind::Naked || kind == BikeKind::Scrambler ? Paint(pal.accent.Darker(0.15f))
                                                                           : metal);
    pen.Fill(
        forks,
        pen.Linear({120, 0}, {160, 0},
                   {{0, Color::Hex(0xF4F6FA)}, {0.5f, Color::Hex(0x8E97A6)}, {1, Color::Hex(0x3C424E)}}));
    pen.Fill(dark, pen.Linear({0, 20}, {0, 90}, {{0, Color::Hex(0x3A3D48)}, {1, Color::Hex(0x101116)}}));
    // Cylinders with cooling fins.
    if (!b.cylinders.empty()) {
        Mask cyl = pen.MaskOf(b.cylinders);
        pen.Fill(
            cyl,
            pen.Linear({80, 0}, {130, 0},
                       {{0, Color::Hex(0x8A919E)}, {0.5f, Color::Hex(0x4A505C)}, {1, Color::Hex(0x23262E)}}));
        Mask fins = pen.canvas().NewMask();
        // Lines at heights 26 to 44, three apart. The cylinders start at 30, 32 or 34 depending on
        // the engine's place, so the set begins lower than needed and the cut below keeps what
        // lies on them.
        for (int i = 0; i < 7; ++i) {
            const float y = Y(26.0f + i * 3.0f);
            fins.Union(pen.StrokeMask({{70, y}, {130, y}}, 0.8f));
        }
        fins.Intersect(cyl);
        pen.Fill(fins, Color::Hex(0x15171C), Blend::Normal, 0.85f);
    }
    pen.Fill(
        chrome,
        pen.Linear({0, Y(60)}, {0, Y(18)},
                   {{0, Color::Hex(0xFFFFFF)}, {0.4f, Color::Hex(0xB9C0CC)}, {1, Color::Hex(0x4A505C)}}));
    pen.Fill(body, BodyPaint(pen, pal.body, Y(80), Y(20)));
    // Highlight along the top of the panels.
    Mask top = Mask(body).Subtract(body.Shifted(0, static_cast<int>(std::lround(pen.Len(1.6f)))));
    // The body less a copy of itself moved down leaves a strip along its upward edges, where light
    // from above would fall. A soft blur hides the step of the whole-pixel shift.
    pen.Fill(top.Blurred(pen.Len(0.5f)), Color{1, 1, 1, 1}, Blend::Normal, 0.45f);
    // Accent stripe through the panels.
    {
        std::vector<Vec2> line;
        for (int i = 0; i <= 60; ++i) {
            const float t = i / 60.0f;
            // An arch from height 58 at the ends to 66 in the middle; adding 16 to y lowers it by
            // that much for the scooter, whose panels lie lower.
            line.push_back(
                {30 + 140 * t, Y(58 + 8 * std::sin(t * kPi)) + (kind == BikeKind::Scooter ? 16.0f : 0.0f)});
        }
        Mask stripe = pen.StrokeMask(line, 1.4f);
        stripe.Intersect(body);
        pen.Glow(stripe, pal.accent, 2.0f, 0.9f);
        pen.Fill(stripe, pal.accent.Lighter(0.35f));
    }
    if (!b.seat.empty()) {
        Mask seat = pen.MaskOf(b.seat);
        pen.Fill(
            seat,
            pen.Linear({0, Y(66)}, {0, Y(50)},
                       {{0, Color::Hex(0x4A4E5C)}, {0.3f, Color::Hex(0x22252E)}, {1, Color::Hex(0x0E0F14)}}));
    }
    if (!b.glass.empty()) {
        Mask glass = pen.MaskOf(b.glass);
        pen.Fill(glass, GlassPaint(pen, Y(96), Y(68)), Blend::Normal, 0.9f);
        pen.Fill(pen.OutlineMask(b.glass, 0.5f), Color::Hex(0xBFF6FF), Blend::Normal, 0.7f);
    }
    // Edge light.
    pen.Fill(pen.OutlineMask(b.body, 0.8f), pal.neon.Lighter(0.55f), Blend::Normal, 0.9f);

    Light(pen, b.headlight, b.headlightR,
          b.headlightR * (kind == BikeKind::Sport || kind == BikeKind::Tourer ? 0.55f : 1.0f), 0.3f,
          Color::Hex(0xE8FBFF), Color::Hex(0x9FEFFF), 3.5f);
    {
        // 22 units is what the present kinds get, their lamps being at x = 155 or less. The limit
        // of 199 begins to count for a lamp beyond x = 177.
        const float reach = std::min(199.0f - b.headlight.x, 22.0f);
        const Vec2 h = b.headlight;
        Mask beam =
            pen.MaskOf(pen.NewPath().AddPolygon({h, {h.x + reach, h.y - 5.0f}, {h.x + reach, h.y + 9.0f}}));
        pen.Fill(beam.Blurred(pen.Len(1.5f)),
                 pen.Linear(h, {h.x + reach, h.y},
                            {{0, Color::Hex(0xE8FBFF, 0.55f)}, {1, Color::Hex(0xE8FBFF, 0.0f)}}),
                 Blend::Add, 0.6f);
    }
    Light(pen, b.taillight, 2.2f, 1.3f, 0.0f, Color::Hex(0xFF3B5C), Color::Hex(0xFF1744), 3.0f);
}

// ---------------------------------------------------------------- design data for the 3D model

using Json = nlohmann::ordered_json;

// Outlines are flattened at three times the drawing's units, then given back in units.
constexpr float kFlatten = 3.0f;

// Two decimals, as a double so the text stays short.
double Round2(float v) {
    // Widened to double before rounding. A float 0.1 passed on as a double would be written as
    // 0.10000000149 or so, while the rounded double prints as 0.1.
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

std::string HexOf(const Color& c) {
    // One '#', six digits and the closing zero fill the eight bytes exactly; the clamp in ch keeps
    // each part at two digits. Alpha is not written.
    char buf[8];
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

Json PointsJson(const std::vector<Vec2>& points) {
    // Starting from an array makes a list without points come out as [] and not as null.
    Json out = Json::array();
    for (const Vec2& p : points) {
        out.push_back({Round2(p.x), Round2(p.y)});
    }
    return out;
}

// Expects a path built under Affine::Scale(kFlatten) and divides that factor out again; a path
// from a pen with another scale would come out in the wrong size.
std::vector<std::vector<Vec2>> ContoursOf(const Path& path) {
    std::vector<std::vector<Vec2>> out;
    for (const auto& contour : path.contours()) {
        std::vector<Vec2> c;
        for (const Vec2& p : contour) {
            c.push_back(p * (1.0f / kFlatten));
        }
        out.push_back(std::move(c));
    }
    return out;
}

// front() is enough, as one polygon makes one contour. The corners come back as short runs of
// points, so the reader of the JSON needs no radii.
std::vector<Vec2> FlatRounded(const Rounded& r) {
    return ContoursOf(Path(Affine::Scale(kFlatten)).AddRoundedPolygon(r.points, r.radii)).front();
}

struct Arch {
    Vec2 centre;
    float radius;
};

// The outline with the wheel arches cut into its bottom edge (the longest level edge, along the sills).
std::vector<Vec2> CutArches(const std::vector<Vec2>& outline, std::vector<Arch> arches) {
    const size_t n = outline.size();
    size_t best = n;
    float bestLen = 0.0f;
    // The last edge wraps round to point 0, because the sill is the edge that closes CarOutline's
    // polygon.
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        const float len = std::fabs(b.x - a.x);
        // Up to 0.5 units of slope still counts as level. The roof is level too, but shorter than
        // the sill.
        if (std::fabs(b.y - a.y) < 0.5f && len > bestLen) {
            best = i;
            bestLen = len;
        }
    }
    // Without a level edge, or with an empty outline, there is nothing to cut and the points go
    // back unchanged.
    if (best == n) {
        return outline;
    }
    const Vec2 a = outline[best], b = outline[(best + 1) % n];
    const float dirX = b.x > a.x ? 1.0f : -1.0f;
    // The arcs have to be inserted in the order the edge meets them. Sorting by x times direction
    // does that: a sill running from front to rear has dirX = -1, and the front arch at 154 comes
    // before the rear one at 50.
    std::sort(arches.begin(), arches.end(),
              [dirX](const Arch& l, const Arch& r) { return l.centre.x * dirX < r.centre.x * dirX; });
    std::vector<Vec2> cut;
    for (const Arch& arch : arches) {
        const float dy = a.y - arch.centre.y;  // the edge lies below the centre (y down)
        if (std::fabs(dy) >= arch.radius) {
            continue;
        }
        // Half the width of the notch. With R = 14.5 and clearance 7, dy is 7.5 and the radius
        // 16.82, which gives dx = 15.05: the front arch opens the sill from x = 169.05 to 138.95.
        const float dx = std::sqrt(arch.radius * arch.radius - dy * dy);
        // From the side met first, over the top of the wheel (through -pi/2, up on screen), to the other.
        const float start = std::atan2(dy, -dirX * dx);
        const float end = std::atan2(dy, dirX * dx);
        float sweep = end - start;
        // The plain difference can be the short way, under the wheel. Whole turns are added or
        // taken off until the sweep has the sign that passes over the top: in the example above,
        // from 26.5 to 153.5 degrees, +127 becomes -233.
        if (dirX < 0.0f) {
            while (sweep > 0.0f)
                sweep -= 2.0f * kPi;
        } else {
            while (sweep < 0.0f)
                sweep += 2.0f * kPi;
        }
        const int steps = 18;
        for (int k = 0; k <= steps; ++k) {
            cut.push_back(arch.centre +
                          Vec2::Polar(arch.radius, start + sweep * static_cast<float>(k) / steps));
        }
    }
    // The arcs go between the two ends of the chosen edge. When it is the closing edge, best + 1
    // equals n and the last insert adds nothing.
    std::vector<Vec2> out(outline.begin(), outline.begin() + static_cast<ptrdiff_t>(best) + 1);
    out.insert(out.end(), cut.begin(), cut.end());
    out.insert(out.end(), outline.begin() + static_cast<ptrdiff_t>(best) + 1, outline.end());
    return out;
}

// Pieces of a polyline outside the arches.
std::vector<std::vector<Vec2>> OutsideArches(const std::vector<Vec2>& line, const std::vector<Arch>& arches) {
    std::vector<std::vector<Vec2>> out(1);
    for (const Vec2& p : line) {
        bool inside = false;
        for (const Arch& a : arches) {
            inside = inside || (p - a.centre).Length() < a.radius + 1.0f;
        }
        if (!inside) {
            out.back().push_back(p);
        } else if (!out.back().empty()) {
            // Opened once for a run of points inside an arch, since the new piece is still empty
            // when the next of them comes.
            out.emplace_back();
        }
    }
    // A piece needs two points to be a line; this also drops the empty one left when the polyline
    // ends inside an arch.
    std::erase_if(out, [](const std::vector<Vec2>& piece) { return piece.size() < 2; });
    return out;
}

// One extruded part: contours in drawing units, half its width in metres (0: a skin on the body's
// sides), `side` in metres puts a pair of it that far left and right of the middle.
Json Part(const char* name, const char* material, float halfWidth,
          const std::vector<std::vector<Vec2>>& contours, float side = 0.0f) {
    Json part = {{"name", name}, {"material", material}, {"halfWidth", Round2(halfWidth)}};
    // The key is left out for a part on the middle line, so its absence means a single piece.
    if (side != 0.0f) {
        part["side"] = Round2(side);
    }
    Json list = Json::array();
    for (const auto& c : contours) {
        list.push_back(PointsJson(c));
    }
    part["contours"] = list;
    return part;
}

Json WheelStyleJson(const WheelStyle& w) {
    // Indexed with SpokeKind, so the order has to follow that enum and a new kind needs a name
    // here.
    static const char* kinds[] = {"Straight", "Split", "Twisted", "Mesh",  "Dish",
                                  "Turbine",  "Star",  "Wire",    "Blade", "Rings"};
    return {{"kind", kinds[static_cast<int>(w.kind)]},
            {"spokes", w.spokes},
            {"metal", HexOf(w.metal)},
            {"metalDark", HexOf(w.metalDark)},
            {"accent", HexOf(w.accent)},
            {"neon", w.neon},
            {"caliper", w.caliper},
            {"caliperColor", HexOf(w.caliperColor)},
            {"rimRatio", Round2(w.rimRatio)},
            {"whiteWall", w.whiteWall},
            {"knobby", w.knobby},
            {"twist", Round2(w.twist)}};
}

Json Lamp(const char* kind, Vec2 c, float rx, float ry) {
    return {{"kind", kind}, {"x", Round2(c.x)}, {"y", Round2(c.y)}, {"rx", Round2(rx)}, {"ry", Round2(ry)}};
}

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Exports the shapes the icon paints, built from the same ShapeFor and PiecesFor, as parts to be
// extruded. What the icon merges into one mask stays separate here, since the parts differ in
// width and material.
void CarDesign(const VehicleRow& v, const Palette& pal, Json& out) {
    const CarShape s = ShapeFor(v);
    const CarPieces pieces = PiecesFor(s);
    // The icon's generator, drawn in the same order, so the wheel's neon ring matches it.
    Rng rng(static_cast<uint64_t>(v.id) * 104729u + 3u);
    const float R = s.wheelR;
    const std::vector<Arch> arches = {{{s.wr, kGround - R}, R * 1.16f}, {{s.wf, kGround - R}, R * 1.16f}};
    constexpr float kHalfWidth = 0.9f;  // metres

    std::vector<float> radii;
    const std::vector<Vec2> outline = CarOutline(s, radii);
    Json parts = Json::array();
    // The corners are turned into points first and the arches cut afterwards, because CutArches
    // searches finished points for the straight sill.
    parts.push_back(Part("Body", "paint", kHalfWidth, {CutArches(FlatRounded({outline, radii}), arches)}));
    if (s.scoop) {
        // back() is the scoop, as PiecesFor adds it after the fins; front() is used for the fins
        // below for the same reason.
        parts.push_back(Part("Scoop", "paint", 0.32f, {FlatRounded(pieces.shellExtras.back())}));
    }
    if (s.fins) {
        parts.push_back(
            Part("Fin", "paint", 0.05f, {FlatRounded(pieces.shellExtras.front())}, kHalfWidth * 0.8f));
    }
    if (!pieces.wing.empty()) {
        parts.push_back(Part("Spoiler", "accent", kHalfWidth * 0.96f, {FlatRounded(pieces.wing[0])}));
        parts.push_back(
            Part("WingPlate", "accent", 0.03f, {FlatRounded(pieces.wing[1])}, kHalfWidth * 0.96f));
        std::vector<std::vector<Vec2>> struts;
        for (const auto& strut : pieces.struts) {
            // A strut is a line in the pieces; pushing it 0.8 units to both sides makes a bar of
            // 1.6, the stroke width of the icon.
            const Vec2 d = (strut[1] - strut[0]).Normalized().Perp() * 0.8f;
            struts.push_back({strut[0] - d, strut[1] - d, strut[1] + d, strut[0] + d});
        }
        parts.push_back(Part("Strut", "accent", 0.03f, struts, kHalfWidth * 0.45f));
    }
    if (!pieces.window.points.empty()) {
        std::vector<Vec2> window = FlatRounded(pieces.window);
        for (Vec2& p : window) {
            // Points behind the limit are moved onto it instead of clipped, which gives the van's
            // glass a straight rear edge at x = 102. With a limit of 0 the points stay as they
            // are.
            p.x = std::max(p.x, pieces.windowFromX);
        }
        parts.push_back(Part("Window", "glass", 0.0f, {window}));
        if (!pieces.pillar.empty()) {
            parts.push_back(Part("Pillar", "paint", 0.0f, {pieces.pillar}));
        }
    }
    if (s.canopy) {
        parts.push_back(Part(
            "Canopy", "glass", kHalfWidth * 0.45f,
            ContoursOf(Path(Affine::Scale(kFlatten))
                           .AddEllipse({(s.xDeck + s.xCowl) * 0.5f + 6.0f, Y(s.beltH + 5.0f)},
                                       (s.xCowl - s.xDeck) * 0.36f, (s.roofH - s.beltH) * 0.62f, -0.05f))));
    } else if (!s.roof) {
        const Vec2 base{s.xCowl - 1.0f, Y(s.cowlH + 0.5f)};
        const Vec2 tip{s.xCowl - 12.0f, Y(s.cowlH + 11.0f)};
        parts.push_back(Part("Windscreen", "glass", kHalfWidth * 0.8f,
                             {{base, base + Vec2{-3.0f, 0.0f}, tip, tip + Vec2{2.5f, 0.0f}}}));
        parts.push_back(Part(
            "Helmet", "accent", 0.2f,
            ContoursOf(Path(Affine::Scale(kFlatten)).AddCircle({s.xDeck + 16.0f, Y(s.deckH + 8.0f)}, 5.0f)),
            kHalfWidth * 0.4f));
    }
    if (s.roofSign) {
        const float cx = (s.xRoofR + s.xRoofF) * 0.5f;
        parts.push_back(Part("RoofSign", "neon", 0.25f,
                             {Box(cx - 8.0f, Y(s.roofH + 5.5f), cx + 8.0f, Y(s.roofH - 0.5f))}));
    }
    if (s.roofLights) {
        const float cx = (s.xRoofR + s.xRoofF) * 0.5f + 4.0f;
        parts.push_back(Part("LightBar", "lamp", kHalfWidth * 0.7f,
                             {Box(cx - 11.0f, Y(s.roofH + 3.0f), cx + 11.0f, Y(s.roofH - 0.5f))}));
    }
    if (s.roofRack) {
        parts.push_back(Part("Rack", "metal", 0.03f,
                             {Box(s.xRoofR + 5.0f, Y(s.roofH + 2.7f), s.xRoofF - 5.0f, Y(s.roofH - 0.5f))},
                             kHalfWidth * 0.6f));
    }
    if (s.sideExhaust) {
        const float y = Y(s.clearance + 1.2f);
        parts.push_back(Part("Exhaust", "chrome", 0.04f,
                             {Box(s.wr + R * 1.2f, y - 1.2f, s.wf - R * 1.2f, y + 1.2f)},
                             kHalfWidth + 0.03f));
    }
    out["parts"] = parts;

    // The accent stripe along both sides (the icon's line, less the arches).
    if (s.stripe != 4) {
        const float y0 = Y((s.tailH + s.clearance) * 0.5f + 2.0f),
                    y1 = Y((s.noseH + s.clearance) * 0.5f + 1.5f);
        std::vector<Vec2> line;
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            // The icon's line with its ends 4 units in instead of 2. The wave is kept, while the
            // beat pulse comes out straight.
            line.push_back({s.xr + 4.0f + (s.xf - s.xr - 8.0f) * t,
                            y0 + (y1 - y0) * t + (s.stripe == 3 ? std::sin(t * kPi * 5.0f) * 1.6f : 0.0f)});
        }
        Json stripes = Json::array();
        // No mask clips the stripe here, so it is broken where it would cross a wheel. A sedan's
        // line comes out in three pieces: behind, between and ahead of the wheels.
        for (const auto& piece : OutsideArches(line, arches)) {
            stripes.push_back(PointsJson(piece));
        }
        out["stripes"] = stripes;
        out["stripeWidth"] = s.stripe == 1 ? 2.2 : 1.3;
    }

    WheelStyle ws = WheelStyle::ForTyre(s.wheelStyle);
    ws.neon = ws.neon || rng.Chance(0.5f);
    if (!WheelStyle::ForTyre(s.wheelStyle).neon) {
        ws.accent = pal.accent;
    }
    out["wheel"] = WheelStyleJson(ws);
    out["wheels"] = Json::array({{{"x", Round2(s.wr)}, {"y", Round2(kGround - R)}, {"r", Round2(R)}},
                                 {{"x", Round2(s.wf)}, {"y", Round2(kGround - R)}, {"r", Round2(R)}}});
    out["halfWidth"] = Round2(kHalfWidth);
    out["wheelWidth"] = 0.3;
    // Above the belt line the body narrows to topHalfWidth (of halfWidth) at the top.
    out["belt"] = Round2(Y(s.beltH));
    out["top"] = Round2(Y(s.roof ? s.roofH : s.deckH + 7.0f));
    // A share of halfWidth, not metres: a roofed body ends 0.9 * 0.74 = 0.666 metres from the
    // middle at the top, an open one 0.81.
    out["topHalfWidth"] = s.roof ? 0.74 : 0.9;
    out["lights"] =
        Json::array({Lamp("head", pieces.headLamp, 3.6f, 1.3f), Lamp("tail", pieces.tailLamp, 1.2f, 2.6f)});
}

void BikeDesign(const VehicleRow& v, const Palette& pal, Json& out) {
    // Nothing is painted on this canvas. A Pen needs one, and the scale of kFlatten is what
    // ContoursOf later divides out.
    Canvas scratch(1, 1);
    const Pen pen(scratch, Affine::Scale(kFlatten));
    const BikeParts b = BikeFor(pen, BikeKindFor(v), v, pal);
    Json parts = Json::array();
    parts.push_back(Part("Body", "paint", 0.17f, ContoursOf(b.body)));
    if (!b.dark.empty()) {
        parts.push_back(Part("Engine", "dark", 0.15f, ContoursOf(b.dark)));
    }
    if (!b.cylinders.empty()) {
        parts.push_back(Part("Cylinders", "metal", 0.12f, ContoursOf(b.cylinders)));
    }
    if (!b.seat.empty()) {
        parts.push_back(Part("Seat", "seat", 0.14f, ContoursOf(b.seat)));
    }
    if (!b.chrome.empty()) {
        parts.push_back(Part("Pipes", "chrome", 0.05f, ContoursOf(b.chrome), 0.16f));
    }
    if (!b.glass.empty()) {
        parts.push_back(Part("Screen", "glass", 0.13f, ContoursOf(b.glass)));
    }
    out["parts"] = parts;
    Json rods = Json::array();
    const bool paintedFrame = BikeKindFor(v) == BikeKind::Naked || BikeKindFor(v) == BikeKind::Scrambler;
    for (const auto& tube : b.frame) {
        rods.push_back({{"name", "Frame"},
                        {"material", paintedFrame ? "accent" : "metal"},
                        {"radius", Round2(b.frameWidth * 0.5f)},
                        {"side", 0.0},
                        {"points", PointsJson(tube)}});
    }
    // 1.7 is half of the 3.4 stroke DrawBike gives the forks, in drawing units; 0.1 sets the fork
    // off the middle line.
    for (const auto& fork : b.forks) {
        rods.push_back({{"name", "Fork"},
                        {"material", "chrome"},
                        {"radius", 1.7},
                        {"side", 0.1},
                        {"points", PointsJson(fork)}});
    }
    out["rods"] = rods;
    WheelStyle ws = b.wheel;
    ws.neon = true;
    out["wheel"] = WheelStyleJson(ws);
    out["wheels"] = Json::array({{{"x", Round2(b.rear.x)}, {"y", Round2(b.rear.y)}, {"r", Round2(b.r)}},
                                 {{"x", Round2(b.front.x)}, {"y", Round2(b.front.y)}, {"r", Round2(b.r)}}});
    out["halfWidth"] = 0.17;
    out["wheelWidth"] = 0.16;
    Vec2 seat{80.0f, Y(60.0f)};
    if (!b.seat.empty()) {
        const auto outline = ContoursOf(b.seat).front();
        // A very large y to start from, so that the first point replaces it. x is built up as the
        // average of the points, while y takes the smallest, which is the top of the seat as y
        // points down.
        seat = {0.0f, 1e9f};
        for (const Vec2& p : outline) {
            seat.x += p.x / static_cast<float>(outline.size());
            seat.y = std::min(seat.y, p.y);
        }
    }
    out["seat"] = {Round2(seat.x), Round2(seat.y)};
    out["lights"] = Json::array(
        {Lamp("head", b.headlight, b.headlightR, b.headlightR), Lamp("tail", b.taillight, 2.2f, 1.3f)});
}

}  // namespace

// x and y are scaled separately, so the 200 x 100 box fills the canvas; a canvas that is not twice
// as wide as high stretches the picture. A vehicleType other than 1 is drawn as a car.
void VehicleArt::Draw(Canvas& canvas, const VehicleRow& vehicle, const std::vector<PaintRow>& paints) {
    Pen pen(canvas, Affine::Scale(canvas.width() / 200.0f, canvas.height() / 100.0f));
    const Palette pal = PaletteFor(vehicle, paints);
    if (vehicle.vehicleType == 1) {
        DrawBike(pen, vehicle, pal);
    } else {
        DrawCar(pen, vehicle, pal);
    }
}

// A whitish version of the car for tinting, built from the icon's shape without palette, stripe,
// seams or ground shadow. vehicleType is not looked at: the row is drawn as a car in either case.
void VehicleArt::DrawSilhouette(Canvas& canvas, const VehicleRow& vehicle) {
    // The 200 x 75 box from y = 20 (above any roof) to y = 95 (below the road).
    Pen pen(canvas, Affine::Translate(0.0f, -20.0f)
                        .Then(Affine::Scale(canvas.width() / 200.0f, canvas.height() / 75.0f)));
    const CarShape s = ShapeFor(vehicle);
    const CarPieces pieces = PiecesFor(s);
    const Color white = Color::Hex(0xFFFFFF);
    const float R = s.wheelR;
    const Vec2 wheelR{s.wr, kGround - R}, wheelF{s.wf, kGround - R};
    const float archR = R * 1.16f;

    // Speed lines trailing the tail, brightest where they meet it.
    Rng rng(static_cast<uint64_t>(vehicle.id) * 31u + 5u);
    for (float y : {Y(s.tailH * 0.85f), Y(s.tailH * 0.5f), Y(s.clearance + 4.0f)}) {
        const float len = rng.Range(20.0f, 34.0f), x1 = s.xr - rng.Range(2.0f, 6.0f);
        Mask line = pen.StrokeMask({{x1 - len, y}, {x1, y}}, 1.6f);
        pen.Fill(line, pen.Linear({x1 - len, y}, {x1, y},
                                  {{0, white.WithAlpha(0.0f)}, {1, white.WithAlpha(0.8f)}}));
    }

    std::vector<float> radii;
    Path shell = pen.NewPath().AddRoundedPolygon(CarOutline(s, radii), radii);
    for (const Rounded& extra : pieces.shellExtras)
        shell.AddRoundedPolygon(extra.points, extra.radii);
    Mask body = pen.MaskOf(shell).Subtract(pen.Circle(wheelR, archR).Union(pen.Circle(wheelF, archR)));
    if (s.wing) {
        Path w = pen.NewPath();
        for (const Rounded& piece : pieces.wing)
            w.AddRoundedPolygon(piece.points, piece.radii);
        body.Union(pen.MaskOf(w));
        for (const auto& strut : pieces.struts)
            body.Union(pen.StrokeMask(strut, 1.6f));
    }
    Mask glass = pen.canvas().NewMask();
    if (s.roof && !s.canopy && !pieces.window.points.empty()) {
        glass = pen.MaskOf(pen.NewPath().AddRoundedPolygon(pieces.window.points, pieces.window.radii));
        if (pieces.windowFromX > 0.0f)
            glass.Intersect(Rect(pen, pieces.windowFromX, 0, 200, 100));
        if (!pieces.pillar.empty())
            glass.Subtract(pen.MaskOf(pen.NewPath().AddPolygon(pieces.pillar)));
    }

    pen.Glow(body, white, 5.0f, 0.55f);
    // The window is cut out of the paint and filled separately with thin white, so it stays
    // translucent.
    Mask paint = Mask(body).Subtract(glass);
    const float top = Y(s.roof ? s.roofH : s.deckH + 7.0f);
    pen.Fill(paint, pen.Linear({0, top}, {0, Y(s.clearance)},
                               {{0, white}, {0.55f, Color::Hex(0xF0F3FA)}, {1, Color::Hex(0xB4BED2)}}));
    // Shoulder line and sill in shade, so the side reads as a form and not a cut-out.
    Mask sill = Mask(paint).Intersect(Rect(pen, 0, Y(s.clearance + 5.0f), 200, 100));
    pen.Fill(sill, Color::Hex(0x000000), Blend::Normal, 0.3f);
    Mask shoulder =
        pen.StrokeMask({{s.xr + 3.0f, Y(s.tailH) + 3.0f}, {s.xHood - 2.0f, Y(s.noseH + 2.0f) + 3.0f}}, 0.7f);
    shoulder.Intersect(paint);
    pen.Fill(shoulder, Color::Hex(0x8E9AB2), Blend::Normal, 0.7f);
    pen.Fill(glass, pen.Linear({0, Y(s.roofH)}, {0, Y(s.beltH)},
                               {{0, white.WithAlpha(0.55f)}, {1, white.WithAlpha(0.25f)}}));

    // Wheels: dark tyres with light rims, which the tint turns into the body's colour.
    for (Vec2 c : {wheelR, wheelF}) {
        pen.Fill(pen.Circle(c, R), Color::Hex(0x14161E));
        pen.Fill(pen.MaskOf(pen.NewPath().AddRing(c, R * 0.7f, R * 0.56f)), Color::Hex(0xE6EBF5));
        for (int i = 0; i < 5; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 5.0f - kPi / 2;
            // From 0.18 R to 0.6 R, a little into the hub of 0.2 R and the ring that starts at
            // 0.56 R, so no gaps show.
            pen.Stroke({c + Vec2::Polar(R * 0.18f, a), c + Vec2::Polar(R * 0.6f, a)}, R * 0.12f,
                       Color::Hex(0xC8D0E0));
        }
        pen.Fill(pen.Circle(c, R * 0.2f), white);
    }

    // Head lamp and its beam.
    const Vec2 hc = pieces.headLamp;
    const float reach = std::min(199.0f - hc.x, 8.0f);
    Mask beam =
        pen.MaskOf(pen.NewPath().AddPolygon({hc, {hc.x + reach, hc.y - 4.0f}, {hc.x + reach, hc.y + 6.0f}}));
    pen.Fill(beam.Blurred(pen.Len(1.5f)),
             pen.Linear(hc, {hc.x + reach, hc.y}, {{0, white.WithAlpha(0.7f)}, {1, white.WithAlpha(0.0f)}}),
             Blend::Add, 0.5f);
    Light(pen, hc, 3.2f, 1.2f, pieces.headAngle, white, white, 1.5f);
}

// Writes the entries common to both sorts of vehicle and lets BikeDesign or CarDesign add the
// rest; belt and top come with cars, rods and seat with motorbikes. ordered_json keeps keys in the
// order they are added.
Json VehicleArt::Design(const VehicleRow& vehicle, const std::vector<PaintRow>& paints) {
    static const char* carKinds[] = {"Sedan",  "Coupe", "Hatch", "Roadster", "Wagon", "Pickup", "Van",
                                     "Muscle", "Super", "Gt",    "Rally",    "Cab",   "Proto"};
    static const char* bikeKinds[] = {"Scooter", "Scrambler", "Sport", "Cruiser", "Naked", "Tourer"};
    const bool moto = vehicle.vehicleType == 1;
    const Palette pal = PaletteFor(vehicle, paints);
    // The unit turns drawing lengths into metres: a sedan from x = 14 to 188 is 174 * 0.024 = 4.18
    // metres long, and a Sport wheelbase of 98 gives 98 * 0.0155 = 1.52.
    Json out = {{"id", vehicle.id},
                {"moto", moto},
                {"kind", moto ? bikeKinds[static_cast<int>(BikeKindFor(vehicle))]
                              : carKinds[static_cast<int>(CarKindFor(vehicle))]},
                // Metres per drawing unit: a car is about 4.2 m long, a motorbike's wheelbase 1.5 m.
                {"unit", moto ? 0.0155 : 0.024},
                {"ground", Round2(kGround)},
                {"body", HexOf(pal.body)},
                {"accent", HexOf(pal.accent)},
                {"neon", HexOf(pal.neon)}};
    if (moto) {
        BikeDesign(vehicle, pal, out);
    } else {
        CarDesign(vehicle, pal, out);
    }
    return out;
}

// Starts from the same ForTyre style as TyreArt, so the exported rim and the tyre icon belong
// together by id.
Json VehicleArt::TyreDesign(int id) {
    return WheelStyleJson(WheelStyle::ForTyre(id));
}

}  // namespace IconGen
