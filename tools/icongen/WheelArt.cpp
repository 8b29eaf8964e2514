/*
 * Paints a wheel from a style, which can be looked up by tyre id. Drawing goes from back to front:
 * rubber, barrel and brake, spokes, rim lip, hub, then the neon ring, so the lip and the hub hide
 * the ends of the spokes. The spoke pattern is gathered into one path and turned into one mask,
 * which the shadow, the metal fill and the edge light then share. Sizes are fractions of the tyre
 * or rim radius, so a wheel keeps its proportions at any size. Nothing is remembered between
 * calls.
 */
#include "WheelArt.h"

#include <algorithm>
#include <cmath>

namespace IconGen {

namespace {

// The two ends of the metal gradients. Draw runs them from upper left to lower right, so light is
// the side facing the light.
struct Metal {
    Color light, dark;
};

Metal Chrome() {
    return {Color::Hex(0xF1F4F8), Color::Hex(0x5C6472)};
}
Metal Gunmetal() {
    return {Color::Hex(0x8A909C), Color::Hex(0x262A32)};
}
Metal Black() {
    return {Color::Hex(0x4A4E5A), Color::Hex(0x111318)};
}
Metal Gold() {
    return {Color::Hex(0xFFE48A), Color::Hex(0x8C6414)};
}
Metal White() {
    return {Color::Hex(0xFFFFFF), Color::Hex(0x9EA4B0)};
}
Metal Bronze() {
    return {Color::Hex(0xE8B27A), Color::Hex(0x6E3E18)};
}

// Sets the fields every look needs and leaves the rest at the defaults of WheelStyle: no neon, no
// caliper, no twist, rim ratio 0.68. ForTyre switches extras on afterwards, so they must be set
// after this call, which replaces the whole style.
WheelStyle Make(SpokeKind kind, int spokes, Metal m, uint32_t accent) {
    WheelStyle s;
    s.kind = kind;
    s.spokes = spokes;
    s.metal = m.light;
    s.metalDark = m.dark;
    s.accent = Color::Hex(accent);
    return s;
}

// A tapered spoke from radius r0 (half width w0) to r1 (half width w1) along angle a, bent by twist.
std::vector<Vec2> SpokeOutline(Vec2 c, float r0, float r1, float w0, float w1, float a, float twist) {
    // A straight spoke needs just its two ends, giving 4 points. A bent one is cut into 12 steps,
    // giving 13 points a side and 26 in all.
    const int n = twist == 0.0f ? 1 : 12;
    std::vector<Vec2> left, right;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float r = r0 + (r1 - r0) * t;
        // The square makes the spoke leave the hub straight and bend more towards the rim. With a
        // twist of 0.55 it has turned 0.1375 radians halfway out and the full 0.55 at r1.
        const float ang = a + twist * t * t;
        const float w = w0 + (w1 - w0) * t;
        const Vec2 dir = Vec2::Polar(1.0f, ang);
        const Vec2 side = dir.Perp();
        left.push_back(c + dir * r + side * w);
        right.push_back(c + dir * r - side * w);
    }
    std::vector<Vec2> out = left;
    // The second side is walked back from rim to hub, so the outline runs round the spoke in one
    // loop instead of crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        out.push_back(*it);
    }
    return out;
}

}  // namespace

WheelStyle WheelStyle::ForTyre(int id) {
    WheelStyle s;
    // In C++ the remainder of a negative id is negative, so 16 is added before the second
    // remainder. Id 17 gives look 1, and id -1 gives -1, then 15.
    switch (((id % 16) + 16) % 16) {
        case 0:
            s = Make(SpokeKind::Straight, 5, Chrome(), 0x9FA8B8);
            break;
        case 1:
            s = Make(SpokeKind::Split, 5, Gunmetal(), 0xFF1744);
            // The caliper keeps its default colour, 0xFF1744, which is also this look's accent.
            s.caliper = true;
            break;
        case 2:
            s = Make(SpokeKind::Twisted, 6, Black(), 0x00E5FF);
            s.neon = true;
            s.twist = 0.55f;
            break;
        case 3:
            s = Make(SpokeKind::Mesh, 8, Gold(), 0xFFD400);
            break;
        case 4:
            s = Make(SpokeKind::Dish, 5, White(), 0xFF2D95);
            s.neon = true;
            break;
        case 5:
            s = Make(SpokeKind::Turbine, 14, Chrome(), 0x2979FF);
            s.neon = true;
            s.twist = 0.7f;
            break;
        case 6:
            s = Make(SpokeKind::Star, 5, Black(), 0x39FF14);
            s.neon = true;
            break;
        case 7:
            s = Make(SpokeKind::Wire, 28, Chrome(), 0xE0E0E0);
            s.whiteWall = true;
            break;
        case 8:
            s = Make(SpokeKind::Blade, 3, {Color::Hex(0xFFB060), Color::Hex(0xB03A00)}, 0xFF6A00);
            s.neon = true;
            s.twist = 0.9f;
            break;
        case 9:
            s = Make(SpokeKind::Straight, 10, Bronze(), 0xFFAB00);
            s.caliper = true;
            s.caliperColor = Color::Hex(0xFFD400);
            break;
        case 10:
            s = Make(SpokeKind::Rings, 3, {Color::Hex(0xD9B8FF), Color::Hex(0x4B1F8A)}, 0xB388FF);
            s.neon = true;
            break;
        case 11:
            s = Make(SpokeKind::Straight, 6, Black(), 0xFFD400);
            s.knobby = true;
            // A smaller rim leaves a taller sidewall: 38% of the radius is rubber here, against
            // 32% at the default ratio.
            s.rimRatio = 0.62f;
            break;
        case 12:
            s = Make(SpokeKind::Twisted, 10, Chrome(), 0xD500F9);
            s.neon = true;
            s.twist = 0.8f;
            break;
        case 13:
            s = Make(SpokeKind::Mesh, 10, Black(), 0x1DE9B6);
            s.caliper = true;
            s.caliperColor = Color::Hex(0x1DE9B6);
            break;
        case 14:
            s = Make(SpokeKind::Turbine, 18, Gold(), 0xFFD400);
            s.neon = true;
            // A negative twist bends the blades the other way round from look 5.
            s.twist = -0.8f;
            break;
        // Remainder 15 is the one value that gets here. The label also guarantees that every path
        // through the switch sets a style.
        default:
            s = Make(SpokeKind::Star, 7, Chrome(), 0xFFFFFF);
            s.neon = true;
            s.rainbow = true;
            break;
    }
    return s;
}

// The order of the steps is the stacking order, so moving one changes what covers what. spin turns
// the tread, spokes and lug nuts; the sheen, caliper and metal gradients ignore it, so the light
// and the brake stay put while the wheel turns.
void WheelArt::Draw(Pen& pen, Vec2 c, float r, const WheelStyle& st, float spin, float detail) {
    const Color rubberOuter = Color::Hex(0x0E0E13), rubberInner = Color::Hex(0x2C2C36);
    const float rim = r * st.rimRatio;

    // Tyre.
    Mask tyre = pen.Circle(c, r);
    // Each block spans 0.55 of its 20 degree share, about 11 degrees, leaving a gap of 9. Blocks
    // start at 0.9 r, inside the tyre circle, so the union has no seam. They end at 1.07 r, so a
    // knobby wheel reaches past the radius it was given.
    if (st.knobby) {
        const int blocks = 18;
        Path knobs = pen.NewPath();
        for (int i = 0; i < blocks; ++i) {
            const float a = spin + 2.0f * kPi * i / blocks;
            const float half = kPi / blocks * 0.55f;
            knobs.AddRoundedPolygon(
                {c + Vec2::Polar(r * 0.9f, a - half), c + Vec2::Polar(r * 1.07f, a - half * 0.8f),
                 c + Vec2::Polar(r * 1.07f, a + half * 0.8f), c + Vec2::Polar(r * 0.9f, a + half)},
                r * 0.03f);
        }
        tyre.Union(pen.MaskOf(knobs));
    }
    // The gradient is measured over r, so a stop at rimRatio falls exactly on the rim's edge. The
    // stops stay in rising order as long as rimRatio is below 0.9.
    pen.Fill(
        tyre,
        pen.Radial(c, r, {{st.rimRatio, rubberInner}, {0.9f, Color::Hex(0x1A1A22)}, {1.0f, rubberOuter}}));
    // Tread grooves around the edge.
    if (detail > 0.3f && !st.knobby) {
        const int grooves = 32;
        for (int i = 0; i < grooves; ++i) {
            // The half step puts grooves at odd multiples of 1/64 turn from spin. The far end is
            // 0.04 radians further on, which slants each groove a little.
            const float a = spin + 2.0f * kPi * (i + 0.5f) / grooves;
            pen.Stroke({c + Vec2::Polar(r * 0.9f, a), c + Vec2::Polar(r * 0.995f, a + 0.04f)}, r * 0.035f,
                       Color::Hex(0x050508), false, Blend::Normal, 0.8f);
        }
    }
    // Sidewall sheen, upper left.
    pen.Stroke(Pen::Arc(c, r * 0.86f, kPi * 1.05f, kPi * 1.45f, 24), r * 0.05f, Color{1, 1, 1, 1}, false,
               Blend::Normal, 0.10f);
    if (st.whiteWall) {
        // At the default rim ratio this band runs from 0.75 r to 0.84 r, so a dark strip of rubber
        // remains between it and the rim.
        pen.Fill(pen.NewPath().AddRing(c, rim + r * 0.16f, rim + r * 0.07f),
                 pen.Linear(c + Vec2{-r, -r}, c + Vec2{r, r},
                            {{0, Color::Hex(0xFFFFFF)}, {1, Color::Hex(0xB8BCC6)}}));
    }

    // Barrel, brake disc and caliper behind the spokes.
    pen.Fill(pen.Circle(c, rim), pen.Radial(c, rim, {{0, Color::Hex(0x1C1D24)}, {1, Color::Hex(0x07070A)}}));
    // The first and last stops are the same grey, so the sweep closes without a visible seam.
    pen.Fill(pen.NewPath().AddRing(c, rim * 0.86f, rim * 0.3f), pen.Conic(c, 0.3f,
                                                                          {{0, Color::Hex(0x4A4D56)},
                                                                           {0.25f, Color::Hex(0x2C2E35)},
                                                                           {0.5f, Color::Hex(0x55585F)},
                                                                           {0.75f, Color::Hex(0x2A2C32)},
                                                                           {1, Color::Hex(0x4A4D56)}}));
    if (st.caliper) {
        Path cal = pen.NewPath();
        std::vector<Vec2> pts;
        // The outer arc is walked forwards and the inner arc backwards to make one closed shape.
        // Angles run from -0.95 to -0.05 radians, which is the upper right, as -kPi / 2 points up.
        for (int i = 0; i <= 10; ++i) {
            pts.push_back(c + Vec2::Polar(rim * 0.9f, -0.95f + 0.9f * i / 10.0f));
        }
        for (int i = 10; i >= 0; --i) {
            pts.push_back(c + Vec2::Polar(rim * 0.6f, -0.95f + 0.9f * i / 10.0f));
        }
        cal.AddRoundedPolygon(pts, rim * 0.06f);
        pen.Fill(cal, pen.Linear(c + Vec2{0, -rim}, c + Vec2{0, 0},
                                 {{0, st.caliperColor.Lighter(0.35f)}, {1, st.caliperColor.Darker(0.3f)}}));
    }

    // Spokes.
    const Paint metal = pen.Linear(c + Vec2{-rim, -rim}, c + Vec2{rim, rim},
                                   {{0.0f, st.metal},
                                    {0.45f, st.metal.Lerp(st.metalDark, 0.35f)},
                                    {0.55f, st.metalDark.Lerp(st.metal, 0.2f)},
                                    {1.0f, st.metalDark}});
    // The angles below divide by n, and spokes is a plain field that could hold 0 or less. This
    // keeps at least one spoke.
    const int n = std::max(1, st.spokes);
    // Most patterns start their spokes a little inside this radius, and the hub disc painted later
    // covers the joints.
    const float hub = rim * 0.24f;
    Path sp = pen.NewPath();
    switch (st.kind) {
        case SpokeKind::Straight: {
            // More spokes make thinner ones: 5 give 0.11 of the rim radius and 10 give 0.055. The
            // clamp stops a single spoke from becoming a slab and a large count from fading to
            // hairlines.
            const float w0 = rim * std::clamp(0.55f / n, 0.05f, 0.12f), w1 = w0 * 0.7f;
            for (int i = 0; i < n; ++i) {
                sp.AddRoundedPolygon(
                    SpokeOutline(c, hub * 0.8f, rim * 0.94f, w0, w1, spin + 2 * kPi * i / n - kPi / 2, 0),
                    rim * 0.02f);
            }
            break;
        }
        case SpokeKind::Split: {
            const float w = rim * 0.055f;
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * i / n - kPi / 2;
                // The stem runs to 0.5 of the rim and the two prongs begin at 0.45, so they
                // overlap and the fork shows no gap. Each prong ends 0.22 radians to its side of
                // the stem.
                sp.AddPolygon(SpokeOutline(c, hub * 0.8f, rim * 0.5f, w * 1.6f, w * 1.3f, a, 0));
                for (float side : {-1.0f, 1.0f}) {
                    const Vec2 from = c + Vec2::Polar(rim * 0.45f, a);
                    const Vec2 to = c + Vec2::Polar(rim * 0.94f, a + side * 0.22f);
                    const Vec2 d = (to - from).Normalized().Perp() * w;
                    sp.AddPolygon({from + d, to + d * 0.8f, to - d * 0.8f, from - d});
                }
            }
            break;
        }
        case SpokeKind::Twisted:
        case SpokeKind::Turbine: {
            const bool turbine = st.kind == SpokeKind::Turbine;
            // A twisted spoke narrows towards the rim, from 0.085 to 0.05, while a turbine blade
            // widens from 0.035 to 0.05. The narrow root leaves room at the hub for many blades.
            const float w0 = turbine ? rim * 0.035f : rim * 0.085f, w1 = turbine ? rim * 0.05f : rim * 0.05f;
            for (int i = 0; i < n; ++i) {
                sp.AddPolygon(SpokeOutline(c, hub * 0.8f, rim * 0.95f, w0, w1,
                                           spin + 2 * kPi * i / n - kPi / 2, st.twist));
            }
            break;
        }
        case SpokeKind::Mesh: {
            const float w = rim * 0.04f;
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * i / n - kPi / 2;
                for (float side : {-1.0f, 1.0f}) {
                    const Vec2 from = c + Vec2::Polar(hub * 0.9f, a);
                    // Each arm ends half a spacing to the side, so neighbouring arms meet at the
                    // rim. With 8 spokes the spacing is 45 degrees: one arm ends at 22.5, as does
                    // the next spoke's arm at 45 - 22.5.
                    const Vec2 to = c + Vec2::Polar(rim * 0.95f, a + side * (kPi / n));
                    const Vec2 d = (to - from).Normalized().Perp() * w;
                    sp.AddPolygon({from + d, to + d, to - d, from - d});
                }
            }
            sp.AddRing(c, rim * 0.6f, rim * 0.54f);
            break;
        }
        case SpokeKind::Dish: {
            // This pattern works the other way round: a full disc with holes taken out. The half
            // step places the holes between the spoke positions, and they stay between 0.38 and
            // 0.82 of the rim radius, clear of the hub and the lip.
            sp.AddCircle(c, rim * 0.95f);
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * (i + 0.5f) / n - kPi / 2;
                const Vec2 hc = c + Vec2::Polar(rim * 0.6f, a);
                sp.AddEllipse(hc, rim * 0.22f, rim * 0.15f, a, true);
            }
            break;
        }
        case SpokeKind::Star: {
            sp.AddStar(c, rim * 0.95f, rim * 0.42f, n, spin, rim * 0.05f);
            // Windows cut into each arm.
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * i / n - kPi / 2;
                // The window starts at the star's inner radius and narrows from 0.07 to 0.02,
                // following the arm as it tapers to its point.
                sp.AddPolygon(SpokeOutline(c, rim * 0.42f, rim * 0.78f, rim * 0.07f, rim * 0.02f, a, 0),
                              true);
            }
            break;
        }
        case SpokeKind::Wire: {
            const float w = rim * 0.018f;
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * i / n;
                // Even spokes lean forwards and odd ones backwards by 0.5 radians, so neighbours
                // cross. An even count keeps the alternation unbroken where the last spoke meets
                // the first.
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                const Vec2 from = c + Vec2::Polar(hub * 0.9f, a);
                const Vec2 to = c + Vec2::Polar(rim * 0.95f, a + side * 0.5f);
                const Vec2 d = (to - from).Normalized().Perp() * w;
                sp.AddPolygon({from + d, to + d, to - d, from - d});
            }
            break;
        }
        case SpokeKind::Blade: {
            for (int i = 0; i < n; ++i) {
                const float a = spin + 2 * kPi * i / n - kPi / 2;
                std::vector<Vec2> pts;
                const int k = 14;
                // One edge is walked outwards and the other back in. The second edge trails by
                // 0.55 radians at the hub and 1.05 at the rim, so the blade fans out. Three blades
                // sit 2.09 radians apart, leaving about half of the rim open.
                for (int j = 0; j <= k; ++j) {
                    const float t = static_cast<float>(j) / k;
                    pts.push_back(c + Vec2::Polar(hub + (rim * 0.95f - hub) * t, a + st.twist * t * t));
                }
                for (int j = k; j >= 0; --j) {
                    const float t = static_cast<float>(j) / k;
                    pts.push_back(c + Vec2::Polar(hub + (rim * 0.95f - hub) * t,
                                                  a + st.twist * t * t + 0.55f + 0.5f * t));
                }
                sp.AddRoundedPolygon(pts, rim * 0.03f);
            }
            break;
        }
        case SpokeKind::Rings: {
            sp.AddRing(c, rim * 0.78f, rim * 0.7f);
            sp.AddRing(c, rim * 0.5f, rim * 0.43f);
            for (int i = 0; i < n; ++i) {
                sp.AddPolygon(SpokeOutline(c, hub * 0.8f, rim * 0.95f, rim * 0.05f, rim * 0.04f,
                                           spin + 2 * kPi * i / n - kPi / 2, 0));
            }
            break;
        }
    }
    // Rasterising the pattern once lets the steps below reuse the same coverage, so their edges
    // line up.
    Mask spokes = pen.MaskOf(sp);
    // Depth: a dark offset copy under the spokes.
    pen.Shadow(spokes, rim * 0.05f, {rim * 0.03f, rim * 0.05f}, 0.7f);
    pen.Fill(spokes, metal);
    if (st.kind == SpokeKind::Rings) {
        pen.Fill(spokes, st.accent, Blend::Normal, 0.45f);
    }
    // A bright edge on the lit side of every spoke.
    pen.Fill(Mask(spokes).Subtract(spokes.Shifted(static_cast<int>(std::lround(pen.Len(rim * 0.025f))),
                                                  static_cast<int>(std::lround(pen.Len(rim * 0.03f))))),
             Color{1, 1, 1, 1}, Blend::Normal, 0.35f);

    // Rim lip with a metal sheen.
    pen.Fill(pen.NewPath().AddRing(c, rim, rim * 0.9f), pen.Conic(c, -kPi * 0.75f,
                                                                  {{0.0f, st.metal},
                                                                   {0.2f, st.metalDark},
                                                                   {0.45f, st.metal.Lerp(st.metalDark, 0.3f)},
                                                                   {0.6f, st.metalDark},
                                                                   {0.85f, st.metal},
                                                                   {1.0f, st.metal}}));
    if (st.kind == SpokeKind::Dish) {
        pen.Fill(pen.NewPath().AddRing(c, rim * 0.9f, rim * 0.84f), st.accent);
    }

    // Hub, lug nuts and centre cap.
    pen.Fill(pen.Circle(c, hub),
             pen.Linear(c + Vec2{-hub, -hub}, c + Vec2{hub, hub}, {{0, st.metal}, {1, st.metalDark}}));
    if (detail > 0.5f) {
        const int lugs = 5;
        for (int i = 0; i < lugs; ++i) {
            // The nuts lie between 0.49 and 0.75 of the hub radius, outside the centre cap at
            // 0.36, and turn with the spokes.
            const Vec2 lc = c + Vec2::Polar(hub * 0.62f, spin + 2 * kPi * i / lugs - kPi / 2);
            pen.Fill(pen.Circle(lc, hub * 0.13f), st.metalDark.Darker(0.3f));
        }
    }
    pen.Fill(pen.Circle(c, hub * 0.36f),
             pen.Radial(c + Vec2{-hub * 0.1f, -hub * 0.1f}, hub * 0.4f,
                        {{0, st.accent.Lighter(0.5f)}, {1, st.accent.Darker(0.25f)}}));

    if (st.neon) {
        Mask ring = pen.MaskOf(pen.NewPath().AddRing(c, rim * 0.995f, rim * 0.93f));
        const Paint neon = st.rainbow ? pen.Conic(c, 0.0f,
                                                  {{0.0f, Color::Hex(0xFF2D95)},
                                                   {0.17f, Color::Hex(0xFF6A00)},
                                                   {0.33f, Color::Hex(0xFFD400)},
                                                   {0.5f, Color::Hex(0x39FF14)},
                                                   {0.67f, Color::Hex(0x00E5FF)},
                                                   {0.83f, Color::Hex(0xB388FF)},
                                                   {1.0f, Color::Hex(0xFF2D95)}})
                                      : Paint(st.accent.Lighter(0.3f));
        // The glow takes a single colour, so the rainbow ring gets a white one at lower strength.
        // It goes down before the ring, which keeps the ring's own edge crisp on top.
        pen.Glow(ring, st.rainbow ? Color::Hex(0xFFFFFF) : st.accent, r * 0.12f, st.rainbow ? 0.6f : 1.1f);
        pen.Fill(ring, neon);
    }
}

}  // namespace IconGen
