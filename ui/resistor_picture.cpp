// SPDX-License-Identifier: GPL-3.0-or-later
// The three resistor pictures: seven images side by side per page, each showing one
// bitmap of the program's resources with its key colour transparent.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <map>
#include <utility>

#include "ui/bitmaps/ring_bitmaps.h"
#include "ui/form1.h"

namespace ohmrix {

namespace {

// The bitmap id with its key colour transparent; null for an id not in the resources. Each
// id is decoded once: the pages show the same few segments again and again, 21 of them at
// start alone.
const QImage& TransparentSegment(RingBitmapId id) {
    static std::map<RingBitmapId, QImage> segments;
    if (const auto found = segments.find(id); found != segments.end()) {
        return found->second;
    }
    QImage bitmap(RingBitmapResourcePath(id));
    if (bitmap.isNull()) {
        return segments[id];
    }
    // The key colour is the bitmap's own bottom-left pixel, compared exactly: the right end
    // uses (255, 254, 255), not white.
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    QImage picture = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return segments[id] = std::move(picture);
}

}  // namespace

void TForm1::LoadRingBitmap(QLabel* image, RingBitmapId id) {
    const QImage& picture = TransparentSegment(id);
    if (picture.isNull()) {
        return;  // every id the pages pass is in the resources
    }
    image->setPixmap(QPixmap::fromImage(picture));
    image->resize(picture.size());
    image->setProperty("ringBitmapId", id);
    image->update();
}

void TForm1::LayoutResistorPictures() {
    for (const ResistorPicture& picture :
         {CalculatorPicture(), DecoderPicture(), EncoderPicture()}) {
        const std::array<QLabel*, 7> row = {picture.leftEnd,  picture.rings[0], picture.rings[1],
                                            picture.rings[2], picture.rings[3], picture.rings[4],
                                            picture.rightEnd};
        for (std::size_t i = 1; i < row.size(); ++i) {
            row[i]->move(row[i - 1]->x() + row[i - 1]->width(), row[i]->y());
        }
    }
}

void TForm1::FormCreate() {
    for (const ResistorPicture& picture :
         {CalculatorPicture(), DecoderPicture(), EncoderPicture()}) {
        LoadRingBitmap(picture.leftEnd, kLeftEndBitmap);
        LoadRingBitmap(picture.rightEnd, kRightEndBitmap);
        for (QLabel* slot : picture.rings) {
            LoadRingBitmap(slot, kPlainBodyBitmap);
        }
    }
    LayoutResistorPictures();
}

ResistorPicture TForm1::CalculatorPicture() const {
    return {ui->Image2,
            {ui->RingImage1, ui->RingImage2, ui->RingImage3, ui->RingImage4, ui->RingImage5},
            ui->Image3};
}

ResistorPicture TForm1::DecoderPicture() const {
    return {ui->Image4, {ui->Image5, ui->Image6, ui->Image7, ui->Image8, ui->Image9}, ui->Image10};
}

ResistorPicture TForm1::EncoderPicture() const {
    return {ui->Image11,
            {ui->Image12, ui->Image13, ui->Image14, ui->Image15, ui->Image16},
            ui->Image17};
}

}  // namespace ohmrix
