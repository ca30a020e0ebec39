// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor pictures on a screen with more device pixels to the pixel: run with
// QT_SCALE_FACTOR set. The images show the bitmaps drawn for that ratio at the same size and
// places as on an ordinary screen, with each bitmap's key colour transparent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <array>
#include <map>
#include <string>

#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/bitmaps/ring_bitmaps.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// The bitmaps that suit each scale factor the test runs at.
const std::map<std::string, int> kBitmapScaleForFactor = {{"1", 1}, {"1.5", 2}, {"2", 2}};

class PictureScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string factor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toStdString();
        const auto found = kBitmapScaleForFactor.find(factor);
        ASSERT_NE(found, kBitmapScaleForFactor.end()) << "no expectation for factor " << factor;
        bitmapScale = found->second;
        ASSERT_DOUBLE_EQ(form.devicePixelRatio(), std::stod(factor));
    }

    RecordingPlatform platform;
    TForm1 form{platform};
    int bitmapScale = 0;
};

// The resource bitmap id at scale as the window must show it: key colour transparent, every
// other pixel opaque and unchanged.
QImage ExpectedShown(RingBitmapId id, int scale) {
    const QImage bitmap(RingBitmapResourcePath(id, scale));
    QImage expected(bitmap.size(), QImage::Format_ARGB32);
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = bitmap.pixel(x, y);
            expected.setPixel(x, y, p == key ? 0 : (p | 0xFF000000));
        }
    }
    return expected;
}

// Compares the device pixels that image shows with the bitmap id at the expected scale.
void ExpectShows(QLabel* image, RingBitmapId id, int scale) {
    SCOPED_TRACE(image->objectName().toStdString() + " showing " + std::to_string(id));
    const QPixmap pixmap = image->pixmap();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), scale);
    const QImage expected = ExpectedShown(id, scale);
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += shown.pixel(x, y) != expected.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // The image keeps the size of the ordinary bitmap, in pixels.
    EXPECT_EQ(image->size(), expected.size() / scale);
}

TEST_F(PictureScaleTest, StartShowsTheBitmapsOfTheScreensRatioAtTheirPlaces) {
    struct Expected {
        ResistorPicture picture;
        int left;   // of the left end
        int right;  // edge of the right end
    };
    const Expected pictures[] = {{form.CalculatorPicture(), 139, 509},
                                 {form.DecoderPicture(), 190, 560},
                                 {form.EncoderPicture(), 190, 560}};
    for (const Expected& expected : pictures) {
        const ResistorPicture& picture = expected.picture;
        ExpectShows(picture.leftEnd, kLeftEndBitmap, bitmapScale);
        for (QLabel* ring : picture.rings) {
            ExpectShows(ring, kPlainBodyBitmap, bitmapScale);
        }
        ExpectShows(picture.rightEnd, kRightEndBitmap, bitmapScale);
        EXPECT_EQ(picture.leftEnd->x(), expected.left);
        EXPECT_EQ(picture.rings[0]->x(), expected.left + 127);
        EXPECT_EQ(picture.rightEnd->x() + picture.rightEnd->width(), expected.right);
    }
}

TEST_F(PictureScaleTest, RingsLoadedLaterAreDrawnForTheScreenToo) {
    const ResistorPicture picture = form.EncoderPicture();
    form.LoadRingBitmap(picture.rings[0], RingBitmapIdOf(BandColour::Rot));
    form.LoadRingBitmap(picture.rings[4], RingBitmapIdOf(BandColour::Gold));
    form.LayoutResistorPictures();
    ExpectShows(picture.rings[0], RingBitmapIdOf(BandColour::Rot), bitmapScale);
    ExpectShows(picture.rings[4], RingBitmapIdOf(BandColour::Gold), bitmapScale);
    EXPECT_EQ(picture.rings[4]->x(), 401);
    EXPECT_EQ(picture.rightEnd->x(), 422);
}

// A window that reaches a screen with another pixel ratio, or is shown first on one, shows each
// image again from the bitmaps that suit that screen.
TEST_F(PictureScaleTest, ImagesShownForAnotherRatioAreDrawnAnewOnAScreenChange) {
    const ResistorPicture picture = form.DecoderPicture();
    form.LoadRingBitmap(picture.rings[1], RingBitmapIdOf(BandColour::Violett));
    const int otherScale = bitmapScale == 1 ? 2 : 1;
    for (const QEvent::Type type : {QEvent::ScreenChangeInternal, QEvent::Show}) {
        SCOPED_TRACE(type == QEvent::Show ? "show" : "screen change");
        // As drawn for the other screen.
        for (QLabel* image : {picture.leftEnd, picture.rings[1]}) {
            QPixmap other(
                RingBitmapResourcePath(image->property("ringBitmapId").toInt(), otherScale));
            other.setDevicePixelRatio(otherScale);
            image->setPixmap(other);
        }
        if (type == QEvent::Show) {
            QShowEvent event;
            QCoreApplication::sendEvent(&form, &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&form, &event);
        }
        ExpectShows(picture.leftEnd, kLeftEndBitmap, bitmapScale);
        ExpectShows(picture.rings[1], RingBitmapIdOf(BandColour::Violett), bitmapScale);
        EXPECT_EQ(picture.rings[2]->x(), 359);
    }
}

}  // namespace
}  // namespace ohmrix
