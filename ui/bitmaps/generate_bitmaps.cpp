// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the bitmaps of the resistor pictures and writes them as 8-bit palette BMP files, and
// the Qt resource collection that lists them.
//
// Usage: ohmrix_generate_bitmaps <output folder> [scale...]
//
// Every picture is described as a scene, a function from a point in the coordinates of the
// 1x bitmap to a colour (or nothing, for the background). Each pixel averages 8 x 8 samples of
// its scene, so curved edges come out smooth; the result is reduced to a 256-entry palette
// whose first entry is the key colour that the window treats as transparent. Each bitmap is
// drawn twice: ID.bmp at its own size for ordinary screens, and ID@2x.bmp at twice the width
// and height for screens with two device pixels to the pixel, drawn from the same scene at the
// finer grid rather than enlarged. Other scales can be asked for (ID@3x.bmp for three device
// pixels to the pixel); the resource collection lists exactly the files drawn.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/band_colour.h"

namespace {

using ohmrix::BandColour;
using ohmrix::RingBitmapId;

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double f) {
    return {a.r * f, a.g * f, a.b * f};
}
Rgb Mix(Rgb a, Rgb b, double t) {
    return a * (1 - t) + b * t;
}
double Luminance(Rgb c) {
    return 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
}

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    auto operator<=>(const Rgb8&) const = default;
};

std::uint8_t Channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
Rgb8 ToRgb8(Rgb c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b)};
}
Rgb ToRgb(Rgb8 c) {
    return {double(c.r), double(c.g), double(c.b)};
}

double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A colour at a position along some axis (a pixel row, or a place across a wire).
struct Knot {
    double at;
    Rgb colour;
};

// Eases between neighbouring knots, so shading has no visible kinks.
Rgb Interpolate(std::span<const Knot> knots, double at) {
    if (at <= knots.front().at) return knots.front().colour;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (at <= knots[i].at) {
            const double t = (at - knots[i - 1].at) / (knots[i].at - knots[i - 1].at);
            return Mix(knots[i - 1].colour, knots[i].colour, SmoothStep(t));
        }
    }
    return knots.back().colour;
}

// The body is a horizontal cylinder lit from above: pale rims at rows 17 and 83, a highlight
// around rows 33 and 34, the plain colour at mid-height and some reflected light near the bottom.
constexpr Rgb kBodyColour{166, 116, 80};
constexpr int kBodyTop = 17;
constexpr int kBodyBottom = 83;
constexpr double kAxisY = 50.5;
constexpr double kBodyHalfHeight = 33.5;
const std::array kBodyProfile{
    Knot{17, {207, 182, 165}}, Knot{18, {168, 119, 83}},  Knot{23, {170, 120, 83}},
    Knot{28, {188, 138, 94}},  Knot{33, {221, 171, 116}}, Knot{34, {221, 171, 116}},
    Knot{39, {190, 140, 96}},  Knot{45, {166, 116, 80}},  Knot{62, {166, 116, 80}},
    Knot{70, {181, 132, 89}},  Knot{82, {196, 147, 100}}, Knot{83, {221, 195, 173}},
};

// The body's shading is a profile over the rows of the 1x bitmap. A pixel of a bitmap drawn at
// scale takes the profile at its own centre, in those rows: at scale 1 that is exactly its
// row, at scale 2 the two halves of a row get the profile a quarter row above and below it.
double ProfileRow(double y, int scale) {
    return (std::floor(y * scale) + 0.5) / scale - 0.5;
}

Rgb BodyAtRow(double row) {
    return Interpolate(kBodyProfile, row);
}

// A painted band takes the body's light: brighter rows lift it towards white like a gloss,
// darker rows darken it.
Rgb ShadeBand(Rgb band, double row) {
    const double light = Luminance(BodyAtRow(row)) / Luminance(kBodyColour);
    if (light >= 1) return Mix(band, {255, 255, 255}, (light - 1) * 0.55);
    return band * light;
}

// Gold and silver bands shine in stripes along their length instead of taking the body's light.
const std::array kGoldStripes{
    Knot{18, {120, 100, 50}},  Knot{22, {165, 146, 80}},  Knot{27, {233, 218, 134}},
    Knot{31, {196, 178, 102}}, Knot{36, {81, 61, 29}},    Knot{40, {140, 121, 64}},
    Knot{45, {193, 175, 101}}, Knot{53, {193, 175, 101}}, Knot{58, {226, 210, 128}},
    Knot{63, {150, 131, 70}},  Knot{68, {81, 61, 29}},    Knot{74, {165, 146, 80}},
    Knot{78, {215, 199, 120}}, Knot{82, {130, 110, 55}},
};
const std::array kSilverStripes{
    Knot{18, {90, 88, 88}},    Knot{22, {150, 142, 136}}, Knot{27, {236, 222, 210}},
    Knot{31, {172, 162, 154}}, Knot{36, {52, 52, 52}},    Knot{40, {78, 74, 72}},
    Knot{45, {107, 99, 97}},   Knot{53, {107, 99, 97}},   Knot{58, {200, 188, 178}},
    Knot{63, {122, 114, 110}}, Knot{68, {52, 52, 52}},    Knot{74, {130, 122, 116}},
    Knot{78, {190, 180, 170}}, Knot{82, {100, 96, 94}},
};

enum class Finish { kPaint, kGold, kSilver };

struct Band {
    BandColour colour;
    Rgb rgb;  // at mid-height
    Finish finish;
};

const std::array kBands{
    Band{BandColour::Schwarz, {20, 20, 20}, Finish::kPaint},
    Band{BandColour::Braun, {104, 57, 23}, Finish::kPaint},
    Band{BandColour::Rot, {215, 36, 36}, Finish::kPaint},
    Band{BandColour::Orange, {254, 136, 10}, Finish::kPaint},
    Band{BandColour::Gelb, {217, 210, 54}, Finish::kPaint},
    Band{BandColour::Gruen, {24, 159, 49}, Finish::kPaint},
    Band{BandColour::Blau, {36, 73, 118}, Finish::kPaint},
    Band{BandColour::Violett, {156, 60, 183}, Finish::kPaint},
    Band{BandColour::Grau, {126, 117, 104}, Finish::kPaint},
    Band{BandColour::Weiss, {252, 238, 227}, Finish::kPaint},
    Band{BandColour::Gold, {193, 175, 101}, Finish::kGold},
    Band{BandColour::Silber, {107, 99, 97}, Finish::kSilver},
};

Rgb BandAtRow(const Band& band, double row) {
    switch (band.finish) {
        case Finish::kGold:
            return Interpolate(kGoldStripes, row);
        case Finish::kSilver:
            return Interpolate(kSilverStripes, row);
        case Finish::kPaint:
            break;
    }
    return ShadeBand(band.rgb, row);
}

// A ring around the cylinder, seen slightly from the left: its centre line is half an ellipse
// that reaches column 6.5 at mid-height and column 13 near the rims.
bool InsideBand(double x, double y) {
    constexpr double kRightmost = 16.32;
    constexpr double kBow = 9.82;
    constexpr double kRadius = 34.0;
    constexpr double kHalfWidth = 5.25;
    const double dy = (y - kAxisY) / kRadius;
    const double centre = kRightmost - kBow * std::sqrt(std::max(0.0, 1 - dy * dy));
    return std::abs(x - centre) < kHalfWidth;
}

// A question mark 17 pixels wide in rows 39 to 61, centred on the segment.
bool InsideQuestionMark(double x, double y) {
    constexpr double kCentreX = 10.5;
    constexpr double kCentreY = 45.5;
    constexpr double kRadiusX = 8.5;
    constexpr double kRadiusY = 6.5;
    constexpr double kStroke = 3.5;
    const double dx = x - kCentreX;
    const double dy = y - kCentreY;
    const double outer = std::hypot(dx / kRadiusX, dy / kRadiusY);
    const double inner = std::hypot(dx / (kRadiusX - kStroke), dy / (kRadiusY - kStroke));
    const double angle = std::atan2(dy / kRadiusY, dx / kRadiusX) * 180 / std::numbers::pi;
    // The hook runs from the left, over the top, down to the bottom; its lower left is open.
    const bool hook = outer < 1 && inner >= 1 && !(angle > 90 && angle < 160);
    const bool stem = std::abs(dx) < kStroke / 2 && y >= kCentreY + kRadiusY - kStroke && y < 56;
    const bool dot = std::hypot(x - kCentreX, y - 59.5) < 2.3;
    return hook || stem || dot;
}

using Scene = std::function<std::optional<Rgb>(double x, double y)>;

Scene SegmentScene(const Band* band, bool questionMark, int scale) {
    return [band, questionMark, scale](double x, double y) -> std::optional<Rgb> {
        if (y < kBodyTop || y >= kBodyBottom + 1) return std::nullopt;
        const double row = ProfileRow(y, scale);
        // The band leaves the pale rims of the body free.
        if (band && y >= kBodyTop + 1 && y < kBodyBottom && InsideBand(x, y))
            return BandAtRow(*band, row);
        if (questionMark && InsideQuestionMark(x, y)) return Rgb{0, 0, 0};
        return BodyAtRow(row);
    };
}

// The lead is a round grey wire, lit from the outside of its bend.
const std::array kWireProfile{
    Knot{-1.0, {120, 123, 131}}, Knot{-0.6, {214, 217, 225}}, Knot{-0.2, {184, 188, 197}},
    Knot{0.1, {169, 173, 182}},  Knot{0.6, {132, 135, 143}},  Knot{1.0, {92, 95, 102}},
};

struct EndPiece {
    double joint;       // x of the edge where the body meets ring slot 1 or 5
    double widest;      // distance of the cap's widest place from the joint
    double leadX;       // centre column of the lead's way down
    double leadY;       // centre row of the lead where it leaves the cap
    double leadRadius;  // half the thickness of the lead
};

constexpr double kShoulder = 20;  // length of the rise from the body to the cap
constexpr double kCapReach = 30;  // length of the cap's rounded end beyond its widest place
constexpr double kCapBulge = 6;   // how far the cap stands out over the body
constexpr double kBendRadius = 14;

// Half the height of the body at a distance u from the joint; 0 beyond the cap.
double CapHalfHeight(const EndPiece& piece, double u) {
    const double neck = piece.widest - kShoulder;
    if (u <= neck) return kBodyHalfHeight;
    if (u <= piece.widest) return kBodyHalfHeight + kCapBulge * SmoothStep((u - neck) / kShoulder);
    const double t = (u - piece.widest) / kCapReach;
    if (t >= 1) return 0;
    constexpr double kRoundness = 2.4;
    return (kBodyHalfHeight + kCapBulge) * std::pow(1 - std::pow(t, kRoundness), 1 / kRoundness);
}

std::optional<Rgb> Lead(const EndPiece& piece, double x, double y) {
    const double bendX = piece.leadX + kBendRadius;
    const double bendY = piece.leadY + kBendRadius;
    double across;  // -1 on the outside of the bend, +1 on the inside
    if (x >= bendX) {
        across = (y - piece.leadY) / piece.leadRadius;
    } else if (y >= bendY) {
        across = (x - piece.leadX) / piece.leadRadius;
    } else {
        across = (kBendRadius - std::hypot(x - bendX, y - bendY)) / piece.leadRadius;
    }
    if (std::abs(across) >= 1) return std::nullopt;
    // The cap throws a little shadow on the wire where it leaves.
    const double capEnd = piece.joint - piece.widest - kCapReach;
    const double shadow = 0.78 + 0.22 * SmoothStep((capEnd - x) / 7);
    return Interpolate(kWireProfile, across) * shadow;
}

// The left end: cap and lead; the right end is drawn as its mirror image.
Scene EndScene(EndPiece piece, int scale) {
    return [piece, scale](double x, double y) -> std::optional<Rgb> {
        const double u = piece.joint - x;
        if (u < 0) return std::nullopt;
        const double half = CapHalfHeight(piece, u);
        if (half > 0 && std::abs(y - kAxisY) < half) {
            // Map the point onto the plain body's rows, so the cap carries the same rims and
            // highlight, squeezed or stretched to its height.
            const double row = kAxisY + (y - kAxisY) * kBodyHalfHeight / half;
            const double bodyRow =
                std::clamp(ProfileRow(row, scale), double(kBodyTop), double(kBodyBottom));
            Rgb colour = BodyAtRow(bodyRow);
            // The rounded end turns away from the light.
            const double beyond = std::max(0.0, (u - piece.widest) / kCapReach);
            colour = colour * (1 - 0.35 * std::pow(beyond, 3));
            return colour;
        }
        return Lead(piece, x, y);
    };
}

Scene Mirrored(Scene scene, double width) {
    return [scene = std::move(scene), width](double x, double y) { return scene(width - x, y); };
}

struct Pixel {
    Rgb8 colour;
    bool background = true;
};

struct Picture {
    int width;
    int height;
    std::vector<Pixel> pixels;
};

// The anti-aliased rim against the background is mixed with the grey of the window's pages, not
// with the key colour, so no pale fringe shows around the drawing.
constexpr Rgb kPageGrey{240, 240, 240};

// Draws scene, given in the coordinates of a width x height bitmap, at scale times that size.
Picture Render(int width, int height, int scale, const Scene& scene) {
    constexpr int kSamples = 8;
    width *= scale;
    height *= scale;
    Picture picture{width, height, std::vector<Pixel>(std::size_t(width) * height)};
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const auto colour = scene((px + (sx + 0.5) / kSamples) / scale,
                                              (py + (sy + 0.5) / kSamples) / scale);
                    if (!colour) continue;
                    sum = sum + *colour;
                    ++covered;
                }
            }
            const double coverage = double(covered) / (kSamples * kSamples);
            if (coverage < 0.25) continue;
            const Rgb colour = Mix(kPageGrey, sum * (1.0 / covered), coverage);
            picture.pixels[std::size_t(py) * width + px] = {ToRgb8(colour), false};
        }
    }
    return picture;
}

// True when a drawn colour would pass for the key colour.
bool NearKey(Rgb8 c, Rgb8 key) {
    return std::abs(c.r - key.r) <= 2 && std::abs(c.g - key.g) <= 2 && std::abs(c.b - key.b) <= 2;
}

Rgb8 AwayFromKey(Rgb8 c, Rgb8 key) {
    while (NearKey(c, key)) {
        c.r = static_cast<std::uint8_t>(c.r - 1);
        c.g = static_cast<std::uint8_t>(c.g - 1);
        c.b = static_cast<std::uint8_t>(c.b - 1);
    }
    return c;
}

struct Weighted {
    Rgb8 colour;
    long count;
};

// Median cut: splits the colour set along its widest channel until there are enough boxes.
std::vector<Rgb8> MedianCut(std::vector<Weighted> colours, std::size_t boxCount) {
    std::vector<std::vector<Weighted>> boxes{std::move(colours)};
    auto channel = [](Rgb8 c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; };
    while (boxes.size() < boxCount) {
        int best = -1;
        int bestChannel = 0;
        int bestRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                auto [lo, hi] = std::minmax_element(
                    boxes[i].begin(), boxes[i].end(), [&](const Weighted& a, const Weighted& b) {
                        return channel(a.colour, ch) < channel(b.colour, ch);
                    });
                const int range = channel(hi->colour, ch) - channel(lo->colour, ch);
                if (range > bestRange) {
                    best = static_cast<int>(i);
                    bestChannel = ch;
                    bestRange = range;
                }
            }
        }
        if (best < 0) break;
        auto& box = boxes[std::size_t(best)];
        std::sort(box.begin(), box.end(), [&](const Weighted& a, const Weighted& b) {
            return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
        });
        const std::size_t middle = box.size() / 2;
        std::vector<Weighted> upper(box.begin() + std::ptrdiff_t(middle), box.end());
        box.resize(middle);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb8> palette;
    for (const auto& box : boxes) {
        Rgb sum;
        long total = 0;
        for (const auto& w : box) {
            sum = sum + ToRgb(w.colour) * double(w.count);
            total += w.count;
        }
        palette.push_back(ToRgb8(sum * (1.0 / double(total))));
    }
    return palette;
}

struct IndexedPicture {
    int width;
    int height;
    std::array<Rgb8, 256> palette;
    std::vector<std::uint8_t> indices;
};

// Entry 0 is the key colour, used by the background only. The pinned colours (the body's rows,
// the band at mid-height, the lead) keep their exact values; the rest share the remaining entries.
IndexedPicture Quantise(const Picture& picture, Rgb8 key, const std::vector<Rgb8>& pinned) {
    std::map<Rgb8, long> counts;
    for (const auto& p : picture.pixels)
        if (!p.background) ++counts[AwayFromKey(p.colour, key)];

    std::vector<Rgb8> entries{key};
    for (Rgb8 c : pinned)
        if (counts.contains(c) && std::find(entries.begin(), entries.end(), c) == entries.end())
            entries.push_back(c);
    std::vector<Weighted> rest;
    for (auto [c, n] : counts)
        if (std::find(entries.begin(), entries.end(), c) == entries.end()) rest.push_back({c, n});
    const std::size_t free = 256 - entries.size();
    if (rest.size() <= free) {
        for (const auto& w : rest) entries.push_back(w.colour);
    } else {
        for (Rgb8 c : MedianCut(std::move(rest), free)) entries.push_back(AwayFromKey(c, key));
    }

    IndexedPicture indexed{picture.width, picture.height, {}, {}};
    std::copy(entries.begin(), entries.end(), indexed.palette.begin());
    std::map<Rgb8, std::uint8_t> nearest;
    for (const auto& p : picture.pixels) {
        if (p.background) {
            indexed.indices.push_back(0);
            continue;
        }
        const Rgb8 c = AwayFromKey(p.colour, key);
        auto [it, inserted] = nearest.try_emplace(c, 0);
        if (inserted) {
            long bestDistance = -1;
            for (std::size_t i = 1; i < entries.size(); ++i) {
                const long dr = c.r - entries[i].r;
                const long dg = c.g - entries[i].g;
                const long db = c.b - entries[i].b;
                const long distance = dr * dr + dg * dg + db * db;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    it->second = static_cast<std::uint8_t>(i);
                }
            }
        }
        indexed.indices.push_back(it->second);
    }
    return indexed;
}

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An uncompressed bottom-up BMP with a BITMAPINFOHEADER and all 256 palette entries.
bool WriteBmp(const std::filesystem::path& path, const IndexedPicture& picture) {
    const std::uint32_t stride = (std::uint32_t(picture.width) + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * std::uint32_t(picture.height);
    const std::uint32_t dataOffset = 14 + 40 + 256 * 4;
    std::vector<char> out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, dataOffset + imageSize, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, dataOffset, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, std::uint32_t(picture.width), 4);
    PutLittleEndian(out, std::uint32_t(picture.height), 4);
    PutLittleEndian(out, 1, 2);  // planes
    PutLittleEndian(out, 8, 2);  // bits per pixel
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 2835, 4);  // 72 dots per inch, in dots per metre
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 256, 4);  // palette entries
    PutLittleEndian(out, 0, 4);
    for (Rgb8 c : picture.palette) {
        out.push_back(static_cast<char>(c.b));
        out.push_back(static_cast<char>(c.g));
        out.push_back(static_cast<char>(c.r));
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (std::uint32_t x = 0; x < stride; ++x) {
            const bool inside = x < std::uint32_t(picture.width);
            out.push_back(
                inside ? static_cast<char>(picture.indices[std::size_t(y) * picture.width + x])
                       : 0);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

struct BitmapJob {
    RingBitmapId id;
    int width;
    Scene scene;
    Rgb8 key;
    std::vector<Rgb8> pinned;
};

// Every bitmap of the pictures, drawn at scale.
std::vector<BitmapJob> Jobs(int scale) {
    constexpr int kSegmentWidth = 21;
    constexpr Rgb8 kWhite{255, 255, 255};
    // The right end has a key of its own, so a fixed white key would give it away.
    constexpr Rgb8 kRightEndKey{255, 254, 255};
    // The plain body keeps its exact colours in every bitmap, so segments and ends meet without
    // a seam.
    std::vector<Rgb8> body;
    for (int line = kBodyTop * scale; line < (kBodyBottom + 1) * scale; ++line) {
        body.push_back(ToRgb8(BodyAtRow(ProfileRow((line + 0.5) / scale, scale))));
    }
    auto with = [&body](std::initializer_list<Rgb8> extra) {
        std::vector<Rgb8> pinned(extra);
        pinned.insert(pinned.end(), body.begin(), body.end());
        return pinned;
    };
    const Rgb8 lead{169, 173, 182};

    std::vector<BitmapJob> jobs;
    for (const Band& band : kBands)
        jobs.push_back({ohmrix::RingBitmapIdOf(band.colour), kSegmentWidth,
                        SegmentScene(&band, false, scale), kWhite, with({ToRgb8(band.rgb)})});
    jobs.push_back({ohmrix::kPlainBodyBitmap, kSegmentWidth, SegmentScene(nullptr, false, scale),
                    kWhite, body});
    jobs.push_back({ohmrix::kQuestionMarkBitmap, kSegmentWidth, SegmentScene(nullptr, true, scale),
                    kWhite, with({{0, 0, 0}})});
    jobs.push_back({ohmrix::kLeftEndBitmap, 127, EndScene({127, 26.5, 20, 51, 5}, scale), kWhite,
                    with({lead})});
    constexpr double kRightEndWidth = 138;
    jobs.push_back(
        {ohmrix::kRightEndBitmap, int(kRightEndWidth),
         Mirrored(EndScene({kRightEndWidth, 40, kRightEndWidth - 117.5, kAxisY, 4.5}, scale),
                  kRightEndWidth),
         kRightEndKey, with({lead})});
    return jobs;
}

// Name of the bitmap file of id at scale, as the resources carry it.
std::string FileName(RingBitmapId id, int scale) {
    std::string name = std::to_string(id);
    if (scale != 1) {
        name += '@';
        name += std::to_string(scale);
        name += 'x';
    }
    return name + ".bmp";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> scales;
    bool usable = argc >= 2;
    for (int i = 2; usable && i < argc; ++i) {
        const std::string_view text = argv[i];
        int scale = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        usable =
            error == std::errc{} && end == text.data() + text.size() && scale >= 1 && scale <= 4;
        scales.push_back(scale);
    }
    if (!usable) {
        std::cerr << "usage: ohmrix_generate_bitmaps <output folder> [scale 1 to 4...]\n";
        return 2;
    }
    if (scales.empty()) scales = {1, 2};
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    constexpr int kHeight = 112;
    std::string collection = "<RCC>\n  <qresource prefix=\"/ohmrix/bitmaps\">\n";
    for (const int scale : scales) {
        for (const auto& job : Jobs(scale)) {
            const std::string name = FileName(job.id, scale);
            const auto picture =
                Quantise(Render(job.width, kHeight, scale, job.scene), job.key, job.pinned);
            if (!WriteBmp(folder / name, picture)) {
                std::cerr << "cannot write " << (folder / name) << '\n';
                return 1;
            }
            collection += "    <file>" + name + "</file>\n";
        }
    }
    collection += "  </qresource>\n</RCC>\n";
    std::ofstream file(folder / "ring_bitmaps.qrc");
    file << collection;
    return file ? 0 : 1;
}
