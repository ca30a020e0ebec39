// SPDX-License-Identifier: GPL-3.0-or-later
// Colours on light and dark palettes: the contrast measure itself, the power classes' blue and
// red, the credit link's hover blue and the greyed captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPalette>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"
#include "ui/label_colours.h"

namespace ohmrix {
namespace {

// Checks the colour helpers in three layers, each leaning on the one before. ContrastRatio is
// first held against known ratios, because the later tests use it as their yardstick. The helpers
// are then tried on bare palettes from the light and dark scheme tables. Last, real TForm1 windows
// are built under an application palette and their labels' colours read back. The application
// palette is shared by the whole process, so the window tests run in a fixture that restores it.
struct ContrastCase {
    QColor first, second;
    double ratio;  // as published for the WCAG 2 formula
};

TEST(ContrastRatioTest, MatchesPublishedWcagRatios) {
    const ContrastCase cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255), 21.0},
        {QColor(255, 255, 255), QColor(255, 255, 255), 1.0},
        {QColor(0, 0, 255), QColor(255, 255, 255), 8.59},
        {QColor(255, 0, 0), QColor(255, 255, 255), 4.00},
        {QColor(0x76, 0x76, 0x76), QColor(255, 255, 255), 4.54},  // the lightest AA grey
        {QColor(0x77, 0x77, 0x77), QColor(255, 255, 255), 4.48},
        {QColor(255, 255, 255), QColor(0x77, 0x77, 0x77), 4.48},  // order does not matter
        {QColor(0, 128, 0), QColor(255, 255, 255), 5.14},
    };
    for (const ContrastCase& c : cases) {
        SCOPED_TRACE(c.first.name().toStdString() + " on " + c.second.name().toStdString());
        // The expected ratios are rounded to two decimals, which can put them off by up to 0.005;
        // the tolerance is just above that and still tells 4.48 from 4.54.
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.006);
    }
}

// A palette with the given window and window-text colours, and the disabled window text that
// the scheme greys its captions with.
QPalette Scheme(QColor window, QColor text, QColor disabledText) {
    // Button, Base, Text and ButtonText stay as Qt derives them from the window colour; the two
    // text arguments reach WindowText only.
    QPalette palette(window, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    // Must follow the line above: setColor without a group writes all groups, so in the other
    // order the enabled colour would overwrite this grey.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    return palette;
}

struct SchemeCase {
    const char* name;
    QPalette palette;
};

// Each entry must count as dark and be too dark for pure blue, since the tests below assert both.
const SchemeCase kDarkSchemes[] = {
    {"generated from a dark button colour", QPalette(QColor(53, 53, 53))},
    {"near black, faint grey",
     Scheme(QColor(20, 20, 20), QColor(255, 255, 255), QColor(70, 70, 70))},
    {"blue-grey", Scheme(QColor(35, 38, 41), QColor(239, 240, 241), QColor(101, 104, 106))},
    {"mid grey", Scheme(QColor(85, 85, 85), QColor(240, 240, 240), QColor(120, 120, 120))},
};

const SchemeCase kLightSchemes[] = {
    {"generated from a light button colour", QPalette(QColor(239, 239, 239))},
    {"white", Scheme(QColor(255, 255, 255), QColor(0, 0, 0), QColor(190, 190, 190))},
    {"cream", Scheme(QColor(250, 240, 215), QColor(40, 30, 20), QColor(170, 160, 150))},
};

// Light palettes are not held to 4.5: pure red stays although it reaches only 4.00 on white, and
// so does the white scheme's disabled grey of 190, at about 1.9.
TEST(ReadableTextColourTest, LightPalettesKeepPureBlueAndRed) {
    for (const SchemeCase& c : kLightSchemes) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsDarkPalette(c.palette));
        EXPECT_EQ(ReadableTextColour(kQtPureBlue, c.palette), QColor(0, 0, 255));
        EXPECT_EQ(ReadableTextColour(kQtPureRed, c.palette), QColor(255, 0, 0));
        // An empty resolve mask means that the returned palette sets no role, so applying it
        // overrides nothing.
        EXPECT_EQ(ReadableDisabledTextColours(c.palette).resolveMask(), 0u);
    }
}

TEST(ReadableTextColourTest, DarkPalettesGetTheDarkestBlueAndRedThatReachAA) {
    for (const SchemeCase& c : kDarkSchemes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(IsDarkPalette(c.palette));
        const QColor window = c.palette.color(QPalette::Window);

        const QColor blue = ReadableTextColour(kQtPureBlue, c.palette);
        EXPECT_GE(ContrastRatio(blue, window), 4.5) << blue.name().toStdString();
        // Still a blue: a tint of pure blue, red and green equal and well below blue.
        EXPECT_EQ(blue.blue(), 255);
        EXPECT_EQ(blue.red(), blue.green());
        // The bound is tight on the mid grey scheme: window 85 has a luminance of about 0.091, so
        // 4.5 needs about 0.584, which a blue tint first reaches with red and green near 196.
        EXPECT_LT(blue.red(), 200);
        // And no lighter than it must be (pure blue is too dark on every one of them).
        ASSERT_GT(blue.red(), 0);
        // Red and green step down together to stay on the same line of tints. The assertion above
        // keeps them from going to -1, which is no valid colour.
        EXPECT_LT(ContrastRatio(QColor(blue.red() - 1, blue.green() - 1, 255), window), 4.5);

        const QColor red = ReadableTextColour(kQtPureRed, c.palette);
        EXPECT_GE(ContrastRatio(red, window), 4.5) << red.name().toStdString();
        EXPECT_EQ(red.red(), 255);
        EXPECT_EQ(red.green(), red.blue());
        EXPECT_LT(red.green(), 200);
        // Both branches are used: on the near black scheme pure red already has about 4.6, so
        // green may stay 0, while on mid grey it has only about 1.9 and must be lightened.
        if (red.green() > 0) {
            EXPECT_LT(ContrastRatio(QColor(255, red.green() - 1, red.blue() - 1), window), 4.5);
        } else {
            EXPECT_GE(ContrastRatio(kQtPureRed, window), 4.5);  // pure red already reads there
        }
    }
}

TEST(ReadableTextColourTest, DarkPalettesLightenOnlyTheDisabledTextsTooFaintToRead) {
    for (const SchemeCase& c : kDarkSchemes) {
        SCOPED_TRACE(c.name);
        // The helper's result carries just its overrides; resolve fills every role it leaves unset
        // from the scheme, giving the complete palette to compare.
        const QPalette shown = ReadableDisabledTextColours(c.palette).resolve(c.palette);
        for (const auto& [text, background] : {std::pair{QPalette::WindowText, QPalette::Window},
                                               std::pair{QPalette::Text, QPalette::Base},
                                               std::pair{QPalette::ButtonText, QPalette::Button}}) {
            const QColor before = c.palette.color(QPalette::Disabled, text);
            const QColor after = shown.color(QPalette::Disabled, text);
            const QColor behind = c.palette.color(QPalette::Disabled, background);
            EXPECT_GE(ContrastRatio(after, behind), 4.5) << text;
            // A grey that already reads must come back unchanged. The near black scheme's 70 on 20
            // has only about 1.95, so it takes the other branch: at least 4.5, yet more than 2
            // below the white text's 18.4.
            if (ContrastRatio(before, behind) >= 4.5) {
                EXPECT_EQ(after, before) << text;
            } else {
                // Still greyed: clearly below the enabled text.
                EXPECT_LT(ContrastRatio(after, behind),
                          ContrastRatio(c.palette.color(QPalette::Active, text), behind) - 2)
                    << text;
            }
        }
        // Nothing else of the palette changes.
        EXPECT_EQ(shown.color(QPalette::Active, QPalette::WindowText),
                  c.palette.color(QPalette::Active, QPalette::WindowText));
        EXPECT_EQ(shown.color(QPalette::Disabled, QPalette::Window),
                  c.palette.color(QPalette::Disabled, QPalette::Window));
    }
}

// Runs a test under another application palette and puts the old one back afterwards.
class WindowPaletteTest : public ::testing::Test {
  protected:
    // Runs after a failed ASSERT too, so a test that stops early does not leave its dark palette
    // to the next one.
    void TearDown() override { QApplication::setPalette(original); }

    // Initialised when the fixture is constructed, before the test body can change the application
    // palette.
    const QPalette original = QApplication::palette();
};

// Calls the handler directly, so the window need not be shown. Decimals are written with a comma
// to match RecordingPlatform's default separator.
void Compute(TForm1& form, const char* supply, const char* led, const char* current) {
    SetLedInputs(*form.ui, supply, led, current);
    form.Button1Click();
}

// Names the Active group explicitly, so the answer does not depend on whether the window is
// active; these tests never show it.
QColor FontColour(const QLabel* label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

TEST_F(WindowPaletteTest, TheDefaultLightLookIsUntouched) {
    RecordingPlatform platform;
    TForm1 form(platform);
    // Qt sets this attribute on a widget given a palette with roles of its own; unset, the form
    // simply follows the application's palette.
    EXPECT_FALSE(form.testAttribute(Qt::WA_SetPalette));
    // The power is the voltage left over times the current: (12 - 2.0) V x 20 mA = 200 mW here,
    // and (5 - 4.5) V x 1000 mA = 500 mW below.
    Compute(form, "12", "2,0", "20");  // 200 mW: marginal
    EXPECT_EQ(FontColour(form.ui->Label4), QColor(0, 0, 255));
    Compute(form, "5", "4,5", "1000");  // 500 mW: overloaded
    EXPECT_EQ(FontColour(form.ui->Label4), QColor(255, 0, 0));
    EXPECT_EQ(FontColour(form.ui->Label18), QColor(255, 0, 0));
    EXPECT_EQ(form.ui->Label11->palette().color(QPalette::Disabled, QPalette::WindowText),
              original.color(QPalette::Disabled, QPalette::WindowText));
}

TEST_F(WindowPaletteTest, ADarkPaletteShowsPowersLinkAndGreyedCaptionsReadably) {
    for (const SchemeCase& c : kDarkSchemes) {
        SCOPED_TRACE(c.name);
        // Set before the form is built, so this covers the colours chosen at construction; the
        // switch while open has its own test.
        QApplication::setPalette(c.palette);
        RecordingPlatform platform;
        TForm1 form(platform);
        const QColor window = form.ui->GroupBox1->palette().color(QPalette::Window);
        ASSERT_EQ(window, c.palette.color(QPalette::Window));

        Compute(form, "12", "2,0", "20");
        const QColor marginal = FontColour(form.ui->Label4);
        EXPECT_GE(ContrastRatio(marginal, window), 4.5) << marginal.name().toStdString();
        // White would pass the contrast check as well; this makes sure that the colour still leans
        // to blue, as the check on overloaded does for red.
        EXPECT_GT(marginal.blue(), marginal.red());
        Compute(form, "5", "4,5", "1000");
        const QColor overloaded = FontColour(form.ui->Label18);
        EXPECT_GE(ContrastRatio(overloaded, window), 4.5) << overloaded.name().toStdString();
        EXPECT_GT(overloaded.red(), overloaded.blue());

        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // sendEvent delivers before it returns, so the next line already reads the hover colour,
        // without a real pointer or a visible window.
        QApplication::sendEvent(form.ui->Label22, &enter);
        EXPECT_GE(ContrastRatio(FontColour(form.ui->Label22), window), 4.5);

        for (QLabel* greyed : {form.ui->Label11, form.ui->Label12, form.ui->Label25,
                               form.ui->Label30, form.ui->Label38}) {
            // The Disabled colours checked next are what the user sees only while the label is
            // disabled.
            ASSERT_FALSE(greyed->isEnabled());
            const QPalette shown = greyed->palette();
            EXPECT_GE(ContrastRatio(shown.color(QPalette::Disabled, QPalette::WindowText),
                                    shown.color(QPalette::Disabled, QPalette::Window)),
                      4.5)
                << greyed->objectName().toStdString();
        }
    }
}

TEST_F(WindowPaletteTest, SwitchingTheSchemeWhileOpenFollowsIt) {
    RecordingPlatform platform;
    TForm1 form(platform);
    const QColor lightGrey =
        form.ui->Label11->palette().color(QPalette::Disabled, QPalette::WindowText);

    // Picked by position, so keep the table's order: this is the near black scheme, whose own grey
    // is too faint and passes below only if the open form lightens it.
    const QPalette dark = kDarkSchemes[1].palette;
    QApplication::setPalette(dark);
    QApplication::processEvents();  // the news of a new palette reaches widgets as events
    const QPalette darkShown = form.ui->Label11->palette();
    // Overriding the greyed text must not keep the other roles from following the new scheme.
    EXPECT_EQ(darkShown.color(QPalette::Active, QPalette::Window), dark.color(QPalette::Window));
    EXPECT_GE(ContrastRatio(darkShown.color(QPalette::Disabled, QPalette::WindowText),
                            darkShown.color(QPalette::Disabled, QPalette::Window)),
              4.5);

    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(form.ui->Label11->palette().color(QPalette::Disabled, QPalette::WindowText),
              lightGrey);
    // Back on the light palette the form must have dropped its own overrides, not merely show
    // matching colours, or it would no longer follow the application in full.
    EXPECT_FALSE(form.testAttribute(Qt::WA_SetPalette));
}

}  // namespace
}  // namespace ohmrix
