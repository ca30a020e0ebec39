// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the embedded resistor picture bitmaps as the window loads them: through Qt, from the
// resources, with the bottom-left pixel as the transparent key colour. Every bitmap is there
// at its own size and drawn again at twice its width and height.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ui/bitmaps/ring_bitmaps.h"

namespace ohmrix {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBody = qRgb(166, 116, 80);

struct BitmapCase {
    std::string name;
    int id;
    int width;
    QRgb key;
    QPoint bodyPixel;  // a pixel of the plain body at mid-height
    QPoint markPixel;  // the band at mid-height, the question mark or the lead
    QRgb markColour;
    int markTolerance;  // the lead is shaded across, so its grey is only about right
};

// Band colours at mid-height (row 49, inside the band at column 6). Points are given in the
// pixels of the bitmap's own size; at scale 2 the top-left device pixel of each is checked.
const BitmapCase kCases[] = {
    {"Schwarz", 100, 21, kWhite, {20, 49}, {6, 49}, qRgb(20, 20, 20), 0},
    {"Braun", 101, 21, kWhite, {20, 49}, {6, 49}, qRgb(104, 57, 23), 0},
    {"Rot", 102, 21, kWhite, {20, 49}, {6, 49}, qRgb(215, 36, 36), 0},
    {"Orange", 103, 21, kWhite, {20, 49}, {6, 49}, qRgb(254, 136, 10), 0},
    {"Gelb", 104, 21, kWhite, {20, 49}, {6, 49}, qRgb(217, 210, 54), 0},
    {"Gruen", 105, 21, kWhite, {20, 49}, {6, 49}, qRgb(24, 159, 49), 0},
    {"Blau", 106, 21, kWhite, {20, 49}, {6, 49}, qRgb(36, 73, 118), 0},
    {"Violett", 107, 21, kWhite, {20, 49}, {6, 49}, qRgb(156, 60, 183), 0},
    {"Grau", 108, 21, kWhite, {20, 49}, {6, 49}, qRgb(126, 117, 104), 0},
    {"Weiss", 109, 21, kWhite, {20, 49}, {6, 49}, qRgb(252, 238, 227), 0},
    {"Gold", 110, 21, kWhite, {20, 49}, {6, 49}, qRgb(193, 175, 101), 0},
    {"Silber", 111, 21, kWhite, {20, 49}, {6, 49}, qRgb(107, 99, 97), 0},
    {"PlainBody", 112, 21, kWhite, {20, 49}, {6, 49}, kBody, 0},
    {"QuestionMark", 122, 21, kWhite, {20, 49}, {10, 53}, qRgb(0, 0, 0), 0},
    {"LeftEnd", 120, 127, kWhite, {126, 49}, {20, 100}, qRgb(169, 173, 182), 12},
    {"RightEnd", 121, 138, qRgb(255, 254, 255), {0, 49}, {117, 100}, qRgb(169, 173, 182), 12},
};

QImage LoadBitmap(int id, int scale = 1) {
    return QImage(RingBitmapResourcePath(id, scale));
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string Describe(QRgb c) {
    return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " +
           std::to_string(qBlue(c)) + ")";
}

// Counts the key pixels that the background reaches from the border.
int FloodBackground(const QImage& image, QRgb key) {
    std::vector<bool> seen(std::size_t(image.width() * image.height()));
    std::vector<QPoint> todo;
    for (int x = 0; x < image.width(); ++x) {
        todo.push_back({x, 0});
        todo.push_back({x, image.height() - 1});
    }
    for (int y = 0; y < image.height(); ++y) {
        todo.push_back({0, y});
        todo.push_back({image.width() - 1, y});
    }
    int count = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!image.rect().contains(p) || image.pixel(p) != key) continue;
        auto&& mark = seen[std::size_t(p.y() * image.width() + p.x())];
        if (mark) continue;
        mark = true;
        ++count;
        todo.push_back(p + QPoint(1, 0));
        todo.push_back(p + QPoint(-1, 0));
        todo.push_back(p + QPoint(0, 1));
        todo.push_back(p + QPoint(0, -1));
    }
    return count;
}

class BitmapTest : public testing::TestWithParam<std::tuple<BitmapCase, int>> {
  protected:
    const BitmapCase& c = std::get<0>(GetParam());
    const int scale = std::get<1>(GetParam());
    const QImage image = LoadBitmap(c.id, scale);
};

TEST_P(BitmapTest, IsAnEightBitPaletteImageOfItsSize) {
    ASSERT_FALSE(image.isNull()) << RingBitmapResourcePath(c.id, scale).toStdString();
    EXPECT_EQ(image.size(), QSize(c.width, 112) * scale);
    EXPECT_EQ(image.depth(), 8);
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), 256);
}

TEST_P(BitmapTest, KeyColourIsTheBorderConnectedBackgroundOnly) {
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, image.height() - 1);
    EXPECT_EQ(Describe(key), Describe(c.key));

    int keyPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == key) {
                ++keyPixels;
            } else {
                EXPECT_FALSE(Near(p, key, 2)) << "pixel " << x << "," << y << " " << Describe(p);
            }
            if (c.width == 21) {
                // Segments side by side must form one body: rows 17 to 83 are body everywhere.
                EXPECT_EQ(p == key, y < 17 * scale || y >= 84 * scale) << "pixel " << x << "," << y;
            }
        }
    }
    EXPECT_GT(keyPixels, 0);
    EXPECT_EQ(FloodBackground(image, key), keyPixels);
}

TEST_P(BitmapTest, ShowsBodyAndMarkColours) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Describe(image.pixel(c.bodyPixel * scale)), Describe(kBody));
    const QRgb mark = image.pixel(c.markPixel * scale);
    EXPECT_TRUE(Near(mark, c.markColour, c.markTolerance))
        << Describe(mark) << " instead of " << Describe(c.markColour);
}

// The finer bitmap is drawn at its own resolution: an enlarged one would consist of 2 x 2
// blocks of equal pixels, and its edges and shading would be just as coarse.
class FineBitmapTest : public testing::TestWithParam<BitmapCase> {};

TEST_P(FineBitmapTest, IsDrawnNotEnlarged) {
    const QImage image = LoadBitmap(GetParam().id, 2);
    ASSERT_FALSE(image.isNull());
    int mixedBlocks = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            mixedBlocks += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                           image.pixel(x + 1, y + 1) != first;
            ++blocks;
        }
    }
    // Each picture has curved edges or shaded rows across much of its body.
    EXPECT_GT(mixedBlocks, blocks / 20) << mixedBlocks << " of " << blocks << " blocks";
}

INSTANTIATE_TEST_SUITE_P(AllBitmaps, FineBitmapTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(AllBitmaps, BitmapTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::to_string(std::get<1>(info.param)) + "x";
                         });

// The ends continue the plain body without a seam where they meet ring slots 1 and 5.
class BitmapJointTest : public testing::TestWithParam<int> {};

TEST_P(BitmapJointTest, EndsMeetThePlainBodyRowForRow) {
    const int scale = GetParam();
    const QImage plain = LoadBitmap(112, scale);
    const QImage left = LoadBitmap(120, scale);
    const QImage right = LoadBitmap(121, scale);
    ASSERT_FALSE(plain.isNull() || left.isNull() || right.isNull());
    for (int y = 17 * scale; y < 84 * scale; ++y) {
        EXPECT_EQ(Describe(left.pixel(left.width() - 1, y)), Describe(plain.pixel(0, y)))
            << "row " << y;
        EXPECT_EQ(Describe(right.pixel(0, y)), Describe(plain.pixel(plain.width() - 1, y)))
            << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(BothScales, BitmapJointTest, testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

}  // namespace
}  // namespace ohmrix
