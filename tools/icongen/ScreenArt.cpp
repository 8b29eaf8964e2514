#include "ScreenArt.h"

#include <cmath>

#include "Pen.h"
#include "VehicleArt.h"

namespace IconGen {

namespace {

const Color kWhite = Color::Hex(0xFFFFFF);

// Drawn in a 100 x 100 box, centre (50, 50), edge to edge.
Pen SquarePen(Canvas& canvas) {
    return Pen(canvas, Affine::Scale(canvas.width() / 100.0f));
}

// The revive countdown: a thick ring of light with a hot core line, a halo both sides and fine ticks
// around it, so the part a radial fill reveals glows in the layout's colour and the faint copy behind it
// reads as the track.
void DrawRing(Canvas& canvas, const Tables&) {
    Pen pen = SquarePen(canvas);
    const Vec2 c{50, 50};
    Mask ring = pen.MaskOf(pen.NewPath().AddRing(c, 44.5f, 36.5f));
    pen.Glow(ring, kWhite, 3.5f, 0.8f);
    pen.Fill(ring, pen.Radial(c, 44.5f,
                              {{0.0f, kWhite},
                               {0.82f, Color::Hex(0xC9D3E6)},
                               {0.9f, kWhite},
                               {0.96f, Color::Hex(0xDCE3F0)},
                               {1.0f, Color::Hex(0xAEB9CF)}}));
    // The bright core line along the middle of the band.
    Mask core = pen.MaskOf(pen.NewPath().AddRing(c, 41.2f, 39.6f));
    pen.Fill(core.Blurred(pen.Len(0.4f)), kWhite, Blend::Add, 0.9f);
    // Sixty ticks just outside the band: seconds on a dial.
    for (int i = 0; i < 60; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 60.0f;
        const bool major = i % 5 == 0;
        const float r0 = 46.2f, r1 = major ? 49.2f : 48.0f;
        pen.Stroke({c + Vec2::Polar(r0, a), c + Vec2::Polar(r1, a)}, major ? 0.9f : 0.5f,
                   kWhite.WithAlpha(major ? 0.9f : 0.55f));
    }
}

// The face inside the ring: a disc lit from above with a fine bright rim.
void DrawDisc(Canvas& canvas, const Tables&) {
    Pen pen = SquarePen(canvas);
    const Vec2 c{50, 50};
    Mask disc = pen.Circle(c, 45.0f);
    pen.Fill(disc, pen.Linear({0, 1}, {0, 99}, {{0, kWhite}, {1, Color::Hex(0xB9C2D6)}}));
    Mask rim = pen.MaskOf(pen.NewPath().AddRing(c, 45.0f, 43.6f));
    pen.Fill(rim, kWhite);
    Mask gloss = pen.MaskOf(pen.NewPath().AddEllipse({50, 26}, 34, 18));
    gloss.Intersect(disc);
    pen.Fill(gloss.Blurred(pen.Len(3.0f)), kWhite, Blend::Normal, 0.35f);
}

// A lobby button's face: a rounded square that stands off the screen: a dark lip under it, a face
// lit from above, a gloss band across the top and a thin bright edge.
void DrawButtonFace(Canvas& canvas, const Tables&) {
    Pen pen = SquarePen(canvas);
    const float x = 3, y = 2, w = 94, h = 92, r = 24;
    Mask lip = pen.MaskOf(pen.NewPath().AddRoundedRect(x, y + 4, w, h, r));
    Mask face = pen.MaskOf(pen.NewPath().AddRoundedRect(x, y, w, h - 2, r));
    pen.Fill(lip, Color::Hex(0x5A6478));
    pen.Fill(face, pen.Linear({0, y}, {0, y + h},
                              {{0, kWhite}, {0.55f, Color::Hex(0xE4E9F3)}, {1, Color::Hex(0xC2CBDD)}}));
    Mask gloss = pen.MaskOf(pen.NewPath().AddRoundedRect(x + 7, y + 5, w - 14, h * 0.4f, r - 7));
    pen.Fill(gloss, pen.Linear({0, y + 5}, {0, y + 5 + h * 0.4f},
                               {{0, kWhite.WithAlpha(0.7f)}, {1, kWhite.WithAlpha(0.0f)}}));
    Mask edge =
        pen.OutlineMask(pen.NewPath().AddRoundedRect(x + 0.8f, y + 0.8f, w - 1.6f, h - 3.6f, r - 0.8f), 1.2f);
    edge.Intersect(face);
    pen.Fill(edge, kWhite, Blend::Normal, 0.9f);
}

// The lobby buttons' attention pulse: the face's outline as a band of light, to scale out and fade.
void DrawButtonRing(Canvas& canvas, const Tables&) {
    Pen pen = SquarePen(canvas);
    const Path outline = pen.NewPath().AddRoundedRect(8, 8, 84, 84, 20);
    Mask band = pen.OutlineMask(outline, 3.2f);
    pen.Glow(band, kWhite, 3.0f, 0.9f);
    pen.Fill(band, kWhite);
}

// The starter car (vehicle 1, every player's first) as the loading bar's runner.
void DrawLoadingCar(Canvas& canvas, const Tables& tables) {
    VehicleRow car;
    car.id = 1;
    for (const VehicleRow& row : tables.vehicles)
        if (row.id == 1)
            car = row;
    VehicleArt::DrawSilhouette(canvas, car);
}

// The sliced frames below are drawn in pixels on 128 x 128: one pixel is one canvas unit at the
// layouts' reference resolution, so the borders are the corner sizes seen in a layout.
Pen PixelPen(Canvas& canvas) {
    return Pen(canvas, Affine::Scale(1.0f));
}

// How much darker than white a panel's face is, so its rim can be lighter: layouts that tint a panel
// give the colour they want divided by this.
constexpr float kPanelFace = 0.84f;

Color Grey(float v, float alpha = 1.0f) {
    return Color{v, v, v, alpha};
}

// A panel: a rounded rectangle a shade under white with a lighter 2 px rim, a touch brighter at the top.
void DrawPanel(Canvas& canvas, const Tables&) {
    Pen pen = PixelPen(canvas);
    const Path outline = pen.NewPath().AddRoundedRect(1, 1, 126, 126, 26);
    Mask face = pen.MaskOf(outline);
    pen.Fill(face,
             pen.Linear({0, 1}, {0, 127}, {{0, Grey(kPanelFace + 0.03f)}, {1, Grey(kPanelFace - 0.03f)}}));
    Mask rim = pen.OutlineMask(pen.NewPath().AddRoundedRect(2, 2, 124, 124, 25), 2.0f);
    rim.Intersect(face);
    pen.Fill(rim, pen.Linear({0, 1}, {0, 127}, {{0, Grey(1.0f)}, {1, Grey(0.93f)}}));
}

// A button: a rounded face lit from above standing on a darker lip, with a soft shadow under it.
void DrawButton(Canvas& canvas, const Tables&) {
    Pen pen = PixelPen(canvas);
    const float x = 2, w = 124, h = 112, r = 24;
    Mask shadow = pen.MaskOf(pen.NewPath().AddRoundedRect(x + 1, 12, w - 2, h, r));
    pen.Fill(shadow.Blurred(2.5f), Color{0, 0, 0, 1}, Blend::Normal, 0.35f);
    Mask lip = pen.MaskOf(pen.NewPath().AddRoundedRect(x, 8, w, h, r));
    pen.Fill(lip, Grey(0.6f));
    Mask face = pen.MaskOf(pen.NewPath().AddRoundedRect(x, 2, w, h, r));
    pen.Fill(face, pen.Linear({0, 2}, {0, 2 + h}, {{0, Grey(1.0f)}, {0.5f, Grey(0.97f)}, {1, Grey(0.86f)}}));
    // A thin highlight just inside the top edge catches the light.
    Mask shine = pen.OutlineMask(pen.NewPath().AddRoundedRect(x + 1.5f, 3.5f, w - 3, h - 3, r - 1.5f), 1.5f);
    shine.Intersect(pen.MaskOf(pen.NewPath().AddRoundedRect(x, 2, w, h * 0.5f, r)));
    pen.Fill(shine, Grey(1.0f));
}

// A pill or badge: a capsule, lighter at the top.
void DrawPill(Canvas& canvas, const Tables&) {
    Pen pen = PixelPen(canvas);
    Mask face = pen.MaskOf(pen.NewPath().AddRoundedRect(2, 2, 124, 124, 60));
    pen.Fill(face, pen.Linear({0, 2}, {0, 126}, {{0, Grey(1.0f)}, {1, Grey(0.9f)}}));
}

// An outline alone, for selection frames and counters: a 3 px rounded line.
void DrawOutline(Canvas& canvas, const Tables&) {
    Pen pen = PixelPen(canvas);
    pen.Fill(pen.OutlineMask(pen.NewPath().AddRoundedRect(2.5f, 2.5f, 123, 123, 25), 3.0f), Grey(1.0f));
}

}  // namespace

const std::vector<ScreenArt::Piece>& ScreenArt::Pieces() {
    static const std::vector<Piece> pieces = {
        {"UI/Frame", "Button", 128, 128, DrawButton, {30, 40, 30, 30}},
        {"UI/Frame", "Outline", 128, 128, DrawOutline, {30, 30, 30, 30}},
        {"UI/Frame", "Panel", 128, 128, DrawPanel, {30, 30, 30, 30}},
        {"UI/Frame", "Pill", 128, 128, DrawPill, {62, 62, 62, 62}},
        {"UI/Loading", "Car", 480, 180, DrawLoadingCar},
        {"UI/Lobby", "ButtonFace", 256, 256, DrawButtonFace},
        {"UI/Lobby", "ButtonRing", 256, 256, DrawButtonRing},
        {"UI/Revive", "Disc", 512, 512, DrawDisc},
        {"UI/Revive", "Ring", 512, 512, DrawRing},
    };
    return pieces;
}

}  // namespace IconGen
