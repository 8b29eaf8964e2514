/*
 * Paints a square cover by evaluating a colour formula at points of the unit square, with x
 * running right and y running down from the top row. Draw turns the seed into one Scene of
 * colours, stars, phases and bar heights, then calls the scene function that the style names for
 * each sample point. Those functions keep no state and depend only on their arguments, so pixels
 * could be computed in any order.
 */
#include "CoverArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Rng.h"

namespace SongSynth {

namespace {

constexpr double kPi = 3.14159265358979;

struct Rgb {
    double r, g, b;
};

// Reads 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0. Bits above the low 24 are ignored.
Rgb FromHex(uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
// The clamp on t lets callers pass a rough gradient position such as d * 1.6 without leaving the
// span between a and b.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(const Rgb& a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
// Nothing is clamped here: added light may push a channel past 1, and Draw cuts it back only after
// averaging.
Rgb Add(const Rgb& a, const Rgb& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
// Eases from 0 at edge0 to 1 at edge1. The edges may come in falling order, which reverses the
// ramp: Smooth(0.006, 0.0, d) is 1 at d = 0, 0.5 at 0.003 and 0 from 0.006 on. Equal edges would
// divide by zero.
double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Everything a style needs, fixed per cover.
struct Scene {
    Rgb c0, c1, c2;
    std::vector<std::array<double, 3>> stars;  // x, y, brightness
    // Angles from 0 to 2 pi. Waves reads one for each of its five layers, so this array must not
    // get shorter than that.
    std::array<double, 6> phases{};
    std::array<double, 14> heights{};
};

// Since y grows downward, a star whose y is larger than the limit is skipped. The box test rejects
// distant stars before the costlier hypot; its 0.006 has to match the radius in Smooth, or stars
// would be cut off square.
Rgb Stars(const Scene& s, double x, double y, Rgb base, double below) {
    for (const auto& st : s.stars) {
        if (st[1] > below || std::fabs(x - st[0]) > 0.006 || std::fabs(y - st[1]) > 0.006) {
            continue;
        }
        const double d = std::hypot(x - st[0], y - st[1]);
        base = Add(base, Scale({1.0, 1.0, 1.0}, st[2] * Smooth(0.006, 0.0, d)));
    }
    return base;
}

Rgb Sun(const Scene& s, double x, double y) {
    const double horizon = 0.64;
    Rgb sky = Mix(Scale(s.c0, 0.8), s.c1, std::pow(y / horizon, 1.6));
    sky = Stars(s, x, y, sky, horizon * 0.6);
    if (y < horizon) {
        // The sun, cut by horizontal bands that thicken toward the horizon.
        const double d = std::hypot(x - 0.5, y - 0.42);
        const double inside = Smooth(0.27, 0.265, d);
        // Bands repeat every 1/38 of the height, and the cut share grows with the distance below
        // the sun's centre: at y = 0.52 it is 0.1 * 2.2 = 0.22, so about a fifth of that band
        // shows sky.
        const double band = y > 0.42 ? std::fmod((y - 0.42) * 38.0, 1.0) : 1.0;
        const double cut = y > 0.42 ? Smooth(0.0, 0.05, band - (y - 0.42) * 2.2) : 1.0;
        const Rgb sun = Mix(s.c2, Mix(s.c1, s.c2, 0.3), (y - 0.15) / 0.54);
        Rgb c = Mix(sky, sun, inside * cut);
        c = Add(c, Scale(s.c2, 0.25 * Smooth(0.45, 0.26, d) * (1.0 - inside)));  // glow
        // Mountains in front of the sun.
        const double ridge = horizon - 0.05 - 0.06 * std::fabs(std::sin(x * 7.0 + s.phases[0])) -
                             0.03 * std::sin(x * 17.0 + s.phases[1]);
        return Mix(c, Scale(s.c0, 0.55), Smooth(ridge - 0.003, ridge + 0.003, y));
    }
    // Perspective grid on the ground.
    const double depth = (y - horizon) / (1.0 - horizon);
    // Distance to the ground seen at this row: 1 at the bottom edge, 2 halfway to the horizon.
    // Depth is 0 on the horizon itself, so the floor of 0.02 stops z at 50.
    const double z = 1.0 / std::max(depth, 0.02);
    const double gx = (x - 0.5) * z;
    const double lineX = std::fabs(gx * 2.0 - std::round(gx * 2.0));
    const double lineZ = std::fabs(z * 1.5 - std::round(z * 1.5));
    // Lines are measured in ground units, and a pixel covers more ground far away, so the width
    // has to grow with z.
    const double width = 0.04 * z * 0.25 + 0.02;
    const double grid =
        std::max(Smooth(width, 0.0, lineX), Smooth(0.06 * z * 0.2 + 0.02, 0.0, lineZ) * depth);
    const Rgb ground = Scale(s.c0, 0.45 + 0.2 * depth);
    return Mix(ground, s.c1, grid * (0.4 + 0.6 * depth));
}

Rgb Rings(const Scene& s, double x, double y) {
    const double cx = 0.35 + 0.3 * (s.phases[0] / (2 * kPi));
    const double cy = 0.45 + 0.2 * (s.phases[1] / (2 * kPi));
    const double d = std::hypot(x - cx, y - cy);
    Rgb c = Mix(s.c0, Scale(s.c0, 0.5), d * 1.2);
    c = Stars(s, x, y, c, 1.0);
    const double ring = std::sin(d * 46.0 - s.phases[2]);
    const double k = Smooth(0.55, 0.75, ring) * Smooth(0.75, 0.1, d);
    c = Mix(c, Mix(s.c1, s.c2, d * 1.6), k);
    c = Mix(c, s.c2, Smooth(0.07, 0.06, d));
    return c;
}

Rgb Waves(const Scene& s, double x, double y) {
    Rgb c = Mix(s.c0, Scale(s.c0, 0.6), y);
    c = Stars(s, x, y, c, 0.35);
    const int layers = 5;
    // Painted from back to front: each layer fills the area below its wave line and sits 0.1 lower
    // than the one before, so reversing the loop would bury the nearer waves.
    for (int i = 0; i < layers; ++i) {
        const double base = 0.45 + i * 0.1;
        const double wave = base + 0.05 * std::sin(x * (5.0 + i * 1.7) * kPi * 0.5 + s.phases[i]) +
                            0.02 * std::sin(x * 19.0 + s.phases[i] * 2.0);
        const double k = Smooth(wave - 0.004, wave + 0.004, y);
        c = Mix(c, Mix(s.c1, s.c2, static_cast<double>(i) / (layers - 1)), k * (0.75 + 0.05 * i));
        // A bright crest line on each wave.
        c = Add(c, Scale(s.c2, 0.35 * Smooth(0.012, 0.0, std::fabs(y - wave))));
    }
    return c;
}

Rgb Bars(const Scene& s, double x, double y) {
    Rgb c = Mix(s.c0, Scale(s.c1, 0.35), y * 0.8);
    const int count = static_cast<int>(s.heights.size());
    const double slot = 0.8 / count;
    const double floorY = 0.72;
    // The bars share x from 0.1 to 0.9. With 14 of them, x = 0.53 gives rel of about 7.5, the
    // middle of bar 7; outside that range the index test leaves the plain background.
    const double rel = (x - 0.1) / slot;
    const int i = static_cast<int>(std::floor(rel));
    if (i >= 0 && i < count) {
        const double fx = rel - i;
        const double inBar = Smooth(0.08, 0.12, fx) * Smooth(0.92, 0.88, fx);
        // A height of 1 puts the top at 0.72 - 0.55 = 0.17.
        const double top = floorY - s.heights[i] * 0.55;
        // Lit segments, as on a level meter.
        const double seg = Smooth(0.15, 0.25, std::fmod((floorY - y) * 40.0, 1.0));
        if (y <= floorY) {
            const double k = inBar * Smooth(top - 0.003, top + 0.003, y) * seg;
            c = Mix(c, Mix(s.c2, s.c1, (y - top) / (floorY - top + 1e-6)), k);
        } else {
            const double mirror = floorY + (floorY - top) * 0.35;
            const double k = inBar * Smooth(mirror + 0.003, mirror - 0.003, y) * 0.35 * seg;
            c = Mix(c, s.c1, k * (1.0 - (y - floorY) / 0.3));
        }
    }
    return c;
}

Rgb Road(const Scene& s, double x, double y, bool arrows) {
    const double horizon = 0.42;
    if (y < horizon) {
        Rgb sky = Mix(Scale(s.c0, 0.7), s.c1, std::pow(y / horizon, 2.0));
        sky = Stars(s, x, y, sky, horizon * 0.8);
        return Add(sky, Scale(s.c2, 0.35 * Smooth(0.25, 0.0, std::hypot(x - 0.5, y - horizon))));
    }
    const double depth = (y - horizon) / (1.0 - horizon);
    // The road narrows to 0.02 at the horizon; at the bottom edge the half width is 0.52, wider
    // than the picture.
    const double halfWidth = 0.02 + 0.5 * depth;
    const double dx = std::fabs(x - 0.5);
    Rgb ground = Scale(s.c0, 0.5 + 0.3 * depth);
    const double onRoad = Smooth(halfWidth + 0.004, halfWidth - 0.004, dx);
    Rgb road = Scale(s.c0, 0.25);
    const double edge = Smooth(0.03 * depth + 0.004, 0.0, std::fabs(dx - halfWidth * 0.92));
    road = Mix(road, s.c1, edge);
    const double z = 1.0 / std::max(depth, 0.02);
    // Dashes are evenly spaced in distance z, not in y, so they shrink toward the horizon. The
    // phase slides them along the road.
    const double dash = std::fmod(z * 1.2 + s.phases[0], 1.0) < 0.5 ? 1.0 : 0.0;
    road = Mix(road, s.c2, dash * Smooth(0.012 * depth + 0.002, 0.0, dx));
    if (arrows) {
        // Chevrons pointing up the road: the way to go.
        for (int k = 0; k < 3; ++k) {
            const double cy = 0.62 + k * 0.11;
            const double d = std::fabs(y - cy + std::fabs(x - 0.5) * 0.6);
            const double size = 0.1 + 0.05 * k;
            road = Mix(road, s.c2, Smooth(0.02, 0.012, d) * Smooth(size, size - 0.01, std::fabs(x - 0.5)));
        }
    }
    return Mix(ground, road, onRoad);
}

Rgb Diamond(const Scene& s, double x, double y) {
    // Adding the two axis distances gives contour lines shaped like diamonds, where hypot would
    // give circles.
    const double d = std::fabs(x - 0.5) + std::fabs(y - 0.5);
    Rgb c = Mix(s.c0, Scale(s.c0, 0.45), d);
    c = Stars(s, x, y, c, 1.0);
    const double ring = std::fmod(d * 9.0 + s.phases[0] * 0.1, 1.0);
    const double k = Smooth(0.0, 0.06, ring) * Smooth(0.42, 0.36, ring) * Smooth(0.75, 0.05, d);
    c = Mix(c, Mix(s.c2, s.c1, d * 1.6), k);
    return c;
}

}  // namespace

std::vector<uint8_t> CoverArt::Draw(const CoverStyle& cover, uint64_t seed, int size) {
    Scene scene;
    scene.c0 = FromHex(cover.colors[0]);
    scene.c1 = FromHex(cover.colors[1]);
    scene.c2 = FromHex(cover.colors[2]);
    Rng rng(seed * 31 + 7);
    // The order of the draws decides what a seed looks like. An extra draw placed earlier would
    // shift the values taken after it and so change the covers of existing songs.
    for (int i = 0; i < 40; ++i) {
        scene.stars.push_back({rng.Uniform(), rng.Uniform(), 0.3 + 0.6 * rng.Uniform()});
    }
    for (double& p : scene.phases) {
        p = rng.Uniform() * 2.0 * kPi;
    }
    for (size_t i = 0; i < scene.heights.size(); ++i) {
        // An arch over the row: about 0.59 for the outer bars and 0.95 in the middle, before the
        // random factor.
        const double envelope = 0.55 + 0.4 * std::sin(kPi * (i + 0.5) / scene.heights.size());
        scene.heights[i] = std::clamp(envelope * (0.55 + 0.45 * rng.Uniform()), 0.1, 1.0);
    }

    constexpr int kSuper = 3;
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < kSuper; ++sy) {
                for (int sx = 0; sx < kSuper; ++sx) {
                    // Samples lie at 1/6, 1/2 and 5/6 of the pixel in each direction; averaging
                    // the nine softens hard steps such as the road dashes.
                    const double x = (px + (sx + 0.5) / kSuper) / size;
                    const double y = (py + (sy + 0.5) / kSuper) / size;
                    Rgb c;
                    if (cover.style == "rings") {
                        c = Rings(scene, x, y);
                    } else if (cover.style == "waves") {
                        c = Waves(scene, x, y);
                    } else if (cover.style == "bars") {
                        c = Bars(scene, x, y);
                    } else if (cover.style == "road") {
                        c = Road(scene, x, y, false);
                    } else if (cover.style == "guide") {
                        c = Road(scene, x, y, true);
                    } else if (cover.style == "diamond") {
                        c = Diamond(scene, x, y);
                    } else {
                        // Also the fallback for a style name that matches none of the above.
                        c = Sun(scene, x, y);
                    }
                    // Soft vignette.
                    const double v = 1.0 - 0.35 * std::pow(std::hypot(x - 0.5, y - 0.5) * 1.41421356, 2.5);
                    // The 1.414 scales the distance to 1 in the corners, where v falls to 0.65;
                    // the centre keeps its full brightness.
                    sum = Add(sum, Scale(c, v));
                }
            }
            const size_t o = (static_cast<size_t>(py) * size + px) * 4;
            const double n = kSuper * kSuper;
            rgba[o + 0] = static_cast<uint8_t>(std::lround(std::clamp(sum.r / n, 0.0, 1.0) * 255.0));
            rgba[o + 1] = static_cast<uint8_t>(std::lround(std::clamp(sum.g / n, 0.0, 1.0) * 255.0));
            rgba[o + 2] = static_cast<uint8_t>(std::lround(std::clamp(sum.b / n, 0.0, 1.0) * 255.0));
            rgba[o + 3] = 255;
        }
    }
    return rgba;
}

}  // namespace SongSynth
