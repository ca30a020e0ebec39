// SPDX-License-Identifier: GPL-3.0-or-later
// The three resistor pictures: seven images side by side per page, each showing one
// bitmap of the program's resources with its key colour transparent.
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QToolTip>
#include <array>
#include <map>
#include <utility>

#include "ui/bitmaps/ring_bitmaps.h"
#include "ui/form1.h"

namespace ohmrix {

namespace {

// The bitmap id drawn at scale, with its key colour transparent and scale device pixels to
// the pixel; null for an id not in the resources. Each id is decoded once per scale, and its
// images share one pixmap: the pages show the same few segments again and again, 21 of them
// at start alone.
const QPixmap& TransparentSegment(RingBitmapId id, int scale) {
    static std::map<std::pair<RingBitmapId, int>, QPixmap> segments;
    const std::pair key{id, scale};
    if (const auto found = segments.find(key); found != segments.end()) {
        return found->second;
    }
    // Read by Qt's own BMP reader alone: left to detect the format, Qt would first load every
    // image format plugin to ask whether it knows the file.
    QImageReader reader(RingBitmapResourcePath(id, scale), "BMP");
    reader.setAutoDetectImageFormat(false);
    const QImage bitmap = reader.read();
    if (bitmap.isNull()) {
        return segments[key];
    }
    // The key colour is the bitmap's own bottom-left pixel, compared exactly: the right end
    // uses (255, 254, 255), not white.
    const QRgb keyColour = bitmap.pixel(0, bitmap.height() - 1);
    QImage picture = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == keyColour) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    picture.setDevicePixelRatio(scale);
    return segments[key] = QPixmap::fromImage(std::move(picture));
}

// The seven images of a picture from left to right.
std::array<QLabel*, 7> Row(const ResistorPicture& picture) {
    return {picture.leftEnd,  picture.rings[0], picture.rings[1], picture.rings[2],
            picture.rings[3], picture.rings[4], picture.rightEnd};
}

// Draws the pictures anew when the window reaches a screen whose pixel ratio wants the other
// bitmaps: when it is first shown (before that its screen is only a guess) and when it moves
// to another screen. Images that already suit the screen are left as they are.
class PictureScreenWatcher : public QObject {
  public:
    explicit PictureScreenWatcher(TForm1& form) : QObject(&form), form(form) {
        setObjectName(QStringLiteral("pictureScreenWatcher"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form &&
            (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)) {
            form.RunGuarded([this] { Redraw(); });
        }
        return false;
    }

  private:
    void Redraw() {
        bool changed = false;
        for (const ResistorPicture& picture :
             {form.CalculatorPicture(), form.DecoderPicture(), form.EncoderPicture()}) {
            for (QLabel* image : Row(picture)) {
                const int wanted = RingBitmapScale(image->devicePixelRatio());
                if (image->pixmap().devicePixelRatio() != wanted) {
                    form.LoadRingBitmap(image, image->property("ringBitmapId").toInt());
                    changed = true;
                }
            }
        }
        if (changed) {
            form.LayoutResistorPictures();
        }
    }

    TForm1& form;
};

// Shows a picture's rings in words as the tooltip of each of its seven images, for those who
// cannot tell the colours apart: the text a screen reader hears as the left end's description.
// The images keep no tooltip of their own, which screen readers would take for a description
// of every ring segment, so the picture is still described once.
class PictureToolTips : public QObject {
  public:
    explicit PictureToolTips(TForm1& form) : QObject(&form) {
        setObjectName(QStringLiteral("pictureToolTips"));
        for (const ResistorPicture& picture :
             {form.CalculatorPicture(), form.DecoderPicture(), form.EncoderPicture()}) {
            for (QLabel* image : Row(picture)) {
                described[image] = picture.leftEnd;
                image->installEventFilter(this);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        const auto found = described.find(watched);
        if (found == described.end()) {
            return false;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           found->second->accessibleDescription(), static_cast<QWidget*>(watched));
        return true;
    }

  private:
    std::map<const QObject*, const QLabel*> described;
};

// What a screen reader hears of a picture: the colours of the rings its slots show.
QString RingsDescriptionOf(const ResistorPicture& picture) {
    std::array<RingBitmapId, 5> segments{};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i] = picture.rings[i]->property("ringBitmapId").toInt();
    }
    return QString::fromStdString(RingsDescription(segments));
}

}  // namespace

void TForm1::LoadRingBitmap(QLabel* image, RingBitmapId id) {
    // On a screen with more device pixels to the pixel the finer drawing is shown at the same
    // size, so the image and the layout keep the widths of the ordinary bitmaps.
    const QPixmap& picture = TransparentSegment(id, RingBitmapScale(image->devicePixelRatio()));
    if (picture.isNull()) {
        return;  // every id the pages pass is in the resources
    }
    image->setPixmap(picture);
    image->resize(picture.deviceIndependentSize().toSize());
    image->setProperty("ringBitmapId", id);
    image->update();
}

void TForm1::LayoutResistorPictures() {
    for (const ResistorPicture& picture :
         {CalculatorPicture(), DecoderPicture(), EncoderPicture()}) {
        const std::array<QLabel*, 7> row = Row(picture);
        for (std::size_t i = 1; i < row.size(); ++i) {
            row[i]->move(row[i - 1]->x() + row[i - 1]->width(), row[i]->y());
        }
        // The left end stands for the whole picture; every result ends with this layout.
        picture.leftEnd->setAccessibleDescription(RingsDescriptionOf(picture));
    }
}

void TForm1::FormCreate() {
    for (const RingChange& image : PicturesAtStart()) {
        LoadRingBitmap(ControlLabel(image.image), image.bitmap);
    }
    LayoutResistorPictures();
    if (findChild<QObject*>(QStringLiteral("pictureScreenWatcher"), Qt::FindDirectChildrenOnly) ==
        nullptr) {
        installEventFilter(new PictureScreenWatcher(*this));
    }
    if (findChild<QObject*>(QStringLiteral("pictureToolTips"), Qt::FindDirectChildrenOnly) ==
        nullptr) {
        new PictureToolTips(*this);
    }
}

ResistorPicture TForm1::PictureOf(const PictureImages& images) const {
    ResistorPicture picture{ControlLabel(images.leftEnd), {}, ControlLabel(images.rightEnd)};
    for (std::size_t i = 0; i < picture.rings.size(); ++i) {
        picture.rings[i] = ControlLabel(images.rings[i]);
    }
    return picture;
}

ResistorPicture TForm1::CalculatorPicture() const {
    return PictureOf(kPictures[0]);
}

ResistorPicture TForm1::DecoderPicture() const {
    return PictureOf(kPictures[1]);
}

ResistorPicture TForm1::EncoderPicture() const {
    return PictureOf(kPictures[2]);
}

}  // namespace ohmrix
