// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens on screens of several sizes and scales.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

#include "ui/window_placement.h"

namespace ohmrix {
namespace {

struct PlacementCase {
    const char* name;
    QRect available;
    QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

// The window of 649 x 449 pixels, designed at 229, 112.
constexpr QPoint kDesigned(229, 112);
constexpr QSize kWindow(649, 449);

const PlacementCase kCases[] = {
    {"FitsOnAnOrdinaryScreen", {0, 0, 1024, 768}, {229, 112}},
    {"FitsExactlyAtTheRightAndBottom", {0, 0, 229 + 649, 112 + 449}, {229, 112}},
    {"PanelsAroundLeaveRoomAtTheDesignedPlace", {60, 30, 1220, 960}, {229, 112}},
    // 1400 x 1050 at scale 2 is 700 x 525 pixels: moved left and up just enough.
    {"TooFarRightAndDownAtScale2", {0, 0, 700, 525}, {700 - 649, 525 - 449}},
    {"OnlyTooFarDown", {0, 0, 1024, 500}, {229, 500 - 449}},
    {"PanelAtTheTopPushesItDown", {0, 150, 1024, 700}, {229, 150}},
    {"SecondScreenRightOfTheFirst", {1024, 0, 1280, 1024}, {1024, 112}},
    // 1280 x 1024 at scale 2 is 640 x 512: the window is wider than the screen, so it starts
    // at the left edge; in height it fits once moved up.
    {"WiderThanTheScreen", {0, 0, 640, 512}, {0, 512 - 449}},
    {"LargerThanTheScreenBothWays", {0, 24, 600, 400}, {0, 24}},
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, KeepsTheDesignedPlaceWhereItFitsElseTheNearestInside) {
    const PlacementCase& c = GetParam();
    const QPoint placed = PlaceInside(kDesigned, kWindow, c.available);
    EXPECT_EQ(placed.x(), c.expected.x());
    EXPECT_EQ(placed.y(), c.expected.y());
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ohmrix
