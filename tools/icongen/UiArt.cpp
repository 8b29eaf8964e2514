/*
 * Paints the interface icons from vector shapes, gradients and masks, chosen by name. UiArt::Draw
 * looks the name up in a table, sets up a pen that maps a 100 x 100 box onto the canvas with a 5%
 * margin, and runs the drawing it found. The usual drawing gathers its outline into one mask and
 * hands it to Badge for shadow, rim and fill, with a glow under it or a gloss over it where
 * wanted. Later paint covers earlier paint, so the order of calls inside a drawing is part of the
 * picture. The table is built once, on first use.
 */
#include "UiArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "Pen.h"

namespace IconGen {

namespace {

// Every icon is drawn in a 100 x 100 box with a dark soft edge so it reads on light and dark screens.
using Drawing = std::function<void(Pen&)>;

const Color kWhite = Color::Hex(0xFFFFFF);
const Color kGold = Color::Hex(0xFFD23F);

// top and bottom are y values in the pen's drawing units, and the stops are fractions between
// them: called with 12 and 90, the 0.35 stop lands at 12 + 0.35 * 78 = 39.3. Passing the shape's
// own bounds puts the palest gold at its top and the brown at its foot.
Paint GoldPaint(const Pen& pen, float top, float bottom) {
    return pen.Linear({0, top}, {0, bottom},
                      {{0.0f, Color::Hex(0xFFF4B0)},
                       {0.35f, Color::Hex(0xFFD23F)},
                       {0.7f, Color::Hex(0xF0A300)},
                       {1.0f, Color::Hex(0xB86E00)}});
}

Paint WhitePaint(const Pen& pen, float top, float bottom) {
    return pen.Linear({0, top}, {0, bottom}, {{0.0f, kWhite}, {1.0f, Color::Hex(0xC9D2E3)}});
}

Paint Vertical(const Pen& pen, const Color& c, float top, float bottom) {
    return pen.Linear({0, top}, {0, bottom}, {{0.0f, c.Lighter(0.45f)}, {0.5f, c}, {1.0f, c.Darker(0.35f)}});
}

// A shape with a drop shadow, a darker rim and a fill; the workhorse of the flat icons.
void Badge(Pen& pen, const Mask& shape, const Paint& fill, const Color& rim, float rimWidth = 3.0f) {
    // The whole shape is painted in the rim colour first and the fill then covers a narrowed copy,
    // so the rim is what stays uncovered.
    pen.Shadow(shape, 3.0f, {0, 2.5f}, 0.45f);
    pen.Fill(shape, rim);
    Mask inside = shape.Blurred(pen.Len(rimWidth * 0.5f));
    // Pull the fill in by about the rim width: coverage kept only where the blur is near full.
    for (int y = inside.y0(); y < inside.y1(); ++y) {
        for (int x = inside.x0(); x < inside.x1(); ++x) {
            float& c = inside.Ref(x, y);
            // Coverage up to 0.82 becomes 0 and from 0.945 on becomes 1. On a straight edge the
            // blur gives about 0.5, so the fill starts further in. Multiplying by the shape's own
            // coverage keeps the fill from spilling outside the shape.
            c = std::clamp((c - 0.82f) * 8.0f, 0.0f, 1.0f) * shape.At(x, y);
        }
    }
    pen.Fill(inside, fill);
}

// A soft white gloss over the upper part of a shape.
void Gloss(Pen& pen, const Mask& shape, float yTo, float opacity = 0.35f) {
    // The ellipse is wider than the box and reaches 2 units below yTo, where the gradient has
    // already faded to nothing, so no lower edge shows. With yTo = 50 it spans y = -12 to 52 and
    // the white fades from y = 10 to 50.
    Mask top = pen.MaskOf(pen.NewPath().AddEllipse({50, yTo - 30}, 60, 32));
    top.Intersect(shape);
    pen.Fill(top, pen.Linear({0, yTo - 40}, {0, yTo},
                             {{0, kWhite.WithAlpha(opacity)}, {1, kWhite.WithAlpha(0.0f)}}));
}

void Sparkle(Pen& pen, Vec2 c, float r) {
    Mask s = pen.MaskOf(pen.NewPath().AddStar(c, r, r * 0.22f, 4, 0.0f));
    pen.Glow(s, kWhite, r * 0.6f, 0.8f);
    pen.Fill(s, kWhite);
}

// Shared by the filled and the empty star, so switching between the two icons does not move the
// outline.
Path StarPath(const Pen& pen) {
    return pen.NewPath().AddStar({50, 53}, 44, 20, 5, 0.0f, 3.5f);
}

Path HeartPath(const Pen& pen) {
    // Starts at the lower tip, climbs the left lobe to the notch at (50, 24) and comes back down
    // the right one. The right half's control points are the left half's with x replaced by 100 -
    // x, so an edit on one side needs its mirror on the other.
    Path p = pen.NewPath();
    p.MoveTo({50, 88})
        .CubicTo({30, 74}, {8, 58}, {8, 38})
        .CubicTo({8, 22}, {20, 12}, {32, 12})
        .CubicTo({41, 12}, {47, 17}, {50, 24})
        .CubicTo({53, 17}, {59, 12}, {68, 12})
        .CubicTo({80, 12}, {92, 22}, {92, 38})
        .CubicTo({92, 58}, {70, 74}, {50, 88})
        .Close();
    return p;
}

Path GearPath(const Pen& pen, Vec2 c, float outer, float inner, int teeth, float hole) {
    std::vector<Vec2> pts;
    for (int i = 0; i < teeth; ++i) {
        const float a = 2 * kPi * i / teeth;
        // w is half the angle between teeth. With 8 teeth it is 22.5 degrees: the top of a tooth
        // spans 11.25 degrees to each side and its foot about 21.4, which leaves a narrow floor of
        // 2.25 degrees before the next tooth.
        const float w = kPi / teeth;
        pts.push_back(c + Vec2::Polar(inner, a - w * 0.95f));
        pts.push_back(c + Vec2::Polar(outer, a - w * 0.5f));
        pts.push_back(c + Vec2::Polar(outer, a + w * 0.5f));
        pts.push_back(c + Vec2::Polar(inner, a + w * 0.95f));
    }
    Path p = pen.NewPath();
    p.AddRoundedPolygon(pts, 2.0f);
    p.AddCircle(c, hole, true);
    return p;
}

Path Chevron(const Pen& pen, float angle) {
    // Pointing right, then turned.
    const Affine turn = Affine::RotateAbout({50, 50}, angle);
    // Corners of an arrow pointing right, with the notch at (58, 50) last. The radii below are
    // matched to them by position, so the tip gets 6 and the notch 3.
    std::vector<Vec2> pts = {{28, 14}, {50, 14}, {82, 50}, {50, 86}, {28, 86}, {58, 50}};
    for (Vec2& p : pts) {
        p = turn.Apply(p);
    }
    return pen.NewPath().AddRoundedPolygon(pts, {5, 5, 6, 5, 5, 3});
}

void DrawCoin(Pen& pen) {
    const Vec2 c{50, 50};
    Mask disc = pen.Circle(c, 44);
    pen.Shadow(disc, 3.0f, {0, 3}, 0.45f);
    pen.Fill(disc, pen.Linear(
                       {0, 6}, {0, 94},
                       {{0, Color::Hex(0xFFE680)}, {0.5f, Color::Hex(0xF5A800)}, {1, Color::Hex(0xA85E00)}}));
    Mask face = pen.Circle(c, 35);
    pen.Fill(face, pen.Linear({0, 15}, {0, 85}, {{0, Color::Hex(0xE89A00)}, {1, Color::Hex(0xFFD84A)}}));
    Mask inner = pen.Circle(c, 32);
    pen.Fill(
        inner,
        pen.Linear({0, 18}, {0, 82},
                   {{0, Color::Hex(0xFFE36B)}, {0.6f, Color::Hex(0xFFC21A)}, {1, Color::Hex(0xF0A000)}}));
    // Embossed star.
    Path star = pen.NewPath().AddStar({50, 52}, 20, 9, 5, 0.0f, 2.0f);
    Mask sm = pen.MaskOf(star);
    // A dark copy shifted 1.5 units down lies under the star and makes it look raised. Shifts are
    // in whole pixels, so the length is converted with Len and rounded.
    pen.Fill(sm.Shifted(0, static_cast<int>(std::lround(pen.Len(1.5f)))), Color::Hex(0xB86E00), Blend::Normal,
             0.8f);
    pen.Fill(sm, pen.Linear({0, 32}, {0, 72}, {{0, Color::Hex(0xFFFBE0)}, {1, Color::Hex(0xFFD23F)}}));
    Gloss(pen, disc, 50, 0.35f);
    Sparkle(pen, {26, 26}, 9);
}

void DrawKey(Pen& pen) {
    const Affine turn = Affine::RotateAbout({50, 50}, -kPi / 4);
    // The key is laid out level, and this pen turns it by -45 degrees about the centre before the
    // usual transform; the centre of the bow moves from (22, 50) to about (30, 70). Both pens
    // share one canvas.
    Pen tilted(pen.canvas(), turn.Then(pen.transform()));
    Path key = tilted.NewPath();
    key.AddCircle({22, 50}, 17);
    key.AddCircle({22, 50}, 8, true);
    key.AddRoundedRect(34, 44, 56, 12, 3);
    key.AddRoundedRect(70, 54, 8, 14, 2);
    key.AddRoundedRect(82, 54, 8, 18, 2);
    Mask m = tilted.MaskOf(key);
    // The mask is already in canvas pixels, so the upright pen can paint it. That keeps the gold
    // gradient and the shadow vertical instead of tilted with the key.
    Badge(pen, m, GoldPaint(pen, 10, 90), Color::Hex(0x9A5A00), 4.0f);
    Gloss(pen, m, 50, 0.3f);
}

void DrawStar(Pen& pen, bool filled) {
    Mask m = pen.MaskOf(StarPath(pen));
    if (filled) {
        pen.Glow(m, Color::Hex(0xFFB800), 6.0f, 0.6f);
        Badge(
            pen, m,
            pen.Linear({0, 10}, {0, 92},
                       {{0, Color::Hex(0xFFF6A0)}, {0.5f, Color::Hex(0xFFD000)}, {1, Color::Hex(0xFF9500)}}),
            Color::Hex(0xC85A00), 4.5f);
        Gloss(pen, m, 52, 0.4f);
    } else {
        Badge(pen, m, pen.Linear({0, 10}, {0, 92}, {{0, Color::Hex(0x5A5F70)}, {1, Color::Hex(0x2A2D38)}}),
              Color::Hex(0x8C93A6), 4.5f);
    }
}

void DrawHeart(Pen& pen, bool filled) {
    Mask m = pen.MaskOf(HeartPath(pen));
    if (filled) {
        pen.Glow(m, Color::Hex(0xFF2D55), 6.0f, 0.6f);
        Badge(
            pen, m,
            pen.Linear({0, 12}, {0, 88},
                       {{0, Color::Hex(0xFF8FA8)}, {0.5f, Color::Hex(0xFF2D55)}, {1, Color::Hex(0xC2003A)}}),
            Color::Hex(0x8A0026), 4.5f);
        Mask shine = pen.MaskOf(pen.NewPath().AddEllipse({30, 32}, 9, 6, -0.6f));
        pen.Fill(shine.Blurred(pen.Len(1.0f)), kWhite, Blend::Normal, 0.7f);
    } else {
        Badge(pen, m, pen.Linear({0, 12}, {0, 88}, {{0, Color::Hex(0x5A5F70)}, {1, Color::Hex(0x2A2D38)}}),
              Color::Hex(0x8C93A6), 4.5f);
    }
}

void DrawLock(Pen& pen) {
    // With y pointing down, the arc from pi to 2 pi is the upper half. It ends at 50 - 19 = 31 and
    // 50 + 19 = 69, where the two straight legs take over and run down to y = 52, behind the body
    // that starts at 46.
    Mask shackle = pen.StrokeMask(Pen::Arc({50, 42}, 19, kPi, 2 * kPi, 40), 9.0f);
    shackle.Union(pen.StrokeMask({{31, 42}, {31, 52}}, 9.0f))
        .Union(pen.StrokeMask({{69, 42}, {69, 52}}, 9.0f));
    pen.Shadow(shackle, 2.0f, {0, 2}, 0.4f);
    pen.Fill(
        shackle,
        pen.Linear({20, 0}, {80, 0},
                   {{0, Color::Hex(0x6B7280)}, {0.3f, Color::Hex(0xF1F4F8)}, {1, Color::Hex(0x5C6472)}}));
    Mask body = pen.MaskOf(pen.NewPath().AddRoundedRect(18, 46, 64, 46, 9));
    Badge(pen, body, GoldPaint(pen, 46, 92), Color::Hex(0x9A5A00), 4.0f);
    Path hole = pen.NewPath();
    hole.AddCircle({50, 63}, 6.5f);
    hole.AddRoundedPolygon({{46, 65}, {54, 65}, {56, 80}, {44, 80}}, 1.5f);
    pen.Fill(hole, Color::Hex(0x5A3200));
    Gloss(pen, body, 66, 0.3f);
}

void DrawVideo(Pen& pen) {
    Mask body = pen.MaskOf(pen.NewPath().AddRoundedRect(8, 24, 62, 52, 10));
    Mask lens = pen.MaskOf(pen.NewPath().AddRoundedPolygon({{66, 44}, {92, 28}, {92, 72}, {66, 56}}, 4));
    // Union changes the mask it is called on, so the copy leaves body as it was. Joining camera
    // and lens first gives them one rim with no line across the seam.
    Mask all = Mask(body).Union(lens);
    pen.Glow(all, Color::Hex(0xD500F9), 5.0f, 0.5f);
    Badge(pen, all, Vertical(pen, Color::Hex(0xB026FF), 24, 76), Color::Hex(0x5A0A8A), 4.0f);
    Mask play = pen.MaskOf(pen.NewPath().AddRoundedPolygon({{29, 36}, {51, 50}, {29, 64}}, 3));
    pen.Fill(play, kWhite);
    Gloss(pen, all, 48, 0.3f);
}

void DrawMusic(Pen& pen) {
    Path note = pen.NewPath();
    note.AddEllipse({30, 74}, 13, 10, -0.35f);
    note.AddEllipse({74, 66}, 13, 10, -0.35f);
    note.AddRoundedRect(37, 20, 7, 56, 2);
    note.AddRoundedRect(81, 14, 7, 54, 2);
    note.AddRoundedPolygon({{37, 20}, {88, 10}, {88, 26}, {37, 36}}, 2);
    Mask m = pen.MaskOf(note);
    pen.Glow(m, Color::Hex(0x00E5FF), 6.0f, 0.7f);
    Badge(pen, m, Vertical(pen, Color::Hex(0x00C8FF), 10, 86), Color::Hex(0x005A8C), 3.5f);
}

void DrawBoost(Pen& pen) {
    Path bolt = pen.NewPath().AddRoundedPolygon(
        {{60, 6}, {20, 56}, {46, 56}, {38, 94}, {80, 40}, {54, 40}, {64, 6}}, {2, 3, 2, 2, 3, 2, 2});
    Mask m = pen.MaskOf(bolt);
    pen.Glow(m, Color::Hex(0x00E5FF), 8.0f, 0.8f);
    Badge(pen, m,
          pen.Linear({0, 6}, {0, 94},
                     {{0, Color::Hex(0xFFFBD0)}, {0.45f, Color::Hex(0xFFE000)}, {1, Color::Hex(0xFF8A00)}}),
          Color::Hex(0xB04A00), 3.5f);
}

void DrawPause(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRoundedRect(22, 16, 20, 68, 6).AddRoundedRect(58, 16, 20, 68, 6));
    Badge(pen, m, WhitePaint(pen, 16, 84), Color::Hex(0x3A4052), 3.0f);
}

void DrawPlay(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRoundedPolygon({{26, 14}, {84, 50}, {26, 86}}, 8));
    Badge(pen, m, WhitePaint(pen, 14, 86), Color::Hex(0x3A4052), 3.0f);
}

void DrawSettings(Pen& pen) {
    Mask m = pen.MaskOf(GearPath(pen, {50, 50}, 44, 34, 8, 14));
    Badge(pen, m, WhitePaint(pen, 6, 94), Color::Hex(0x3A4052), 3.5f);
    pen.Fill(pen.NewPath().AddRing({50, 50}, 24, 19), Color::Hex(0xAEB6C8), Blend::Normal, 0.6f);
}

void DrawClose(Pen& pen) {
    Mask m = pen.StrokeMask({{24, 24}, {76, 76}}, 15).Union(pen.StrokeMask({{76, 24}, {24, 76}}, 15));
    Badge(pen, m, WhitePaint(pen, 16, 84), Color::Hex(0x3A4052), 3.0f);
}

void DrawArrow(Pen& pen, float angle) {
    // The points are turned, not the pen, so the shading runs from top to bottom whichever way the
    // arrow points.
    Mask m = pen.MaskOf(Chevron(pen, angle));
    Badge(pen, m, WhitePaint(pen, 16, 84), Color::Hex(0x3A4052), 3.0f);
}

// glyph must be a mask made for the same canvas. It is painted after the disc, so its small shadow
// falls on the disc, and the gloss goes last across both.
void DrawCircleMark(Pen& pen, const Color& colour, const Mask& glyph) {
    Mask disc = pen.Circle({50, 50}, 44);
    Badge(pen, disc, Vertical(pen, colour, 6, 94), colour.Darker(0.55f), 4.0f);
    pen.Shadow(glyph, 1.5f, {0, 1.5f}, 0.35f);
    pen.Fill(glyph, WhitePaint(pen, 20, 80));
    Gloss(pen, disc, 48, 0.3f);
}

void DrawCheck(Pen& pen) {
    DrawCircleMark(pen, Color::Hex(0x22C55E), pen.StrokeMask({{27, 52}, {43, 68}, {74, 34}}, 12));
}

void DrawPlus(Pen& pen) {
    DrawCircleMark(pen, Color::Hex(0x22C55E),
                   pen.StrokeMask({{50, 26}, {50, 74}}, 13).Union(pen.StrokeMask({{26, 50}, {74, 50}}, 13)));
}

void DrawChest(Pen& pen) {
    const Color wood = Color::Hex(0xB5651D);
    Path lid = pen.NewPath();
    // The two control points at y = 14 pull the curve up to y = 19.5 at its middle, since such a
    // curve covers three quarters of the way to them: 36 - 0.75 * 22 = 19.5.
    lid.MoveTo({10, 44}).LineTo({10, 36}).CubicTo({10, 14}, {90, 14}, {90, 36}).LineTo({90, 44}).Close();
    Mask lidM = pen.MaskOf(lid);
    Mask box = pen.MaskOf(pen.NewPath().AddRoundedRect(10, 44, 80, 44, 5));
    Mask all = Mask(lidM).Union(box);
    pen.Glow(all, Color::Hex(0xFFD23F), 5.0f, 0.5f);
    Badge(pen, all, Vertical(pen, wood, 16, 88), Color::Hex(0x4A2308), 3.5f);
    // Gold bands and lock plate.
    Mask bands = pen.MaskOf(pen.NewPath()
                                .AddRoundedRect(10, 42, 80, 7, 2)
                                .AddRoundedRect(22, 20, 9, 68, 2)
                                .AddRoundedRect(69, 20, 9, 68, 2));
    // The upright bands start at y = 20, but at x = 22 the curved lid begins near y = 24; the
    // intersection trims what would stick out.
    bands.Intersect(all);
    pen.Fill(bands, GoldPaint(pen, 16, 88));
    Mask plate = pen.MaskOf(pen.NewPath().AddRoundedRect(41, 38, 18, 22, 4));
    pen.Fill(plate, GoldPaint(pen, 38, 60));
    pen.Fill(pen.NewPath().AddCircle({50, 47}, 3.2f).AddRoundedRect(48.5f, 47, 3, 8, 1),
             Color::Hex(0x4A2308));
    Gloss(pen, all, 40, 0.25f);
}

void DrawGift(Pen& pen) {
    const Color box = Color::Hex(0xFF2D95);
    Mask lid = pen.MaskOf(pen.NewPath().AddRoundedRect(8, 34, 84, 18, 4));
    Mask body = pen.MaskOf(pen.NewPath().AddRoundedRect(14, 50, 72, 42, 4));
    Path bow = pen.NewPath();
    bow.AddRoundedPolygon({{50, 34}, {28, 14}, {20, 22}, {26, 32}}, 5);
    bow.AddRoundedPolygon({{50, 34}, {72, 14}, {80, 22}, {74, 32}}, 5);
    Mask bowM = pen.MaskOf(bow);
    Mask all = Mask(lid).Union(body).Union(bowM);
    pen.Glow(all, box, 5.0f, 0.5f);
    Badge(pen, all, Vertical(pen, box, 14, 92), box.Darker(0.55f), 3.5f);
    Mask ribbon = pen.MaskOf(pen.NewPath().AddRoundedRect(43, 34, 14, 58, 1));
    // The bow was painted pink as part of the whole; joining it to the ribbon paints it again in
    // gold.
    ribbon.Union(bowM);
    ribbon.Intersect(all);
    pen.Fill(ribbon, GoldPaint(pen, 14, 92));
    pen.Fill(pen.MaskOf(pen.NewPath().AddRoundedRect(14, 50, 72, 3, 1)), Color::Hex(0x000000), Blend::Normal,
             0.2f);
    Gloss(pen, all, 44, 0.25f);
}

void DrawTrophy(Pen& pen) {
    Path cup = pen.NewPath();
    cup.MoveTo({24, 12})
        .LineTo({76, 12})
        .CubicTo({76, 44}, {66, 58}, {50, 60})
        .CubicTo({34, 58}, {24, 44}, {24, 12})
        .Close();
    Mask m = pen.MaskOf(cup);
    // The handles are half circles open towards the cup: the left one runs from 90 to 270 degrees
    // through its left side, the right one from -90 to 90.
    m.Union(pen.StrokeMask(Pen::Arc({24, 28}, 11, kPi * 0.5f, kPi * 1.5f, 24), 5));
    m.Union(pen.StrokeMask(Pen::Arc({76, 28}, 11, -kPi * 0.5f, kPi * 0.5f, 24), 5));
    m.Union(pen.MaskOf(pen.NewPath().AddRoundedRect(44, 58, 12, 16, 2)));
    m.Union(pen.MaskOf(pen.NewPath().AddRoundedRect(28, 74, 44, 16, 4)));
    pen.Glow(m, Color::Hex(0xFFD23F), 5.0f, 0.5f);
    Badge(pen, m, GoldPaint(pen, 12, 90), Color::Hex(0x9A5A00), 3.5f);
    Mask star = pen.MaskOf(pen.NewPath().AddStar({50, 32}, 11, 5, 5, 0.0f, 1.0f));
    pen.Fill(star, Color::Hex(0xFFFBE0));
    Gloss(pen, m, 40, 0.3f);
}

void DrawDisk(Pen& pen) {
    const Vec2 c{50, 50};
    Mask disc = pen.Circle(c, 45);
    pen.Shadow(disc, 3.0f, {0, 3}, 0.45f);
    pen.Fill(disc, pen.Radial(c, 45, {{0, Color::Hex(0x2A2A34)}, {1, Color::Hex(0x0A0A0E)}}));
    for (float r = 20; r < 44; r += 3.2f) {
        pen.Fill(pen.NewPath().AddRing(c, r + 0.5f, r), Color::Hex(0x3A3A48), Blend::Normal, 0.7f);
    }
    // Light across the grooves.
    pen.Fill(disc, pen.Conic(c, 0.0f,
                             {{0, kWhite.WithAlpha(0)},
                              {0.1f, kWhite.WithAlpha(0.22f)},
                              {0.2f, kWhite.WithAlpha(0)},
                              {0.6f, kWhite.WithAlpha(0)},
                              {0.7f, kWhite.WithAlpha(0.22f)},
                              {0.8f, kWhite.WithAlpha(0)},
                              {1, kWhite.WithAlpha(0)}}));
    Mask label = pen.Circle(c, 16);
    pen.Glow(label, Color::Hex(0xFF2D95), 3.0f, 0.8f);
    pen.Fill(label, pen.Linear({0, 34}, {0, 66}, {{0, Color::Hex(0xFF7AC0)}, {1, Color::Hex(0xD500F9)}}));
    pen.Fill(pen.Circle(c, 3.5f), Color::Hex(0x0A0A0E));
}

void DrawLoading(Pen& pen) {
    const Vec2 c{50, 50};
    Mask ring = pen.MaskOf(pen.NewPath().AddRing(c, 42, 30));
    pen.Fill(ring, Color::Hex(0x000000), Blend::Normal, 0.25f);
    Mask arc = pen.MaskOf(pen.NewPath().AddSector(c, 42, 30, -kPi / 2, kPi));
    // A round cap on the leading end: radius 36 is the middle of the band from 30 to 42, and 6 is
    // half its thickness.
    arc.Union(pen.Circle(c + Vec2::Polar(36, kPi), 6));
    // The sweep starts at the same angle as the sector. Three quarters of a turn is where the
    // sector ends, so the band goes from clear to full cyan there, and the cap beyond it begins to
    // turn white.
    const Paint sweep = pen.Conic(
        c, -kPi / 2,
        {{0, Color::Hex(0x00E5FF, 0.0f)}, {0.75f, Color::Hex(0x00E5FF)}, {1, Color::Hex(0xFFFFFF)}});
    pen.Glow(arc, Color::Hex(0x00E5FF), 5.0f, 0.6f);
    pen.Fill(arc, sweep);
}

Path Speaker(const Pen& pen) {
    return pen.NewPath().AddRoundedPolygon({{10, 36}, {28, 36}, {50, 16}, {50, 84}, {28, 64}, {10, 64}},
                                           {3, 2, 3, 3, 2, 3});
}

void DrawSound(Pen& pen, bool on) {
    Mask m = pen.MaskOf(Speaker(pen));
    if (on) {
        m.Union(pen.StrokeMask(Pen::Arc({50, 50}, 16, -kPi * 0.28f, kPi * 0.28f, 16), 7));
        m.Union(pen.StrokeMask(Pen::Arc({50, 50}, 32, -kPi * 0.3f, kPi * 0.3f, 24), 7));
    } else {
        m.Union(pen.StrokeMask({{62, 36}, {88, 64}}, 8)).Union(pen.StrokeMask({{88, 36}, {62, 64}}, 8));
    }
    Badge(pen, m, WhitePaint(pen, 16, 84), Color::Hex(0x3A4052), 3.0f);
}

void DrawVibrate(Pen& pen) {
    Mask phone = pen.MaskOf(pen.NewPath().AddRoundedRect(32, 10, 36, 80, 8));
    Mask screen = pen.MaskOf(pen.NewPath().AddRoundedRect(37, 18, 26, 58, 3));
    Mask waves = pen.StrokeMask({{20, 30}, {14, 40}, {20, 50}, {14, 60}, {20, 70}}, 5);
    waves.Union(pen.StrokeMask({{80, 30}, {86, 40}, {80, 50}, {86, 60}, {80, 70}}, 5));
    Badge(pen, Mask(phone).Union(waves), WhitePaint(pen, 10, 90), Color::Hex(0x3A4052), 3.0f);
    pen.Fill(screen, pen.Linear({0, 18}, {0, 76}, {{0, Color::Hex(0x00E5FF)}, {1, Color::Hex(0x2979FF)}}));
}

void DrawInfinity(Pen& pen) {
    std::vector<Vec2> loop;
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const float t = 2 * kPi * i / n;
        // A figure of eight from x = cos t / (1 + sin^2 t) and y = x * sin t, scaled by 38: t = 0
        // gives the right end (88, 50), and at a quarter and three quarters of the turn the curve
        // passes through the centre.
        const float d = 1.0f + std::sin(t) * std::sin(t);
        loop.push_back({50 + 38 * std::cos(t) / d, 50 + 38 * std::sin(t) * std::cos(t) / d});
    }
    Mask m = pen.StrokeMask(loop, 11, true);
    pen.Glow(m, Color::Hex(0xB388FF), 6.0f, 0.8f);
    Badge(pen, m,
          pen.Linear({10, 0}, {90, 0},
                     {{0, Color::Hex(0x00E5FF)}, {0.5f, Color::Hex(0xB388FF)}, {1, Color::Hex(0xFF2D95)}}),
          Color::Hex(0x2A1450), 3.0f);
}

void DrawHome(Pen& pen) {
    Path house = pen.NewPath().AddRoundedPolygon(
        {{50, 10}, {92, 48}, {80, 48}, {80, 88}, {20, 88}, {20, 48}, {8, 48}}, {4, 3, 1, 4, 4, 1, 3});
    Path door = pen.NewPath().AddRoundedRect(42, 60, 16, 28, 3);
    Mask m = pen.MaskOf(house);
    Badge(pen, m, WhitePaint(pen, 10, 88), Color::Hex(0x3A4052), 3.0f);
    pen.Fill(door, Color::Hex(0x3A4052));
}

// A steering wheel: rim, hub and three spokes.
void DrawSteer(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRing({50, 50}, 43, 33));
    m.Union(pen.Circle({50, 50}, 12));
    // The spokes end about 38 units from the centre, in the middle of the rim band from 33 to 43,
    // so their ends are hidden.
    m.Union(pen.StrokeMask({{12, 46}, {50, 50}, {88, 46}}, 9));
    m.Union(pen.StrokeMask({{50, 50}, {50, 88}}, 10));
    Badge(pen, m, WhitePaint(pen, 7, 93), Color::Hex(0x3A4052), 3.0f);
}

// A lightning bolt between two short rays: light that flashes.
void DrawFlash(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRoundedPolygon(
        {{58, 6}, {24, 54}, {46, 54}, {40, 94}, {76, 42}, {54, 42}, {62, 6}}, {2, 3, 2, 2, 3, 2, 2}));
    m.Union(pen.StrokeMask({{10, 30}, {22, 36}}, 6)).Union(pen.StrokeMask({{78, 66}, {90, 72}}, 6));
    Badge(pen, m, WhitePaint(pen, 6, 94), Color::Hex(0x3A4052), 3.0f);
}

// A globe: the outline, a meridian, the equator and two parallels.
void DrawGlobe(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRing({50, 50}, 43, 36));
    std::vector<Vec2> meridian;
    for (int i = 0; i <= 48; ++i) {
        const float a = 2 * kPi * i / 48;
        meridian.push_back({50 + 17 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    m.Union(pen.StrokeMask(meridian, 6, true));
    m.Union(pen.StrokeMask({{10, 50}, {90, 50}}, 6));
    // At 21 units from the centre line the ring's inner edge is at x = 20.8 and 79.2, so lines
    // from 20 to 80 just meet it.
    m.Union(pen.StrokeMask({{20, 29}, {80, 29}}, 5));
    m.Union(pen.StrokeMask({{20, 71}, {80, 71}}, 5));
    Badge(pen, m, WhitePaint(pen, 7, 93), Color::Hex(0x3A4052), 3.0f);
}

// An "i" in a ring.
void DrawInfo(Pen& pen) {
    Mask m = pen.MaskOf(pen.NewPath().AddRing({50, 50}, 43, 35));
    m.Union(pen.Circle({50, 29}, 7));
    m.Union(pen.MaskOf(pen.NewPath().AddRoundedRect(44, 41, 12, 36, 3)));
    Badge(pen, m, WhitePaint(pen, 7, 93), Color::Hex(0x3A4052), 3.0f);
}

// The map is handed out by reference, so an iterator into it stays valid. Keys are matched
// exactly, case included. A new icon needs an entry here; the lambdas fix the argument of drawings
// that serve two or more icons.
const std::map<std::string, Drawing>& Drawings() {
    static const std::map<std::string, Drawing> drawings = {
        {"Coin", DrawCoin},
        {"Key", DrawKey},
        {"Star", [](Pen& p) { DrawStar(p, true); }},
        {"StarEmpty", [](Pen& p) { DrawStar(p, false); }},
        {"Heart", [](Pen& p) { DrawHeart(p, true); }},
        {"HeartEmpty", [](Pen& p) { DrawHeart(p, false); }},
        {"Lock", DrawLock},
        {"Video", DrawVideo},
        {"Music", DrawMusic},
        {"Boost", DrawBoost},
        {"Pause", DrawPause},
        {"Play", DrawPlay},
        {"Settings", DrawSettings},
        {"Close", DrawClose},
        {"ArrowLeft", [](Pen& p) { DrawArrow(p, kPi); }},
        {"ArrowRight", [](Pen& p) { DrawArrow(p, 0.0f); }},
        {"ArrowUp", [](Pen& p) { DrawArrow(p, -kPi / 2); }},
        {"ArrowDown", [](Pen& p) { DrawArrow(p, kPi / 2); }},
        {"Check", DrawCheck},
        {"Plus", DrawPlus},
        {"Chest", DrawChest},
        {"Gift", DrawGift},
        {"Trophy", DrawTrophy},
        {"Disk", DrawDisk},
        {"Loading", DrawLoading},
        {"Sound", [](Pen& p) { DrawSound(p, true); }},
        {"SoundOff", [](Pen& p) { DrawSound(p, false); }},
        {"Vibrate", DrawVibrate},
        {"Infinity", DrawInfinity},
        {"Home", DrawHome},
        {"Steer", DrawSteer},
        {"Flash", DrawFlash},
        {"Globe", DrawGlobe},
        {"Info", DrawInfo},
    };
    return drawings;
}

}  // namespace

// Draw does nothing for an unknown name, so this is how a caller can tell a missing icon from a
// blank one.
bool UiArt::Has(const std::string& name) {
    return Drawings().count(name) != 0;
}

void UiArt::Draw(Canvas& canvas, const std::string& name) {
    auto it = Drawings().find(name);
    if (it == Drawings().end()) {
        return;
    }
    // A small margin keeps shadows and glows inside the picture.
    const float s = canvas.width() / 100.0f * 0.9f;
    // On a 128 pixel canvas s is 1.152 and the offset 6.4, so the box covers pixels 6.4 to 121.6.
    // The scale comes from the width for both axes; a square canvas keeps the icon centred.
    Pen pen(canvas,
            Affine::Scale(s).Then(Affine::Translate(canvas.width() * 0.05f, canvas.height() * 0.05f)));
    it->second(pen);
}

}  // namespace IconGen
