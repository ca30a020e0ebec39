// SPDX-License-Identifier: GPL-3.0-or-later
// The three resistor pictures: initial bitmaps, positions, sizes and transparency.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <array>

#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// Checks the three resistor pictures of a form against fixed pixel values, at start and after
// other bitmaps are loaded. Row flattens a picture into seven labels from left to right, so that
// ExpectLaidOut can walk kPictures and match each label with its left edge by index. The tests
// read which bitmap a label holds from its ringBitmapId property, load others through
// LoadRingBitmap and call LayoutResistorPictures to place the row again. The last test reads
// pixels instead, to see where a bitmap is transparent.
std::array<QLabel*, 7> Row(const ResistorPicture& picture) {
    return {picture.leftEnd,  picture.rings[0], picture.rings[1], picture.rings[2],
            picture.rings[3], picture.rings[4], picture.rightEnd};
}

struct ExpectedPicture {
    const char* page;
    ResistorPicture (TForm1::*picture)() const;
    const char* parent;
    int top;
    std::array<int, 8> lefts;  // the seven images and the right edge
};

// Each left edge is the one before plus that image's width: in the calculator 139 + 127 for the
// left end gives 266, and five rings of 21 lead on to 371. The other two rows have the same steps,
// shifted right by 51.
const ExpectedPicture kPictures[] = {
    {"calculator",
     &TForm1::CalculatorPicture,
     "TabSheet1",
     265,
     {139, 266, 287, 308, 329, 350, 371, 509}},
    {"decoder", &TForm1::DecoderPicture, "GroupBox3", 14, {190, 317, 338, 359, 380, 401, 422, 560}},
    {"encoder", &TForm1::EncoderPicture, "GroupBox4", 14, {190, 317, 338, 359, 380, 401, 422, 560}},
};

class PictureTest : public ::testing::Test {
  protected:
    // Declared before form, because members are built in this order and the form's constructor
    // takes the platform.
    RecordingPlatform platform;
    TForm1 form{platform};

    void ExpectLaidOut() {
        for (const ExpectedPicture& expected : kPictures) {
            SCOPED_TRACE(expected.page);
            const auto row = Row((form.*expected.picture)());
            for (std::size_t i = 0; i < row.size(); ++i) {
                SCOPED_TRACE(row[i]->objectName().toStdString());
                EXPECT_EQ(row[i]->parentWidget()->objectName(), expected.parent);
                EXPECT_EQ(row[i]->pos(), QPoint(expected.lefts[i], expected.top));
                EXPECT_EQ(row[i]->height(), 112);
            }
            // No neighbour's left edge bounds the right end, so its own right edge is compared:
            // 371 + 138 = 509 in the calculator.
            EXPECT_EQ(row[6]->x() + row[6]->width(), expected.lefts[7]);
        }
    }
};

TEST_F(PictureTest, StartShowsPlainResistorsAtTheirPlaces) {
    for (const ExpectedPicture& expected : kPictures) {
        SCOPED_TRACE(expected.page);
        const ResistorPicture picture = (form.*expected.picture)();
        EXPECT_EQ(picture.leftEnd->property("ringBitmapId").toInt(), kLeftEndBitmap);
        EXPECT_EQ(picture.rightEnd->property("ringBitmapId").toInt(), kRightEndBitmap);
        for (QLabel* ring : picture.rings) {
            EXPECT_EQ(ring->property("ringBitmapId").toInt(), kPlainBodyBitmap);
        }
    }
    ExpectLaidOut();
}

TEST_F(PictureTest, ChangingRingsAndLayingOutAgainMovesNothing) {
    form.LayoutResistorPictures();
    ExpectLaidOut();
    const ResistorPicture picture = form.DecoderPicture();
    form.LoadRingBitmap(picture.rings[0], RingBitmapIdOf(BandColour::Gelb));
    form.LoadRingBitmap(picture.rings[3], RingBitmapIdOf(BandColour::Gold));
    // Loading the same bitmap a second time must change neither the id nor the layout.
    form.LoadRingBitmap(picture.rings[3], RingBitmapIdOf(BandColour::Gold));
    form.LayoutResistorPictures();
    ExpectLaidOut();
    EXPECT_EQ(picture.rings[0]->property("ringBitmapId").toInt(), 104);
    EXPECT_EQ(picture.rings[3]->property("ringBitmapId").toInt(), 110);
}

TEST_F(PictureTest, LoadingKeepsLeftAndTopAndTakesTheBitmapSize) {
    // A right end in a ring slot is wider; the slot keeps its corner and the layout moves
    // only what follows it.
    QLabel* slot = form.CalculatorPicture().rings[1];
    form.LoadRingBitmap(slot, kRightEndBitmap);
    EXPECT_EQ(slot->geometry(), QRect(287, 265, 138, 112));
    // Ring 2 started at 308; with the slot now 138 wide instead of 21 it belongs at 425, while the
    // left end before the slot stays put.
    form.LayoutResistorPictures();
    EXPECT_EQ(form.CalculatorPicture().rings[2]->x(), 287 + 138);
    EXPECT_EQ(form.CalculatorPicture().leftEnd->x(), 139);
}

// The pixmap an image shows, as 32-bit ARGB.
QImage Shown(QLabel* image) {
    return image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(PictureTest, EachBitmapsOwnKeyColourIsTransparentAndTheRestOpaque) {
    const ResistorPicture picture = form.CalculatorPicture();
    struct Probe {
        QLabel* image;
        QPoint background;
        QPoint body;
    };
    const Probe probes[] = {
        {picture.leftEnd, {0, 111}, {110, 50}},
        {picture.rings[0], {10, 5}, {10, 50}},
        // The right end's key is (255, 254, 255): a fixed white key would leave a box here.
        {picture.rightEnd, {130, 111}, {20, 50}},
        {picture.rightEnd, {60, 100}, {117, 105}},  // beside and on the lead
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.image->objectName().toStdString());
        const QImage shown = Shown(probe.image);
        // Both alphas are compared exactly, so a half transparent pixel fails either way.
        EXPECT_EQ(qAlpha(shown.pixel(probe.background)), 0);
        EXPECT_EQ(qAlpha(shown.pixel(probe.body)), 255);
    }
}

}  // namespace
}  // namespace ohmrix
