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

}  // namespace

const std::vector<ScreenArt::Piece>& ScreenArt::Pieces() {
    static const std::vector<Piece> pieces = {
        {"UI/Loading", "Car", 480, 180, DrawLoadingCar},
        {"UI/Lobby", "ButtonFace", 256, 256, DrawButtonFace},
        {"UI/Lobby", "ButtonRing", 256, 256, DrawButtonRing},
        {"UI/Revive", "Disc", 512, 512, DrawDisc},
        {"UI/Revive", "Ring", 512, 512, DrawRing},
    };
    return pieces;
}

}  // namespace IconGen
