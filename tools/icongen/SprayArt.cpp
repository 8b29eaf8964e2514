/*
 * Paints one spray can icon from back to front: floor shadow, halo, can, label with a paint
 * splash, then the spray. Each part is built as a path in a 100 x 100 box, turned into a mask and
 * filled, so a later fill covers an earlier one and the order of the blocks matters. The paint's
 * colour drives the body, cap band, splash and droplets, and its id seeds the random shapes.
 */
#include "SprayArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "Rng.h"

namespace IconGen {

void SprayArt::Draw(Canvas& canvas, const PaintRow& paint) {
    // Drawn in a 100 x 100 box: the can stands on the left, the spray drifts up to the right.
    Pen pen(canvas, Affine::Scale(canvas.width() / 100.0f, canvas.height() / 100.0f));
    // The seed depends on the id alone, so a changed colour keeps the same splash and droplets.
    // Both draw from this one generator: the splash takes 21 values first, and an extra draw there
    // would move every droplet.
    Rng rng(static_cast<uint64_t>(paint.id) * 2654435761u + 7u);
    const Color c = paint.color.WithAlpha(1.0f);
    const bool dark = c.Luminance() < 0.16f;
    // Light that shows on a dark screen even for a black paint.
    const Color glow = dark ? Color::Hex(0x8C8CB0) : c;

    // The can's frame, y growing downwards; its centre line cx is 38. Nearly everything below is
    // placed relative to these.
    const float x0 = 20, x1 = 56, yTop = 38, yBottom = 94;
    const float cx = (x0 + x1) * 0.5f;

    // Shadow on the floor.
    Mask floor = pen.MaskOf(pen.NewPath().AddEllipse({cx + 2, yBottom + 0.5f}, 20.0f, 2.4f));
    pen.Fill(floor.Blurred(pen.Len(2.5f)), Color::Hex(0x000004), Blend::Normal, 0.7f);

    // The can: body, shoulder, cap.
    Path bodyPath = pen.NewPath().AddRoundedPolygon(
        {{x0, yTop + 4}, {x1, yTop + 4}, {x1, yBottom}, {x0, yBottom}}, {2.0f, 2.0f, 4.0f, 4.0f});
    Path shoulder = pen.NewPath().AddRoundedPolygon({{x0, yTop + 6},
                                                     {x0 + 5, yTop - 4},
                                                     {cx - 6, yTop - 8},
                                                     {cx + 6, yTop - 8},
                                                     {x1 - 5, yTop - 4},
                                                     {x1, yTop + 6}},
                                                    {1.0f, 5.0f, 3.0f, 3.0f, 5.0f, 1.0f});
    Path cap = pen.NewPath().AddRoundedRect(cx - 6.5f, yTop - 18, 13, 11, 2.5f);
    Path nozzle = pen.NewPath().AddRoundedRect(cx + 5.5f, yTop - 15.5f, 4.5f, 4.0f, 1.0f);
    Mask body = pen.MaskOf(bodyPath);
    // Union() is called on a copy because body alone is still needed for its own fill and to trim
    // the label.
    Mask all = Mask(body).Union(pen.MaskOf(shoulder)).Union(pen.MaskOf(cap)).Union(pen.MaskOf(nozzle));
    // The halo goes down before the can's fills, which then cover its inner part.
    pen.Glow(all, glow, 5.0f, 0.55f);

    // Both points have y 0, so the shading runs straight across the can. The brightest stop, 0.28,
    // falls at x = 20 + 36 * 0.28, about 30, which puts the light on the left.
    const Paint cylinder = pen.Linear({x0, 0}, {x1, 0},
                                      {{0.0f, c.Darker(0.55f)},
                                       {0.14f, c.Darker(0.1f)},
                                       {0.28f, c.Lighter(dark ? 0.35f : 0.55f)},
                                       {0.4f, c.Lighter(0.1f)},
                                       {0.75f, c.Darker(0.25f)},
                                       {1.0f, c.Darker(0.65f)}});
    const Paint chrome = pen.Linear({x0, 0}, {x1, 0},
                                    {{0.0f, Color::Hex(0x4E5562)},
                                     {0.25f, Color::Hex(0xF4F6FA)},
                                     {0.5f, Color::Hex(0xA7AFBC)},
                                     {1.0f, Color::Hex(0x3A404C)}});
    // The shoulder reaches down to y 44 and the body starts at 42, so filling the body second
    // hides the overlap.
    pen.Fill(shoulder, chrome);
    pen.Fill(body, cylinder);
    // Rolled rims at the top and bottom of the body.
    for (float y : {yTop + 4.0f, yBottom - 3.0f}) {
        Mask rim = pen.MaskOf(pen.NewPath().AddRoundedRect(x0 - 0.6f, y, x1 - x0 + 1.2f, 3.0f, 1.4f));
        pen.Fill(rim, chrome);
    }
    pen.Fill(cap,
             pen.Linear(
                 {cx - 6.5f, 0}, {cx + 6.5f, 0},
                 {{0.0f, Color::Hex(0xB8BECA)}, {0.3f, Color::Hex(0xFFFFFF)}, {1.0f, Color::Hex(0x7A8290)}}));
    // Tints the top 4 of the cap's 11 units with the paint.
    pen.Fill(pen.MaskOf(pen.NewPath().AddRoundedRect(cx - 6.5f, yTop - 18, 13, 4.0f, 2.0f)), c, Blend::Normal,
             0.9f);
    pen.Fill(nozzle, Color::Hex(0x2A2D36));

    // Label: a dark band with a splash of the paint.
    const float ly0 = yTop + 16, ly1 = yTop + 42;
    Mask label = pen.MaskOf(pen.NewPath().AddRoundedRect(x0, ly0, x1 - x0, ly1 - ly0, 0.0f));
    // Keeps the square-cornered band within the body's own edge.
    label.Intersect(body);
    pen.Fill(label,
             pen.Linear(
                 {x0, 0}, {x1, 0},
                 {{0.0f, Color::Hex(0x07070B)}, {0.3f, Color::Hex(0x2A2C38)}, {1.0f, Color::Hex(0x050507)}}),
             Blend::Normal, 0.92f);
    {
        const Vec2 sc{cx + 1.0f, (ly0 + ly1) * 0.5f - 1.0f};
        Path splash = pen.NewPath();
        splash.AddCircle(sc, 6.5f);
        const int blobs = 7;
        for (int i = 0; i < blobs; ++i) {
            // Blobs sit about 0.9 radians apart and move by at most 0.2 each, so neighbours stay
            // at least about 0.5 apart and keep their order.
            const float a = 2.0f * kPi * i / blobs + rng.Range(-0.2f, 0.2f);
            // A blob centred at 8.5 with radius 1.3 starts at 7.2, clear of the 6.5 disc, and
            // reads as a loose drop; closer ones merge with it.
            splash.AddCircle(sc + Vec2::Polar(rng.Range(6.5f, 8.5f), a), rng.Range(1.3f, 2.3f));
        }
        // A drip running down.
        splash.AddRoundedRect(sc.x + 2.0f, sc.y + 3.0f, 2.6f, 8.5f, 1.3f);
        // Centred on the drip (2.0 + 2.6 / 2 = 3.3) at its lower end, giving it a round bead.
        splash.AddCircle({sc.x + 3.3f, sc.y + 11.5f}, 1.8f);
        Mask sm = pen.MaskOf(splash);
        sm.Intersect(label);
        pen.Glow(sm, glow, 2.5f, 0.8f);
        pen.Fill(sm, pen.Radial(sc + Vec2{-2, -2}, 10.0f, {{0, c.Lighter(0.45f)}, {1, c}}));
    }
    // Neon rim along the lit edge of the can.
    pen.Fill(pen.OutlineMask(bodyPath, 0.7f), glow.Lighter(0.5f), Blend::Normal, 0.5f);

    // The spray: a cone of droplets and a soft cloud.
    const Vec2 tip{cx + 10.5f, yTop - 13.5f};
    Mask cloud = pen.MaskOf(pen.NewPath().AddEllipse({tip.x + 20, tip.y - 2}, 15, 8, -0.15f));
    pen.Fill(cloud.Blurred(pen.Len(6.0f)), glow, Blend::Add, 0.55f);
    Path drops = pen.NewPath();
    for (int i = 0; i < 70; ++i) {
        // The square root moves droplets outwards, since the cone widens with distance: a draw of
        // 0.25 gives t = 0.5 and a distance of 19, not 11.5.
        const float t = std::sqrt(rng.Unit());
        const float dist = 4.0f + t * 30.0f;
        const float spread = (rng.Unit() - 0.5f) * 0.75f;
        const Vec2 p = tip + Vec2::Polar(dist, -0.12f + spread);
        // Droplets grow with distance, from 0.6 of the drawn radius at the tip to 1.2 at the far
        // end.
        drops.AddCircle(p, rng.Range(0.4f, 1.1f) * (0.6f + 0.6f * t));
    }
    Mask dm = pen.MaskOf(drops);
    pen.Glow(dm, glow, 1.5f, 1.2f);
    pen.Fill(dm, c.Lighter(0.25f));
    // Shine on the shoulder.
    Mask shine = pen.MaskOf(pen.NewPath().AddEllipse({x0 + 9, yTop - 1}, 3.0f, 1.3f, -0.5f));
    pen.Fill(shine.Blurred(pen.Len(0.6f)), Color{1, 1, 1, 1}, Blend::Normal, 0.8f);
}

}  // namespace IconGen
