/*
 * Paints a round portrait badge, a glowing ring around a dark striped disc with a cartoon head and
 * shoulders, from one row of a face table. Draw works from back to front because later layers
 * cover earlier ones: badge, rear hair, neck and shirt, head, skin marks, eyes, mouth, front hair
 * and finally worn items. Positions are given in a 100 x 100 box that the pen's transform scales
 * to the canvas. Hair, clothing and the head are cut to the disc inside the ring by the clip and
 * fill helpers, while small features well inside it are drawn directly.
 */
#include "HeadArt.h"

#include <cmath>

#include "Pen.h"

namespace IconGen {

namespace {

enum Hair { Spiky, Long, Bob, Bun, Mohawk, Afro, Ponytail, Buzz, Curly, Swept, Cap, TwinBuns };
enum Eyes { Open, Happy, Shades, Wink };
// Bit flags, so a face can combine them: Headphones | Blush is 17. A new extra needs the next free
// bit, 128.
enum Extra {
    Headphones = 1,
    Earrings = 2,
    Glasses = 4,
    Freckles = 8,
    Blush = 16,
    Stubble = 32,
    Bandana = 64
};

// Colours are 0xRRGGBB. The table below fills the fields by position, so their order here must
// match its columns. The hair colour also tints the brows, the stubble and the shaved sides.
struct Face {
    uint32_t badge, skin, hair;
    Hair hairStyle;
    Eyes eyes;
    uint32_t shirt;
    int extras;
    uint32_t prop;  // headphones, cap or bandana colour
};

// One row per face. If kFaces grew without a new row, the missing one would be filled with zeros:
// black throughout, with Spiky hair and Open eyes.
const Face kFaceTable[HeadArt::kFaces] = {
    {0x00E5FF, 0xF2C4A0, 0x2B1B14, Spiky, Open, 0xFF2D95, Headphones | Blush, 0xFF2D95},
    {0xFF2D95, 0x8D5A3B, 0x141018, Afro, Happy, 0xFFD400, Earrings, 0xFFD400},
    {0x39FF14, 0xF7D7C4, 0xFFCF5A, Long, Open, 0x2979FF, Blush, 0x2979FF},
    {0xFF6A00, 0xC68B59, 0x1A1A1A, Mohawk, Shades, 0x1A1A22, Earrings, 0x00E5FF},
    {0xB388FF, 0xFFE0CC, 0xFF5E9A, TwinBuns, Wink, 0x00E5FF, Headphones | Blush, 0x00E5FF},
    {0xFFD400, 0x6B3F26, 0x0E0E12, Buzz, Open, 0xFF1744, Stubble, 0xFF1744},
    {0x1DE9B6, 0xE8B894, 0x5A2E1A, Ponytail, Open, 0xB388FF, Glasses, 0x2A2A36},
    {0xFF1744, 0xF4C9A8, 0xD8D8E4, Swept, Shades, 0x15151C, 0, 0xFF1744},
    {0x2979FF, 0xA8734E, 0x2A1608, Curly, Happy, 0x39FF14, Headphones, 0x39FF14},
    {0xD500F9, 0xFAD6BD, 0x1B1B3A, Bob, Open, 0xFFAB00, Freckles | Blush, 0xFFAB00},
    {0xFFAB00, 0xD9A27A, 0x3B2414, Cap, Wink, 0xFF2D95, 0, 0x2979FF},
    {0x76FF03, 0x7A4A2E, 0x101014, Bun, Open, 0x00B0FF, Bandana | Earrings, 0xFF1744},
};

// Top of the head: points on the skull arc from the left temple over to the right one.
std::vector<Vec2> Crown(Vec2 c, float rx, float ry, float a0, float a1, int n, float spike = 0.0f,
                        int spikes = 0) {
    // With y pointing down, angle pi is the left end, 1.5 pi the top and 2 pi the right end. The n
    // steps give n + 1 points, both ends included.
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float a = a0 + (a1 - a0) * t;
        float k = 1.0f;
        // A triangle wave pushes the radius out and back once per spike. With spike 0.28 and 7
        // spikes, the middle of the arc (t = 0.5) has u = 3.5, halfway through a spike, so k peaks
        // at 1.28. n has to be well above the number of spikes for the tips to show.
        if (spikes > 0) {
            const float u = t * spikes;
            k += spike * (1.0f - std::fabs(2.0f * (u - std::floor(u)) - 1.0f));
        }
        pts.push_back(c + Vec2{std::cos(a) * rx * k, std::sin(a) * ry * k});
    }
    return pts;
}

// Used to close a crown into an outline: the arc ends on the right, so the appended hairline has
// to run from right to left or the shape would cross itself.
void Append(std::vector<Vec2>& to, const std::vector<Vec2>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void HeadArt::Draw(Canvas& canvas, int index) {
    // Drawn in a 100 x 100 box.
    Pen pen(canvas, Affine::Scale(canvas.width() / 100.0f, canvas.height() / 100.0f));
    const int faceCount = HeadArt::kFaces;
    // The remainder keeps the sign of index in C++, so a second one is needed for negative values:
    // with 12 faces, -1 gives -1, then 11.
    const int safe = ((index % faceCount) + faceCount) % faceCount;
    Face f = kFaceTable[safe];
    if (index >= faceCount) {
        // Later rounds of faces wear other badge colours.
        f.badge = kFaceTable[(safe + index / faceCount * 5) % faceCount].badge;
    }
    const Color badge = Color::Hex(f.badge), skin = Color::Hex(f.skin), hair = Color::Hex(f.hair);
    const Color shirt = Color::Hex(f.shirt), prop = Color::Hex(f.prop);
    const Vec2 C{50, 50};
    const float R = 45.0f, ring = 3.2f;

    // Badge: glowing ring round a dark sunburst.
    Mask outer = pen.Circle(C, R);
    // The glow goes down first; the opaque disc and ring then cover its inner part and leave a
    // halo outside.
    pen.Glow(outer, badge, 4.0f, 0.9f);
    Mask inner = pen.Circle(C, R - ring);
    {
        Paint::Stops rays;
        // An even count makes the first and the last stop the same shade, so no seam shows where
        // the sweep closes. An odd one would put two different shades side by side there.
        const int bands = 16;
        for (int i = 0; i <= bands; ++i) {
            rays.push_back(
                {static_cast<float>(i) / bands, i % 2 == 0 ? badge.Darker(0.42f) : badge.Darker(0.52f)});
        }
        pen.Fill(inner, pen.Conic(C, 0.0f, rays));
        // A second, partly transparent coat brightens the centre and fades out at 0.7 of the
        // radius.
        pen.Fill(inner, pen.Radial(C, R, {{0.0f, badge.WithAlpha(0.55f)}, {0.7f, badge.WithAlpha(0.0f)}}));
    }
    pen.Fill(
        pen.NewPath().AddRing(C, R, R - ring),
        pen.Linear({0, 5}, {0, 95}, {{0, badge.Lighter(0.6f)}, {0.5f, badge}, {1, badge.Darker(0.25f)}}));

    // Takes its mask by value, so cutting it to the disc leaves the caller's mask unchanged.
    auto clip = [&](Mask m) { return m.Intersect(inner); };
    auto fill = [&](const Path& p, const Paint& paint, float opacity = 1.0f) {
        pen.Fill(clip(pen.MaskOf(p)), paint, Blend::Normal, opacity);
    };
    // Shared by the rear and the front hair. The gradient is tied to the box and not to a shape,
    // so the tone runs on evenly from one layer to the other.
    const Paint hairPaint =
        pen.Linear({0, 12}, {0, 80}, {{0, hair.Lighter(0.28f)}, {0.5f, hair}, {1, hair.Darker(0.35f)}});
    // Centre of the skull ellipse, which spans x 34 to 66 and y 26.5 to 63.5. Many of the numbers
    // below are fitted to these edges.
    const Vec2 head{50, 45};

    // Hair behind the head.
    {
        Path back = pen.NewPath();
        // Only styles that show behind the head add something here; for the others the path stays
        // empty and nothing is filled.
        switch (f.hairStyle) {
            case Long:
                // Nine corners and nine rounding radii, paired by position, so a corner added to
                // one list needs its radius in the other. The strands end at y 84, where the shirt
                // drawn later covers their middle.
                back.AddRoundedPolygon({{30, 46},
                                        {32, 27},
                                        {50, 20},
                                        {68, 27},
                                        {70, 46},
                                        {73, 82},
                                        {62, 84},
                                        {38, 84},
                                        {27, 82}},
                                       {4, 10, 12, 10, 4, 4, 6, 6, 4});
                break;
            case Bob:
                // The outline of Long with the ends pulled up to y 64, about the height of the
                // chin.
                back.AddRoundedPolygon({{30, 46},
                                        {32, 27},
                                        {50, 21},
                                        {68, 27},
                                        {70, 46},
                                        {70, 63},
                                        {62, 64},
                                        {38, 64},
                                        {30, 63}},
                                       {4, 10, 12, 10, 4, 3, 4, 4, 3});
                break;
            case Afro:
                // Eleven lobes run from 0.85 pi to 2.15 pi, so the outermost ones sit a little
                // below the middle of the ring of lobes. The large circle after the loop fills the
                // space between them.
                for (int i = 0; i < 11; ++i) {
                    const float a = kPi * (0.85f + 1.3f * i / 10.0f);
                    back.AddCircle(head + Vec2{std::cos(a) * 19.0f, std::sin(a) * 17.0f - 3.0f}, 9.5f);
                }
                back.AddCircle(head + Vec2{0, -6}, 19.0f);
                break;
            case Ponytail:
                back.AddRoundedPolygon({{62, 30}, {72, 34}, {78, 50}, {76, 66}, {70, 72}, {72, 56}, {66, 42}},
                                       {3, 6, 8, 6, 2, 6, 4});
                break;
            case Bun:
                // Reaches down to y 29, past the top of the skull at 26.5, so the head drawn later
                // hides the join.
                back.AddCircle({50, 21}, 8.0f);
                break;
            case TwinBuns:
                back.AddCircle({34, 25}, 7.0f);
                back.AddCircle({66, 25}, 7.0f);
                break;
            default:
                break;
        }
        if (!back.empty()) {
            fill(back, hairPaint);
        }
    }

    // Shoulders, neck and head.
    {
        Path torso = pen.NewPath().AddRoundedPolygon(
            {{12, 100}, {18, 82}, {34, 72}, {66, 72}, {82, 82}, {88, 100}}, {0, 8, 6, 6, 8, 0});
        Path neck = pen.NewPath().AddRoundedRect(43, 56, 14, 22, 4);
        // The neck is filled before the shirt, which starts at y 72 and hides the neck's lower end
        // at 78.
        fill(neck, skin.Darker(0.18f));
        fill(torso, pen.Linear({0, 70}, {0, 100}, {{0, shirt.Lighter(0.25f)}, {1, shirt.Darker(0.35f)}}));
        // A triangle in the neck's shade on top of the shirt forms the V of the neckline.
        fill(pen.NewPath().AddRoundedPolygon({{42.5f, 71.5f}, {57.5f, 71.5f}, {50, 80}}, 1.5f),
             skin.Darker(0.18f));
        // A neon trim on the collar.
        pen.Fill(clip(pen.StrokeMask({{34, 72.5f}, {42.5f, 72.5f}, {50, 80.5f}, {57.5f, 72.5f}, {66, 72.5f}},
                                     1.2f)),
                 shirt.Lighter(0.6f), Blend::Normal, 0.9f);

        // The sign mirrors the ear about x 50, giving centres at 33.4 and 66.6. The skull's edges
        // are at 34 and 66, so the face filled next covers the inner half of each ear.
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 ear{50 + side * 16.6f, 47};
            fill(pen.NewPath().AddEllipse(ear, 3.6f, 4.6f), skin.Darker(0.06f));
            fill(pen.NewPath().AddEllipse(ear + Vec2{side * 0.5f, 0}, 1.6f, 2.6f), skin.Darker(0.25f));
        }
        // The second, narrower ellipse sits lower and adds the jaw: it reaches down to y 65, the
        // skull only to 63.5. The gradient's centre lies up and to the left, as if lit from there.
        Path face = pen.NewPath();
        face.AddEllipse(head, 16.0f, 18.5f);
        face.AddEllipse({50, 52}, 13.5f, 13.0f);
        fill(face,
             pen.Radial({45, 40}, 24.0f, {{0, skin.Lighter(0.14f)}, {0.6f, skin}, {1, skin.Darker(0.18f)}}));
    }
    // The same two ellipses as the face path above; a change to one has to be made to both. This
    // mask keeps stubble and shaved hair on the skin.
    Mask faceMask =
        pen.MaskOf(pen.NewPath().AddEllipse(head, 16.0f, 18.5f).AddEllipse({50, 52}, 13.5f, 13.0f));

    // Cheeks, freckles, stubble.
    if (f.extras & Blush) {
        // Blurred and filled at less than half opacity, so the blush blends into the skin instead
        // of ending in an edge.
        for (float x : {39.5f, 60.5f}) {
            pen.Fill(pen.MaskOf(pen.NewPath().AddEllipse({x, 54}, 3.4f, 2.0f)).Blurred(pen.Len(0.8f)),
                     Color::Hex(0xFF5E7E), Blend::Normal, 0.45f);
        }
    }
    if (f.extras & Freckles) {
        // Three dots per cheek, the right ones mirrored about x 50: 39 and 61, 41 and 59, 38 and
        // 62.
        const Vec2 dots[] = {{39, 52}, {41, 54}, {38, 55}, {61, 52}, {59, 54}, {62, 55}};
        for (Vec2 d : dots) {
            pen.Fill(pen.Circle(d, 0.55f), skin.Darker(0.4f), Blend::Normal, 0.8f);
        }
    }
    if (f.extras & Stubble) {
        // The ellipse reaches down to y 68, below the chin at 65, so it has to be cut to the face.
        // The mouth is drawn later and stays clear of the tint.
        Mask beard = pen.MaskOf(pen.NewPath().AddEllipse({50, 60}, 13.0f, 8.0f));
        beard.Intersect(faceMask);
        pen.Fill(beard, hair, Blend::Normal, 0.28f);
    }

    // Eyes and brows.
    const Color iris = Color::Hex(0x3A2418);
    // White, iris, pupil and glint, stacked in that order. Iris and pupil are shifted by the same
    // amount in either eye, so both look the same way.
    auto openEye = [&](Vec2 e) {
        pen.Fill(pen.MaskOf(pen.NewPath().AddEllipse(e, 2.8f, 3.3f)), Color::Hex(0xFFFFFF));
        pen.Fill(pen.Circle(e + Vec2{0.3f, 0.3f}, 2.1f),
                 pen.Radial(e, 2.4f, {{0, iris.Lighter(0.3f)}, {1, iris}}));
        pen.Fill(pen.Circle(e + Vec2{0.3f, 0.3f}, 1.0f), Color::Hex(0x0A0A0E));
        pen.Fill(pen.Circle(e + Vec2{1.0f, -0.7f}, 0.7f), Color::Hex(0xFFFFFF));
    };
    auto closedEye = [&](Vec2 e) {
        // The arc is the upper part of a circle, which makes the closed lid bend upwards. The
        // circle's centre is lowered by 1.6, putting the top of the lid 1.2 above the eye's
        // centre.
        pen.Stroke(Pen::Arc(e + Vec2{0, 1.6f}, 2.8f, kPi * 1.15f, kPi * 1.85f, 16), 1.1f,
                   Color::Hex(0x2A1A14));
    };
    const Vec2 eyeL{43.5f, 47}, eyeR{56.5f, 47};
    switch (f.eyes) {
        case Open:
            openEye(eyeL);
            openEye(eyeR);
            break;
        case Happy:
            closedEye(eyeL);
            closedEye(eyeR);
            break;
        case Wink:
            openEye(eyeL);
            closedEye(eyeR);
            break;
        case Shades: {
            // One visor replaces both eyes, and the brows are left out further down. Its glow is
            // drawn first so that the dark glass covers all but the halo.
            Path visor = pen.NewPath().AddRoundedPolygon(
                {{33, 43}, {67, 43}, {65, 51}, {53, 52}, {50, 49}, {47, 52}, {35, 51}},
                {2, 2, 3, 2, 1, 2, 3});
            Mask vm = pen.MaskOf(visor);
            pen.Glow(vm, prop, 2.0f, 0.8f);
            pen.Fill(vm,
                     pen.Linear({0, 43}, {0, 52}, {{0, Color::Hex(0x2A2D3A)}, {1, Color::Hex(0x07070B)}}));
            // The slanted line runs almost from edge to edge and is cut to the visor, so it cannot
            // spill onto the face.
            Mask shine = pen.StrokeMask({{36, 47.5f}, {64, 45.5f}}, 1.1f);
            shine.Intersect(vm);
            pen.Fill(shine, prop.Lighter(0.3f));
            break;
        }
    }
    if (f.eyes != Shades) {
        // Very light hair would barely show against the skin, so brows are darkened above
        // luminance 0.6. The hair 0xFFCF5A has about 0.82 and gets darker brows.
        const Color brow = hair.Luminance() > 0.6f ? hair.Darker(0.45f) : hair;
        pen.Stroke({{40, 41.8f}, {43.5f, 40.6f}, {47, 41.4f}}, 1.3f, brow);
        pen.Stroke({{53, 41.4f}, {56.5f, 40.6f}, {60, 41.8f}}, 1.3f, brow);
    }
    if (f.extras & Glasses) {
        for (Vec2 e : {eyeL, eyeR}) {
            pen.Fill(pen.NewPath().AddRing(e, 4.8f, 3.9f), prop);
        }
        // The bridge joins the rims exactly: the left one ends at 43.5 + 4.8 = 48.3 and the right
        // one begins at 56.5 - 4.8 = 51.7.
        pen.Stroke({{48.3f, 46.5f}, {51.7f, 46.5f}}, 0.9f, prop);
    }

    // Nose and mouth.
    pen.Stroke(Pen::Quad({49, 50.5f}, {48.2f, 53.5f}, {50.8f, 53.8f}, 10), 0.9f, skin.Darker(0.3f));
    if (f.eyes == Happy) {
        Path mouth = pen.NewPath();
        // The upper lip is almost flat, and the lower curve gets halfway to its control point,
        // from y 57 down to 61.
        mouth.MoveTo({44.5f, 57}).QuadTo({50, 57.8f}, {55.5f, 57}).QuadTo({50, 65}, {44.5f, 57}).Close();
        Mask mm = pen.MaskOf(mouth);
        pen.Fill(mm, Color::Hex(0x5A1A22));
        Mask teeth = pen.MaskOf(pen.NewPath().AddRoundedRect(45, 56.6f, 10, 2.0f, 0.8f));
        teeth.Intersect(mm);
        pen.Fill(teeth, Color::Hex(0xFFFFFF));
        // The tongue spans y 60.2 to 63.8 while the mouth ends at 61, so after the cut just its
        // top shows.
        Mask tongue = pen.MaskOf(pen.NewPath().AddEllipse({50, 62}, 3.0f, 1.8f));
        tongue.Intersect(mm);
        pen.Fill(tongue, Color::Hex(0xFF6B81));
    } else {
        pen.Stroke(Pen::Quad({45.5f, 57.5f}, {50, 61.5f}, {54.5f, 57.5f}, 16), 1.3f, Color::Hex(0x7A2E2E));
    }

    // Hair in front.
    {
        std::vector<Vec2> pts;
        std::vector<float> radii;
        Path front = pen.NewPath();
        // One unit above the skull's centre, so arcs of roughly the skull's size rise over its top
        // edge.
        const Vec2 crown{50, 44};
        switch (f.hairStyle) {
            case Spiky:
                pts = Crown(crown, 17.5f, 19.0f, kPi * 1.02f, kPi * 1.98f, 40, 0.28f, 7);
                Append(pts, {{64, 40}, {57, 34}, {50, 36}, {43, 33}, {36, 40}});
                front.AddPolygon(pts);
                break;
            case Long:
            case Bob:
                // Long and Bob share this fringe and differ only in the rear hair. The arc starts
                // and ends slightly below the horizontal to cover the temples.
                pts = Crown(crown, 17.5f, 20.0f, kPi * 0.98f, kPi * 2.02f, 30);
                Append(pts, {{66, 46}, {63, 37}, {55, 33}, {47, 36}, {40, 35}, {34, 46}});
                front.AddRoundedPolygon(pts, 1.5f);
                break;
            case Mohawk: {
                // A narrow, tall arc, only 5 units to each side, forms the crest. The shaved sides
                // are a faint tint cut to the face and painted at once, so the crest filled after
                // the switch lies on top.
                pts = Crown({50, 44}, 5.0f, 26.0f, kPi * 1.1f, kPi * 1.9f, 30, 0.12f, 5);
                Append(pts, {{53, 34}, {47, 34}});
                front.AddPolygon(pts);
                Mask shaved = pen.MaskOf(
                    pen.NewPath().AddPolygon(Crown(crown, 17.0f, 19.0f, kPi * 1.05f, kPi * 1.95f, 30)));
                shaved.Intersect(faceMask);
                pen.Fill(shaved, hair, Blend::Normal, 0.22f);
                break;
            }
            case Afro:
                pts = Crown(crown, 17.0f, 19.5f, kPi * 1.0f, kPi * 2.0f, 30);
                Append(pts, {{66, 40}, {58, 35}, {50, 34}, {42, 35}, {34, 40}});
                front.AddRoundedPolygon(pts, 2.0f);
                break;
            case Buzz:
                pts = Crown(crown, 16.6f, 19.0f, kPi * 1.02f, kPi * 1.98f, 30);
                Append(pts, {{65, 40}, {58, 36.5f}, {50, 35.5f}, {42, 36.5f}, {35, 40}});
                front.AddRoundedPolygon(pts, 2.0f);
                break;
            case Curly:
                // Thirteen curls along the upper half circle, from angle pi to 2 pi; the polygon
                // after the loop closes the area beneath them.
                for (int i = 0; i < 13; ++i) {
                    const float a = kPi * (1.0f + i / 12.0f);
                    front.AddCircle(crown + Vec2{std::cos(a) * 15.5f, std::sin(a) * 16.5f}, 5.0f);
                }
                front.AddPolygon(Crown(crown, 16.0f, 18.0f, kPi * 1.05f, kPi * 1.95f, 20));
                break;
            case Swept:
                pts = Crown(crown, 17.5f, 19.5f, kPi * 1.0f, kPi * 2.0f, 30);
                // An uneven hairline gives the sweep: it is high on the right at (62, 34) and
                // falls to (36, 47) on the left.
                Append(pts, {{66, 44}, {62, 34}, {48, 40}, {36, 47}, {34, 40}});
                front.AddRoundedPolygon(pts, 1.5f);
                break;
            case Cap: {
                pts = Crown(crown, 17.0f, 19.0f, kPi * 1.05f, kPi * 1.95f, 30);
                Append(pts, {{66, 41}, {34, 41}});
                front.AddPolygon(pts);
                // Filled here rather than after the switch, because the cap has to lie over the
                // hair.
                fill(front, hairPaint);
                // The cap: dome, peak and button, in the prop colour.
                Path dome = pen.NewPath();
                std::vector<Vec2> d = Crown({50, 38}, 18.0f, 17.0f, kPi * 1.0f, kPi * 2.0f, 30);
                dome.AddRoundedPolygon(d, 1.0f);
                fill(dome, pen.Linear({0, 20}, {0, 38}, {{0, prop.Lighter(0.35f)}, {1, prop.Darker(0.2f)}}));
                // Drawn after the dome, so the peak hides the dome's lower edge at y 38.
                fill(pen.NewPath().AddEllipse({50, 38.5f}, 21.0f, 3.6f), prop.Darker(0.35f));
                fill(pen.NewPath().AddCircle({50, 21.5f}, 1.6f), prop.Lighter(0.5f));
                pen.Fill(clip(pen.StrokeMask(Pen::Arc({50, 38}, 12.0f, kPi * 1.2f, kPi * 1.45f, 10), 1.2f)),
                         Color::Hex(0xFFFFFF), Blend::Normal, 0.6f);
                // An empty path makes the shared fill below skip this style; otherwise it would
                // paint hair over the cap.
                front = pen.NewPath();
                break;
            }
            case Ponytail:
            case Bun:
            case TwinBuns:
                // The tied-up styles share this front; the rear layer tells them apart.
                pts = Crown(crown, 17.0f, 19.5f, kPi * 1.0f, kPi * 2.0f, 30);
                Append(pts, {{66, 42}, {60, 35}, {50, 33.5f}, {40, 35}, {34, 42}});
                front.AddRoundedPolygon(pts, 2.0f);
                break;
        }
        if (!front.empty()) {
            fill(front, hairPaint);
            // Shine on the hair.
            Mask shine = pen.StrokeMask(Pen::Arc(crown, 13.5f, kPi * 1.28f, kPi * 1.5f, 12), 1.4f);
            // The arc is fixed on the upper left for each style, so it is cut to the hair at hand.
            // On the narrow Mohawk just a short piece remains.
            shine.Intersect(pen.MaskOf(front));
            pen.Fill(shine, Color::Hex(0xFFFFFF), Blend::Normal, 0.35f);
        }
    }

    // Follows the front hair so that the cloth covers the hairline.
    if (f.extras & Bandana) {
        Path band = pen.NewPath().AddRoundedPolygon(
            {{33, 36}, {50, 31}, {67, 36}, {67, 40}, {50, 35.5f}, {33, 40}}, 1.5f);
        fill(band, prop);
        for (float x : {40.0f, 50.0f, 60.0f}) {
            // The band rises towards its middle, so the centre dot sits higher, at y 33.2 instead
            // of 35.6.
            fill(pen.NewPath().AddCircle({x, x == 50.0f ? 33.2f : 35.6f}, 0.8f), Color::Hex(0xFFFFFF), 0.9f);
        }
    }
    if (f.extras & Earrings) {
        // The x values are the ear centres from above, 50 - 16.6 and 50 + 16.6, and the rings hang
        // just below the ears. Moving the ears means changing these as well.
        for (float x : {33.4f, 66.6f}) {
            Mask e = pen.MaskOf(pen.NewPath().AddRing({x, 53.5f}, 1.7f, 0.9f));
            pen.Glow(e, Color::Hex(0xFFD400), 1.0f, 0.7f);
            pen.Fill(e, Color::Hex(0xFFD966));
        }
    }
    if (f.extras & Headphones) {
        // Last of all, so that band and cups lie over hair and ears. With radius 21.5 the band
        // runs outside the smooth hair shapes, though the tips of Spiky hair reach it.
        Mask bandM = clip(pen.StrokeMask(Pen::Arc({50, 44}, 21.5f, kPi * 1.08f, kPi * 1.92f, 40), 3.2f));
        pen.Fill(bandM, pen.Linear({0, 22}, {0, 40}, {{0, Color::Hex(0x4A4E5C)}, {1, Color::Hex(0x1A1C22)}}));
        for (float side : {-1.0f, 1.0f}) {
            // The two left edges mirror the 7-wide cups about x 50: 28.5 to 35.5 and 64.5 to 71.5.
            // The light strips at 30.3 and 69.7 lie on their outer halves.
            Path cup = pen.NewPath().AddRoundedRect(side < 0 ? 28.5f : 64.5f, 39, 7, 16, 3.2f);
            Mask cm = clip(pen.MaskOf(cup));
            pen.Glow(cm, prop, 2.0f, 0.9f);
            pen.Fill(cm,
                     pen.Linear({0, 39}, {0, 55}, {{0, Color::Hex(0x3A3E4A)}, {1, Color::Hex(0x111217)}}));
            Mask light =
                clip(pen.StrokeMask({{side < 0 ? 30.3f : 69.7f, 42}, {side < 0 ? 30.3f : 69.7f, 52}}, 1.3f));
            pen.Fill(light, prop.Lighter(0.3f));
        }
    }
}

}  // namespace IconGen
