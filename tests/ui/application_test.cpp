// SPDX-License-Identifier: GPL-3.0-or-later
// The application as the desktop sees it: its name, version and desktop entry, the icon that
// the window carries at several sizes, and Qt's own texts in German.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QSize>
#include <memory>

#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

TEST(ApplicationTest, NameVersionAndDesktopEntryAreTheProjects) {
    EXPECT_EQ(QApplication::applicationName(), "Ohmrix");
    EXPECT_EQ(QApplication::applicationVersion(), OHMRIX_TEST_PROJECT_VERSION);
    EXPECT_EQ(QGuiApplication::desktopFileName(), OHMRIX_TEST_APP_ID);
}

TEST(ApplicationTest, WindowCarriesTheIconFromSixteenToSixtyFourPixels) {
    const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), expected);
    EXPECT_EQ(AppIcon().availableSizes(), expected);
}

TEST(ApplicationTest, EverySizeShowsTheResistorAcrossATransparentSquare) {
    for (const int size : WindowIconSizes()) {
        SCOPED_TRACE(size);
        const QImage image =
            AppIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
        // The body fills the middle; the leads reach both edges at half height.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        for (const int x : {0, last}) {
            const QRgb lead = image.pixel(x, size / 2);
            EXPECT_GT(qAlpha(lead), 100) << x;
            EXPECT_NEAR(qRed(lead), qBlue(lead), 20) << "grey lead at " << x;
        }
    }
}

// The visible texts of a menu's actions, without mnemonics and shortcuts.
QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        texts << action->text().section('\t', 0, 0).remove('&');
    }
    return texts;
}

TEST(ApplicationTest, TheContextMenuOfEveryTextFieldIsGerman) {
    RecordingPlatform platform;
    TForm1 form(platform);
    const QStringList german = {"Rückgängig", "Wiederherstellen", "Ausschneiden",   "Kopieren",
                                "Einfügen",   "Löschen",          "Alles auswählen"};
    for (QLineEdit* field : {form.ui->CB1->lineEdit(), form.ui->CB2->lineEdit(),
                             form.ui->CB3->lineEdit(), form.ui->Edit1}) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(field->parentWidget()->objectName().toStdString());
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        EXPECT_EQ(ActionTexts(*menu), german);
    }
}

}  // namespace
}  // namespace ohmrix
