#include "HudArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "Pen.h"

namespace IconGen {

namespace {

// Drawn in a 100 x 100 box, centre (50, 50).
using Drawing = std::function<void(Pen&)>;

const Color kWhite = Color::Hex(0xFFFFFF);

std::vector<Vec2> Polygon(Vec2 c, float r, int sides, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i)
        pts.push_back(c +
                      Vec2::Polar(r, rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides)));
    return pts;
}

// A rounded pentagon, point up: white at the top shading to a light grey, with a bright rim, so the
// boost meter's fill and back read as a solid gem when tinted.
void DrawChargePentagon(Pen& pen) {
    const std::vector<Vec2> outer = Polygon({50, 53}, 47, 5, -kPi / 2);
    Mask shape = pen.MaskOf(pen.NewPath().AddRoundedPolygon(outer, 8.0f));
    pen.Fill(shape, pen.Linear({0, 6}, {0, 98}, {{0, kWhite}, {1, Color::Hex(0xB8C4D8)}}));
    const std::vector<Vec2> inner = Polygon({50, 53}, 39, 5, -kPi / 2);
    Mask face = pen.MaskOf(pen.NewPath().AddRoundedPolygon(inner, 6.0f));
    pen.Fill(face, pen.Linear({0, 14}, {0, 92}, {{0, Color::Hex(0xE8EEF8)}, {1, Color::Hex(0xFFFFFF)}}));
    Mask gloss = pen.MaskOf(pen.NewPath().AddEllipse({50, 30}, 30, 14));
    gloss.Intersect(face);
    pen.Fill(gloss, kWhite.WithAlpha(0.5f));
}

// A pointing hand, index finger up, as on a touch tutorial: white with a soft dark edge so it reads
// over the bright road.
void DrawHand(Pen& pen) {
    Path hand = pen.NewPath();
    hand.AddRoundedRect(38, 8, 16, 52, 8);    // index finger
    hand.AddRoundedRect(52, 36, 14, 30, 7);   // middle
    hand.AddRoundedRect(64, 40, 13, 28, 6);   // ring
    hand.AddRoundedRect(75, 45, 11, 24, 5);   // little
    hand.AddRoundedRect(36, 50, 50, 40, 14);  // palm
    Mask m = pen.MaskOf(hand);
    Path thumb = pen.NewPath();
    thumb.AddEllipse({30, 62}, 9, 19, -0.7f);
    m.Union(pen.MaskOf(thumb));
    pen.Shadow(m, 4.0f, {2, 3}, 0.55f);
    pen.Fill(m.Blurred(pen.Len(2.5f)), Color::Hex(0x1A1F3A), Blend::Normal, 0.9f);
    pen.Fill(m, pen.Linear({0, 8}, {0, 92}, {{0, kWhite}, {1, Color::Hex(0xDCE3F0)}}));
    // Knuckle creases and the nail of the pointing finger.
    for (float x : {59.0f, 70.5f, 80.5f})
        pen.Stroke({{x, 58}, {x, 64}}, 1.6f, Color::Hex(0xAEB8CC));
    pen.Fill(pen.MaskOf(pen.NewPath().AddRoundedRect(41, 11, 10, 10, 5)), Color::Hex(0xEEF2FA));
    // A touch ring above the fingertip.
    pen.Stroke(Pen::Arc({46, 9}, 8, 0, 2 * kPi), 2.0f, kWhite.WithAlpha(0.8f), true);
}

// A sunburst behind a reward: 18 soft wedges fading out towards the rim.
void DrawRays(Pen& pen) {
    const Vec2 c{50, 50};
    Mask rays = pen.canvas().NewMask();
    const int count = 18;
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const float w = kPi / static_cast<float>(count) * 0.55f;
        Path wedge = pen.NewPath();
        wedge.MoveTo(c).LineTo(c + Vec2::Polar(60, a - w)).LineTo(c + Vec2::Polar(60, a + w)).Close();
        rays.Union(pen.MaskOf(wedge));
    }
    pen.Fill(rays.Blurred(pen.Len(0.8f)),
             pen.Radial(c, 52, {{0, kWhite}, {0.35f, kWhite.WithAlpha(0.85f)}, {1, kWhite.WithAlpha(0.0f)}}));
    pen.Fill(pen.Circle(c, 30), pen.Radial(c, 30, {{0, kWhite.WithAlpha(0.7f)}, {1, kWhite.WithAlpha(0.0f)}}),
             Blend::Add);
}

// A record: dark vinyl with grooves and a sheen, a neon label and a spindle hole.
void DrawDisc(Pen& pen) {
    const Vec2 c{50, 50};
    Mask disc = pen.Circle(c, 47);
    pen.Shadow(disc, 3.0f, {0, 2}, 0.5f);
    pen.Fill(disc, pen.Radial(
                       c, 47,
                       {{0, Color::Hex(0x2A2E45)}, {0.7f, Color::Hex(0x14162A)}, {1, Color::Hex(0x080A16)}}));
    for (float r = 20; r < 46; r += 2.6f)
        pen.Stroke(Pen::Arc(c, r, 0, 2 * kPi, 72), 0.5f, kWhite.WithAlpha(0.07f), true);
    // Two sheen wedges, opposite each other.
    for (float a : {-0.9f, kPi - 0.9f}) {
        Path sheen = pen.NewPath();
        sheen.MoveTo(c).LineTo(c + Vec2::Polar(48, a)).LineTo(c + Vec2::Polar(48, a + 0.45f)).Close();
        Mask s = pen.MaskOf(sheen);
        s.Intersect(disc);
        pen.Fill(s.Blurred(pen.Len(2.0f)), kWhite.WithAlpha(0.16f), Blend::Add);
    }
    Mask label = pen.Circle(c, 17);
    pen.Fill(label,
             pen.Conic(c, 0.0f,
                       {{0, Color::Hex(0xFF3DA6)}, {0.5f, Color::Hex(0x33E1FF)}, {1, Color::Hex(0xFF3DA6)}}));
    pen.Glow(pen.Circle(c, 17), Color::Hex(0x33E1FF), 3.0f, 0.35f);
    pen.Stroke(Pen::Arc(c, 12, 0, 2 * kPi), 1.0f, kWhite.WithAlpha(0.6f), true);
    Mask hole = pen.Circle(c, 3);
    pen.Fill(hole, Color::Hex(0x080A16));
}

// The home turntable's top, seen from above: a dark platter with a strobe ring of beat dots, two neon
// rings, light spokes between them and a hub; full bleed, the disc's top face maps the texture's
// inscribed circle.
void DrawTurntable(Pen& pen) {
    const Vec2 c{50, 50};
    Mask disc = pen.Circle(c, 50);
    pen.Fill(disc, pen.Radial(c, 50,
                              {{0, Color::Hex(0x1E2140)},
                               {0.55f, Color::Hex(0x151730)},
                               {0.9f, Color::Hex(0x0E1024)},
                               {1, Color::Hex(0x090A18)}}));
    // Fine grooves and a brushed sheen.
    for (float r = 8; r < 47; r += 1.6f)
        pen.Stroke(Pen::Arc(c, r, 0, 2 * kPi, 96), 0.25f, kWhite.WithAlpha(0.045f), true);
    for (float a : {-0.7f, kPi - 0.7f}) {
        Path sheen = pen.NewPath();
        sheen.MoveTo(c).LineTo(c + Vec2::Polar(52, a)).LineTo(c + Vec2::Polar(52, a + 0.6f)).Close();
        Mask s = pen.MaskOf(sheen);
        s.Intersect(disc);
        pen.Fill(s.Blurred(pen.Len(3.0f)), kWhite.WithAlpha(0.07f), Blend::Add);
    }
    // Strobe ring: a dot per beat, every fourth one bigger and magenta.
    for (int i = 0; i < 64; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 64.0f;
        const bool bar = i % 4 == 0;
        const Color col = bar ? Color::Hex(0xFF3DA6) : Color::Hex(0x33E1FF);
        Mask dot = pen.Circle(c + Vec2::Polar(45.5f, a), bar ? 1.3f : 0.8f);
        pen.Glow(dot, col, 1.5f, 0.8f);
        pen.Fill(dot, col.Lighter(0.3f));
    }
    // Neon rings.
    for (const auto& [r, col, w] :
         {std::tuple{42.0f, Color::Hex(0x33E1FF), 0.9f}, std::tuple{27.0f, Color::Hex(0xFF3DA6), 0.7f},
          std::tuple{12.0f, Color::Hex(0x33E1FF), 0.6f}}) {
        Mask ring = pen.MaskOf(pen.NewPath().AddRing(c, r + w, r - w));
        pen.Glow(ring, col, 2.5f, 0.9f);
        pen.Fill(ring, col.Lighter(0.35f));
    }
    // Light spokes between the rings, like an equaliser seen from above.
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 24.0f + 0.065f;
        const float len = 5.0f + 8.0f * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 1.7f));
        Mask bar = pen.StrokeMask({c + Vec2::Polar(29.5f, a), c + Vec2::Polar(29.5f + len, a)}, 1.4f);
        pen.Fill(bar,
                 pen.Linear(c + Vec2::Polar(29.5f, a), c + Vec2::Polar(42.0f, a),
                            {{0, Color::Hex(0xFF3DA6).WithAlpha(0.85f)},
                             {1, Color::Hex(0x33E1FF).WithAlpha(0.85f)}}),
                 Blend::Add, 0.8f);
    }
    // Hub.
    Mask hub = pen.Circle(c, 9.5f);
    pen.Fill(hub,
             pen.Conic(c, 0.0f,
                       {{0, Color::Hex(0xFF3DA6)}, {0.5f, Color::Hex(0x33E1FF)}, {1, Color::Hex(0xFF3DA6)}}));
    pen.Fill(pen.Circle(c, 6.5f), Color::Hex(0x0E1024));
    pen.Stroke(Pen::Arc(c, 4.0f, 0, 2 * kPi), 0.8f, kWhite.WithAlpha(0.7f), true);
}

// The crash flash: clear in the middle, deepening to the edges (the layout tints and fades it).
void DrawDarkField(Pen& pen) {
    Mask all = pen.MaskOf(pen.NewPath().AddRoundedRect(-6, -6, 112, 112, 0));
    pen.Fill(all, pen.RadialXY({50, 50}, 72, 72,
                               {{0, kWhite.WithAlpha(0.0f)},
                                {0.45f, kWhite.WithAlpha(0.05f)},
                                {0.75f, kWhite.WithAlpha(0.55f)},
                                {1, kWhite}}));
}

// A spark of light (a pickup flying to the boost meter, the drag hint's touch): a soft halo, a thin
// four-point flare and a hot core, white for the layout to tint, faded to nothing inside its square.
void DrawSpark(Pen& pen) {
    const Vec2 c{50, 50};
    pen.Fill(pen.Circle(c, 50), pen.Radial(c, 50,
                                           {{0, kWhite.WithAlpha(0.8f)},
                                            {0.25f, kWhite.WithAlpha(0.45f)},
                                            {0.6f, kWhite.WithAlpha(0.12f)},
                                            {1, kWhite.WithAlpha(0.0f)}}));
    Mask flare = pen.MaskOf(pen.NewPath().AddStar(c, 48, 5, 4, 0.0f));
    pen.Fill(flare.Blurred(pen.Len(1.2f)), pen.Radial(c, 48, {{0, kWhite}, {1, kWhite.WithAlpha(0.0f)}}),
             Blend::Add);
    pen.Fill(pen.Circle(c, 13).Blurred(pen.Len(3.0f)), kWhite);
}

const std::map<std::string, Drawing>& Drawings() {
    static const std::map<std::string, Drawing> drawings = {
        {"ChargePentagon", DrawChargePentagon},
        {"Hand", DrawHand},
        {"Rays", DrawRays},
        {"Disc", DrawDisc},
        {"DarkField", DrawDarkField},
        {"Turntable", DrawTurntable},
        {"Spark", DrawSpark},
    };
    return drawings;
}

}  // namespace

const std::vector<std::string>& HudArt::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, drawing] : Drawings())
            n.push_back(name);
        return n;
    }();
    return names;
}

bool HudArt::Has(const std::string& name) {
    return Drawings().count(name) > 0;
}

void HudArt::Draw(Canvas& canvas, const std::string& name) {
    auto it = Drawings().find(name);
    if (it == Drawings().end())
        return;
    // Full bleed for the vignette; a margin for shadows elsewhere.
    const bool bleed = name == "DarkField" || name == "Turntable" || name == "Spark";
    const float s = canvas.width() / 100.0f * (bleed ? 1.0f : 0.92f);
    const float m = bleed ? 0.0f : canvas.width() * 0.04f;
    Pen pen(canvas, Affine::Scale(s).Then(Affine::Translate(m, m)));
    it->second(pen);
}

}  // namespace IconGen
