// tempodrive_png_probe: checks a screenshot. Every check prints one line; the exit status is 0 when all
// pass, 1 when one fails, 2 for bad arguments or an unreadable file.
//
//   tempodrive_png_probe FILE [checks]
//     --size W,H                       the image is W x H pixels
//     --not-blank                      many colours and a spread of brightness, not one flat fill
//     --colours N                      at least N distinct colours (5 bits a channel)
//     --expect X,Y,RRGGBB[,TOL]        the median colour of the 7 x 7 box at (X, Y) is within TOL (24) of it
//     --expect-not X,Y,RRGGBB[,TOL]    ... is not
//     --ink X0,Y0,X1,Y1,RRGGBB,MIN,MAX the share of pixels of the box within 60 of the colour is in [MIN,
//     MAX]
//     --detail X0,Y0,X1,Y1,N           the box holds at least N distinct colours (not hidden by a flat fill)
//     --bright X0,Y0,X1,Y1,MIN         at least the share MIN of the box is bright (a channel above 150)
//     --same OTHER.png,X0,Y0,X1,Y1,MAX at most the share MAX of the box differs from OTHER by more than
//                                      48 in a channel (the same scene drawn twice)
//   X and Y are fractions of the width and height from the top-left corner.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

// Loads one image as RGB and runs the checks of the command line over it from left to right. Each
// check that takes a value gets it through arg, which splits it at the commas; the pixel checks
// then boil the image or a box of it down to a figure such as a median colour, a colour count or a
// share. The outcome goes to report, which prints the line and counts failures, so a failed check
// does not stop the later ones. A malformed check ends the run at once with status 2. Positions
// are fractions, so the same arguments fit images of different sizes.
struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    // Coordinates outside the image give the nearest edge pixel, which lets Median's box hang over
    // a border. The image must have at least one pixel. Widening y before the multiplication keeps
    // the offset out of int arithmetic. The result points at three bytes inside rgb and is valid
    // until rgb changes.
    const unsigned char* At(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return &rgb[(static_cast<size_t>(y) * w + x) * 3];
    }
};

// An empty item in the middle is kept, but a trailing comma adds none: "a,,b" gives three items,
// "a,b," two and an empty string none. Callers therefore check the count before they index.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ','))
        out.push_back(item);
    return out;
}

bool Hex(const std::string& s, int c[3]) {
    if (s.size() != 6)
        return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 16);
    // strtol stops at the first character that is not a hex digit, so anything left over means the
    // text was not a colour. FF8000 passes and gives 255, 128, 0.
    if (*end)
        return false;
    c[0] = (v >> 16) & 255, c[1] = (v >> 8) & 255, c[2] = v & 255;
    return true;
}

// The median is taken for each channel on its own, so the result can be a mix that no single pixel
// has. Of the 49 values in the box, up to 24 stray ones, such as a thin line crossing it, cannot
// push the result outside the range of the others.
void Median(const Image& img, double fx, double fy, int out[3]) {
    const int cx = static_cast<int>(fx * img.w), cy = static_cast<int>(fy * img.h);
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<int> v;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                v.push_back(img.At(cx + dx, cy + dy)[ch]);
        // Only the middle value matters, so a full sort is not needed: nth_element puts at index
        // 24 the value that sorting would put there.
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        out[ch] = v[v.size() / 2];
    }
}

// Whole pixels, with x1 and y1 just past the last column and row, so the width is x1 - x0.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The box of four fractions starting at v[first]; false when they are not four.
bool ReadBox(const Image& img, const std::vector<std::string>& v, size_t first, Box& box) {
    if (v.size() < first + 4)
        return false;
    // Clamping to w and h rather than w - 1 and h - 1 suits the exclusive far edges: on a 540 wide
    // image 0.5 gives 270 and 1.0 gives 540, which takes in column 539.
    box.x0 = std::clamp(static_cast<int>(std::atof(v[first].c_str()) * img.w), 0, img.w);
    box.y0 = std::clamp(static_cast<int>(std::atof(v[first + 1].c_str()) * img.h), 0, img.h);
    box.x1 = std::clamp(static_cast<int>(std::atof(v[first + 2].c_str()) * img.w), 0, img.w);
    box.y1 = std::clamp(static_cast<int>(std::atof(v[first + 3].c_str()) * img.h), 0, img.h);
    // Refusing an empty box here lets the callers divide by its pixel count without testing for
    // zero.
    return box.x1 > box.x0 && box.y1 > box.y0;
}

// Shows the fractions as they were typed, not the clamped pixels. The four items must exist, which
// ReadBox has checked by the time this is called.
std::string BoxText(const std::vector<std::string>& v, size_t first) {
    return v[first] + "," + v[first + 1] + ".." + v[first + 2] + "," + v[first + 3];
}

bool Load(const char* path, Image& img) {
    int comp = 0;
    // Asking for 3 channels makes stb convert grey or alpha images to RGB, which the stride of 3
    // in At depends on. comp receives the file's own channel count and is not used.
    unsigned char* data = stbi_load(path, &img.w, &img.h, &comp, 3);
    if (!data)
        return false;
    img.rgb.assign(data, data + static_cast<size_t>(img.w) * img.h * 3);
    stbi_image_free(data);
    return true;
}

// The largest difference in a single channel, not a sum, so a tolerance bounds all three channels:
// (10, 20, 30) against (10, 50, 35) gives 30.
int Distance(const int a[3], const int b[3]) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tempodrive_png_probe FILE [checks]\n");
        return 2;
    }
    Image img;
    if (!Load(argv[1], img)) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 2;
    }

    int failed = 0;
    auto report = [&](bool ok, const std::string& what) {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
        failed += ok ? 0 : 1;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string opt = argv[i];
        // Moves i past the value, so it must be called just once for each option that has one.
        auto arg = [&]() -> std::vector<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "png_probe: %s needs a value\n", opt.c_str());
                std::exit(2);
            }
            return Split(argv[++i]);
        };
        if (opt == "--size") {
            auto v = arg();
            if (v.size() != 2)
                return 2;
            const int w = std::atoi(v[0].c_str()), h = std::atoi(v[1].c_str());
            report(img.w == w && img.h == h, "size " + std::to_string(img.w) + "x" + std::to_string(img.h) +
                                                 " (expected " + v[0] + "x" + v[1] + ")");
        } else if (opt == "--not-blank") {
            std::set<int> colours;
            // The two start at opposite ends so that the first pixel sets both.
            double lo = 255, hi = 0;
            // Every second column and row is enough here and reads about a quarter of the pixels.
            for (int y = 0; y < img.h; y += 2)
                for (int x = 0; x < img.w; x += 2) {
                    const unsigned char* p = img.At(x, y);
                    // Packs the top 5 bits of each channel into one 15-bit key, so close shades
                    // count as one colour: 200 and 207 both become 25, while 208 becomes 26.
                    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
                    const double l = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                    lo = std::min(lo, l);
                    hi = std::max(hi, l);
                }
            // Both conditions are needed: a black and white picture has the full brightness spread
            // but only two colours, and many hues of similar brightness fail on the spread.
            report(colours.size() >= 64 && hi - lo >= 64,
                   "not blank: " + std::to_string(colours.size()) + " colours, brightness " +
                       std::to_string(static_cast<int>(lo)) + ".." + std::to_string(static_cast<int>(hi)));
        } else if (opt == "--colours") {
            auto v = arg();
            const size_t want = v.empty() ? 0 : static_cast<size_t>(std::atoi(v[0].c_str()));
            std::set<int> colours;
            for (int y = 0; y < img.h; ++y)
                for (int x = 0; x < img.w; ++x) {
                    const unsigned char* p = img.At(x, y);
                    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
                }
            report(colours.size() >= want, std::to_string(colours.size()) + " colours (wanted at least " +
                                               std::to_string(want) + ")");
        } else if (opt == "--expect" || opt == "--expect-not") {
            auto v = arg();
            int want[3];
            // The count is tested first, so v[2] is read only when it exists.
            if (v.size() < 3 || !Hex(v[2], want)) {
                std::fprintf(stderr, "png_probe: %s X,Y,RRGGBB[,TOL]\n", opt.c_str());
                return 2;
            }
            const int tol = v.size() > 3 ? std::atoi(v[3].c_str()) : 24;
            int got[3];
            Median(img, std::atof(v[0].c_str()), std::atof(v[1].c_str()), got);
            const int d = Distance(got, want);
            char text[160];
            std::snprintf(text, sizeof text, "%s at %s,%s: %02x%02x%02x vs %s (difference %d, tolerance %d)",
                          opt == "--expect" ? "colour" : "not colour", v[0].c_str(), v[1].c_str(), got[0],
                          got[1], got[2], v[2].c_str(), d, tol);
            // The tolerance itself counts as a match. A median of 203040 against 283040 differs by
            // 8, so with a tolerance of 8 --expect passes and --expect-not fails.
            report(opt == "--expect" ? d <= tol : d > tol, text);
        } else if (opt == "--ink") {
            auto v = arg();
            int want[3];
            if (v.size() != 7 || !Hex(v[4], want)) {
                std::fprintf(stderr, "png_probe: --ink X0,Y0,X1,Y1,RRGGBB,MIN,MAX\n");
                return 2;
            }
            const int x0 = static_cast<int>(std::atof(v[0].c_str()) * img.w);
            const int y0 = static_cast<int>(std::atof(v[1].c_str()) * img.h);
            const int x1 = static_cast<int>(std::atof(v[2].c_str()) * img.w);
            const int y1 = static_cast<int>(std::atof(v[3].c_str()) * img.h);
            long inked = 0, total = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const unsigned char* p = img.At(x, y);
                    const int c[3] = {p[0], p[1], p[2]};
                    inked += Distance(c, want) <= 60 ? 1 : 0;
                    ++total;
                }
            // With 750 matching pixels in a box of 100 x 50 the share is 0.150. An empty box gets
            // 0 instead of a division by zero.
            const double share = total ? static_cast<double>(inked) / static_cast<double>(total) : 0.0;
            const double lo = std::atof(v[5].c_str()), hi = std::atof(v[6].c_str());
            char text[200];
            std::snprintf(text, sizeof text, "ink %s in %s,%s..%s,%s: %.3f (wanted %.3f..%.3f)", v[4].c_str(),
                          v[0].c_str(), v[1].c_str(), v[2].c_str(), v[3].c_str(), share, lo, hi);
            // Testing total makes an empty box fail even when MIN is 0.
            report(total > 0 && share >= lo && share <= hi, text);
        } else if (opt == "--detail" || opt == "--bright") {
            auto v = arg();
            Box b;
            if (v.size() != 5 || !ReadBox(img, v, 0, b)) {
                std::fprintf(stderr, "png_probe: %s X0,Y0,X1,Y1,N\n", opt.c_str());
                return 2;
            }
            // One pass gathers the figures for both checks, and the option then picks which one is
            // reported.
            std::set<int> colours;
            long bright = 0, total = 0;
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x) {
                    const unsigned char* p = img.At(x, y);
                    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
                    // The strongest channel decides, not the luma, so pure red (255, 0, 0) is
                    // bright although its luma is only about 76.
                    bright += std::max({p[0], p[1], p[2]}) > 150 ? 1 : 0;
                    ++total;
                }
            char text[200];
            if (opt == "--detail") {
                const size_t want = static_cast<size_t>(std::atoi(v[4].c_str()));
                std::snprintf(text, sizeof text, "detail in %s: %zu colours (wanted at least %zu)",
                              BoxText(v, 0).c_str(), colours.size(), want);
                report(colours.size() >= want, text);
            } else {
                const double share = static_cast<double>(bright) / static_cast<double>(total);
                const double want = std::atof(v[4].c_str());
                std::snprintf(text, sizeof text, "bright in %s: %.3f (wanted at least %.3f)",
                              BoxText(v, 0).c_str(), share, want);
                report(share >= want, text);
            }
        } else if (opt == "--same") {
            auto v = arg();
            Box b;
            Image other;
            // The box starts at item 1 because item 0 is the other file's name.
            if (v.size() != 6 || !ReadBox(img, v, 1, b)) {
                std::fprintf(stderr, "png_probe: --same OTHER.png,X0,Y0,X1,Y1,MAX\n");
                return 2;
            }
            // The box was worked out in pixels of img, so it marks the same place in the other
            // image only when both sizes agree. A mismatch counts as a bad argument, not as a
            // failed check.
            if (!Load(v[0].c_str(), other) || other.w != img.w || other.h != img.h) {
                std::fprintf(stderr, "png_probe: cannot compare with %s\n", v[0].c_str());
                return 2;
            }
            long differ = 0, total = 0;
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x) {
                    const unsigned char* p = img.At(x, y);
                    const unsigned char* q = other.At(x, y);
                    const int a[3] = {p[0], p[1], p[2]}, c[3] = {q[0], q[1], q[2]};
                    differ += Distance(a, c) > 48 ? 1 : 0;
                    ++total;
                }
            const double share = static_cast<double>(differ) / static_cast<double>(total);
            const double most = std::atof(v[5].c_str());
            char text[300];
            std::snprintf(text, sizeof text, "same as %s in %s: %.4f differs (allowed %.4f)", v[0].c_str(),
                          BoxText(v, 1).c_str(), share, most);
            report(share <= most, text);
        } else {
            std::fprintf(stderr, "png_probe: unknown check '%s'\n", opt.c_str());
            return 2;
        }
    }
    // The count is reduced to 1, since returning it directly would make two failures look like the
    // status for bad arguments.
    return failed ? 1 : 0;
}
