// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's icon from its one SVG source, so that every size shows the same
// picture: PNGs of the given sizes for the desktop's icon theme, with --raw the window's
// images as bare pixels, or with --ico one Windows icon file holding the given sizes.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

QImage Render(QSvgRenderer& renderer, int size, const QColor& background = Qt::transparent) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void PutU16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(QByteArray& out, std::uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

// The sixteen colours of the classic Windows palette, in its order.
constexpr std::array<QRgb, 16> kSixteenColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

int NearestOfSixteen(QRgb pixel) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = qRed(pixel) - qRed(kSixteenColours[i]);
        const long dg = qGreen(pixel) - qGreen(kSixteenColours[i]);
        const long db = qBlue(pixel) - qBlue(kSixteenColours[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// One icon image as Windows keeps it: a bitmap of twice the height (colour rows, then the
// transparency mask), both bottom-up with rows padded to four bytes. With sixteen colours the
// pixels are palette indices of four bits; otherwise 32-bit BGRA.
QByteArray IconBitmap(const QImage& image, bool sixteenColours) {
    const int size = image.width();
    const int bits = sixteenColours ? 4 : 32;
    const int colourRow = ((size * bits + 31) / 32) * 4;
    const int maskRow = ((size + 31) / 32) * 4;
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(size));
    PutU32(out, static_cast<std::uint32_t>(2 * size));
    PutU16(out, 1);
    PutU16(out, static_cast<unsigned>(bits));
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, sixteenColours ? 16 : 0);
    PutU32(out, 0);
    if (sixteenColours) {
        for (QRgb colour : kSixteenColours) {
            out.append(static_cast<char>(qBlue(colour)));
            out.append(static_cast<char>(qGreen(colour)));
            out.append(static_cast<char>(qRed(colour)));
            out.append('\0');
        }
    }
    const auto transparent = [&](int x, int y) { return qAlpha(image.pixel(x, y)) < 128; };
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (sixteenColours) {
                const int index = transparent(x, y) ? 0 : NearestOfSixteen(pixel);
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            } else {
                row[4 * x] = static_cast<char>(qBlue(pixel));
                row[4 * x + 1] = static_cast<char>(qGreen(pixel));
                row[4 * x + 2] = static_cast<char>(qRed(pixel));
                row[4 * x + 3] = static_cast<char>(qAlpha(pixel));
            }
        }
        out.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (transparent(x, y)) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

// Writes an .ico of the sizes given as "N" (32-bit colour; 256 is kept as PNG, as Windows
// expects of that size) or "Nx16" (sixteen colours).
int WriteIcon(QSvgRenderer& renderer, const QString& path, const std::vector<QByteArray>& sizes) {
    struct Entry {
        int size;
        bool sixteenColours;
        QByteArray data;
    };
    std::vector<Entry> entries;
    for (const QByteArray& size_text : sizes) {
        const bool sixteen = size_text.endsWith("x16");
        const int size = (sixteen ? size_text.chopped(3) : size_text).toInt();
        if (size <= 0 || size > 256) {
            std::fprintf(stderr, "no icon size %s\n", size_text.constData());
            return 1;
        }
        const QImage image = Render(renderer, size).convertToFormat(QImage::Format_ARGB32);
        QByteArray data;
        if (size == 256) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            data = IconBitmap(image, sixteen);
        }
        entries.push_back({size, sixteen, data});
    }
    QByteArray out;
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, static_cast<unsigned>(entries.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (const Entry& entry : entries) {
        out.append(static_cast<char>(entry.size == 256 ? 0 : entry.size));
        out.append(static_cast<char>(entry.size == 256 ? 0 : entry.size));
        out.append(static_cast<char>(entry.sixteenColours ? 16 : 0));
        out.append('\0');
        PutU16(out, 1);
        PutU16(out, entry.sixteenColours ? 4 : 32);
        PutU32(out, static_cast<std::uint32_t>(entry.data.size()));
        PutU32(out, offset);
        offset += static_cast<std::uint32_t>(entry.data.size());
    }
    for (const Entry& entry : entries) {
        out.append(entry.data);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write the icon file %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace

// Writes OUTPUT_DIR/<size>.rgba: size x size premultiplied RGBA pixels, row by row, which the
// program shows as they are, without decoding anything at start.
bool WriteRawPixels(QSvgRenderer& renderer, const QString& path, int size) {
    const QImage image =
        Render(renderer, size).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (file.write(row, 4LL * size) != 4LL * size) {
            return false;
        }
    }
    return true;
}

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool ico = mode == "--ico";
    const bool raw = mode == "--raw";
    // --maskable COLOUR: the icon on an opaque square of that colour, for home screens that cut
    // icons into their own shape (the resistor's body lies inside the middle 80 %, which every
    // such shape keeps) or that show no transparency (iOS); written as maskable-SIZE.png.
    const bool maskable = mode == "--maskable";
    const int first = ico || raw ? 2 : maskable ? 3 : 1;
    const QColor background = maskable && argc > 2 ? QColor(QString::fromLatin1(argv[2]))
                                                   : QColor(Qt::transparent);
    if (argc < first + 3 || !background.isValid()) {
        std::fputs("usage: ohmrix_render_icons ICON.svg OUTPUT_DIR SIZE...\n"
                   "       ohmrix_render_icons --raw ICON.svg OUTPUT_DIR SIZE...\n"
                   "       ohmrix_render_icons --maskable COLOUR ICON.svg OUTPUT_DIR SIZE...\n"
                   "       ohmrix_render_icons --ico ICON.svg OUTPUT.ico SIZE[x16]...\n",
                   stderr);
        return 2;
    }
    // Runs while building, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", argv[first]);
        return 1;
    }
    if (ico) {
        return WriteIcon(renderer, QString::fromLocal8Bit(argv[first + 1]),
                         std::vector<QByteArray>(argv + first + 2, argv + argc));
    }
    for (int i = first + 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString path =
            QString::fromLocal8Bit(argv[first + 1]) +
            QString::fromLatin1(raw ? "/%1.rgba" : maskable ? "/maskable-%1.png" : "/%1.png")
                .arg(size);
        const bool written =
            size > 0 && (raw ? WriteRawPixels(renderer, path, size)
                             : Render(renderer, size, background).save(path, "PNG"));
        if (!written) {
            std::fprintf(stderr, "cannot write a %s x %s icon to %s\n", argv[i], argv[i],
                         qPrintable(path));
            return 1;
        }
    }
    return 0;
}
