// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator page as viewers with protanopia, deuteranopia or tritanopia see it: the page
// with an overloaded (red) and a marginal (blue) power among its black texts and its resistor
// is rendered and passed pixel by pixel through each simulation. The powers' pixels come out
// as the colours whose distances tests/core/colour_vision_test.cpp reports. With
// OHMRIX_COLOUR_VISION_PNG set, the four renderings are written there side by side (normal,
// protanopia; deuteranopia, tritanopia), as docs/colour-vision.png shows them.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <set>
#include <vector>

#include "page_state.h"
#include "recording_platform.h"
#include "tests/core/colour_vision.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

QImage Seen(const QImage& image, const Vision& vision) {
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            const Rgb colour = Seen(Rgb{static_cast<std::uint8_t>(qRed(line[x])),
                                        static_cast<std::uint8_t>(qGreen(line[x])),
                                        static_cast<std::uint8_t>(qBlue(line[x]))},
                                    vision);
            line[x] = qRgb(colour.red, colour.green, colour.blue);
        }
    }
    return seen;
}

// The colours of the pixels of image within widget's rectangle on page.
std::set<QRgb> ColoursOf(const QImage& image, const QWidget* widget, const QWidget* page) {
    std::set<QRgb> colours;
    const QRect place(widget->mapTo(page, QPoint(0, 0)), widget->size());
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            colours.insert(image.pixel(x, y) | 0xFF000000u);
        }
    }
    return colours;
}

QRgb ToQRgb(Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

TEST(ColourVisionRenderTest, ThePowersOfTheRenderedPageTurnAsTheirDesignedColoursDo) {
    RecordingPlatform platform;
    TForm1 form(platform);
    // 250,0 mW overloaded, 212,8 mW with the recommended 470 Ohm marginal.
    SetLedInputs(*form.ui, "12", "2,0", "25");
    form.Button1Click();
    ASSERT_TRUE(platform.errorBoxes.isEmpty()) << platform.errorBoxes.join(' ').toStdString();
    QWidget* page = form.ui->TabSheet1;
    form.ui->PageControl1->setCurrentWidget(page);
    const QImage rendered = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.devicePixelRatio(), 1.0);

    // For the check the powers are drawn again without smoothing, so that their text has
    // pixels of the full colour whatever the desktop's font rendering does to the edges.
    for (QLabel* power : {form.ui->Label4, form.ui->Label18}) {
        QFont font = power->font();
        font.setStyleStrategy(QFont::NoAntialias);
        power->setFont(font);
    }
    const QImage sharp = page->grab().toImage().convertToFormat(QImage::Format_RGB32);

    std::vector<QImage> views;
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        const QImage seen = Seen(sharp, vision);
        EXPECT_TRUE(
            ColoursOf(seen, form.ui->Label4, page).contains(ToQRgb(Seen(kPureRed, vision))));
        EXPECT_TRUE(
            ColoursOf(seen, form.ui->Label18, page).contains(ToQRgb(Seen(kPureBlue, vision))));
        views.push_back(Seen(rendered, vision));
    }

    if (const QString out = qEnvironmentVariable("OHMRIX_COLOUR_VISION_PNG"); !out.isEmpty()) {
        QImage sheet(rendered.width() * 2, rendered.height() * 2, QImage::Format_RGB32);
        QPainter painter(&sheet);
        for (std::size_t i = 0; i < views.size(); ++i) {
            painter.drawImage(static_cast<int>(i % 2) * rendered.width(),
                              static_cast<int>(i / 2) * rendered.height(), views[i]);
        }
        painter.end();
        EXPECT_TRUE(sheet.save(out)) << out.toStdString();
    }
}

}  // namespace
}  // namespace ohmrix
