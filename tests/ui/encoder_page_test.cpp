// SPDX-License-Identifier: GPL-3.0-or-later
// The encoder page driven through its controls: the typed value reaches the ring lines and the
// picture; refusals, an overflowing number and the toggles change nothing else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// Types values into the encoder page, presses its button and checks the five ring lines, the
// picture and the error boxes. Enter brings the inputs into the state an Entry describes, and
// Encode adds the click on Button3; Lines and SlotIds read the result back. The refusal, overflow
// and toggle tests take a StateOf snapshot just before the click and expect the same page after
// it, apart from the changes they list. As ui points into form, a test that rebuilds the form
// renews ui as well.
constexpr const char* kUnreadable = "Widerstandswert sieht ungültig aus !";
constexpr const char* kNotRepresentable = "Widerstandswert nicht darstellbar !";

// What the user enters: the typed text, the ComboBox1 item ("" for no choice), the ring count
// and the tolerance (nullptr: box not ticked; "": ticked, nothing chosen).
struct Entry {
    const char* typed;
    const char* prefix;
    int rings;
    const char* tolerance;
};

class EncoderPageTest : public ::testing::Test {
  protected:
    // Makes the entries as a user would; no prefix puts ComboBox1 back to its start.
    void Enter(const Entry& entry) {
        // keyClicks adds to the text already there, so the field is emptied first.
        ui->Edit1->clear();
        QTest::keyClicks(ui->Edit1, QString::fromUtf8(entry.typed));
        if (*entry.prefix != '\0') {
            Choose(ui->ComboBox1, entry.prefix);
        } else {
            ui->ComboBox1->setCurrentIndex(-1);
        }
        QTest::mouseClick(entry.rings == 4 ? ui->RB41 : ui->RB51, Qt::LeftButton);
        // A click flips the box, so it is made just when the wanted and the present state differ.
        // With the box ticked and a null tolerance, false != true holds and one click unticks it.
        if ((entry.tolerance != nullptr) != ui->CheckBox2->isChecked()) {
            QTest::mouseClick(ui->CheckBox2, Qt::LeftButton);
        }
        // Comes after the tick, which enables ComboBox2. An empty tolerance leaves the list as it
        // is, so it means no choice on a fresh form only.
        if (entry.tolerance != nullptr && *entry.tolerance != '\0') {
            Choose(ui->ComboBox2, entry.tolerance);
        }
    }

    // Makes the entries, then presses "Rechnen".
    void Encode(const Entry& entry) {
        Enter(entry);
        QTest::mouseClick(ui->Button3, Qt::LeftButton);
    }

    std::array<int, 5> SlotIds() const { return RingBitmapIds(form->EncoderPicture()); }

    std::array<QString, 5> Lines() const {
        return {ui->Label36->text(), ui->Label37->text(), ui->Label38->text(), ui->Label39->text(),
                ui->Label40->text()};
    }

    RecordingPlatform platform{','};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(platform);
    Ui::TForm1* ui = form->ui.get();
};

// The rings hold two digits at 4 rings and three at 5. So 4,7 K is 47 x 100 with red as
// multiplier, while 47 ohms at 5 rings are 470 : 10 with gold. A ticked box without a choice gives
// violet, the band of 0,1%. For 999 the two digits round from 99,9 to 100, which becomes 10 x 100.
TEST_F(EncoderPageTest, WorkedValuesReachLinesAndPicture) {
    struct Row {
        char separator;
        Entry entry;
        std::array<const char*, 5> lines;  // Label36 to Label40; captions where nothing is written
        std::array<int, 5> slotIds;
    };
    const Row rows[] = {
        {',',
         {"47", "(nix)", 4, nullptr},
         {"1. Ring = Gelb", "2. Ring = Violett", "3. Ring =", "4. Ring = Schwarz", "5. Ring ="},
         {104, 107, 112, 100, 112}},
        {',',
         {"4,7", "K", 4, "5%"},
         {"1. Ring = Gelb", "2. Ring = Violett", "3. Ring =", "4. Ring = Rot", "5. Ring = Gold"},
         {104, 107, 112, 102, 110}},
        {'.',
         {"0.47", "(nix)", 4, "20%"},
         {"1. Ring = Gelb", "2. Ring = Violett", "3. Ring =", "4. Ring = Silber",
          "5. Ring = (keiner)"},
         {104, 107, 112, 111, 112}},
        // The point is read under the comma too.
        {',',
         {"4.7", "M", 5, "1%"},
         {"1. Ring = Gelb", "2. Ring = Violett", "3. Ring = Schwarz", "4. Ring = Gelb",
          "5. Ring = Braun"},
         {104, 107, 100, 104, 101}},
        {',',
         {"47", "(nix)", 5, ""},
         {"1. Ring = Gelb", "2. Ring = Violett", "3. Ring = Schwarz", "4. Ring = Gold",
          "5. Ring = Violett"},
         {104, 107, 100, 110, 107}},
        {',',
         {"100", "", 4, nullptr},
         {"1. Ring = Braun", "2. Ring = Schwarz", "3. Ring =", "4. Ring = Braun", "5. Ring ="},
         {101, 100, 112, 101, 112}},
        // 999 rounds to 1,0 K: the carry takes the next multiplier.
        {',',
         {"999", "(nix)", 4, nullptr},
         {"1. Ring = Braun", "2. Ring = Schwarz", "3. Ring =", "4. Ring = Rot", "5. Ring ="},
         {101, 100, 112, 102, 112}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry.typed);
        // The tolerance items are written with this separator when the form is built, so it has to
        // be set first.
        platform.separator = row.separator;
        form = std::make_unique<TForm1>(platform);
        ui = form->ui.get();

        Encode(row.entry);

        std::array<QString, 5> lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i] = QString::fromUtf8(row.lines[i]);
        }
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(SlotIds(), row.slotIds);
        // The input is not rewritten to the rounded value: 999 stays although the rings show 1,0
        // K.
        EXPECT_EQ(ui->Edit1->text(), QString::fromUtf8(row.entry.typed));
        EXPECT_TRUE(platform.errorBoxes.isEmpty());
    }
}

TEST_F(EncoderPageTest, PointLocaleShowsEveryToleranceWithThePointAndEachPaintsItsBand) {
    platform.separator = '.';
    form = std::make_unique<TForm1>(platform);
    ui = form->ui.get();
    struct Tolerance {
        const char* item;
        int band;
    };
    const Tolerance tolerances[] = {{"0.1%", 107}, {"0.25%", 106}, {"0.5%", 105}, {"1%", 101},
                                    {"2%", 102},   {"5%", 110},    {"10%", 111},  {"20%", 112}};
    // Stops the test when the counts differ, because the loop indexes tolerances by the list's
    // count.
    ASSERT_EQ(ui->ComboBox2->count(), static_cast<int>(std::size(tolerances)));
    for (int index = 0; index < ui->ComboBox2->count(); ++index) {
        const Tolerance& tolerance = tolerances[index];
        SCOPED_TRACE(tolerance.item);
        EXPECT_EQ(ui->ComboBox2->itemText(index), QString::fromUtf8(tolerance.item));
        Encode({"4.7", "K", 4, tolerance.item});
        EXPECT_TRUE(platform.errorBoxes.isEmpty());
        // 4.7 K gives 47 x 100, so the first four slots stay the same and the last alone follows
        // the tolerance.
        EXPECT_EQ(SlotIds(), (std::array<int, 5>{104, 107, 112, 102, tolerance.band}));
    }
}

TEST_F(EncoderPageTest, EncodingClosesUpThePicture) {
    const QPoint laidOut = ui->Image14->pos();
    ui->Image14->move(laidOut + QPoint(9, 0));

    Encode({"47", "(nix)", 4, nullptr});

    EXPECT_EQ(ui->Image14->pos(), laidOut);
}

TEST_F(EncoderPageTest, FourRingsWithoutToleranceKeepThirdAndFifthLines) {
    // 15 K at 5 rings is 150 x 100, so the third line says black and the fifth blue; the second
    // encoding has to leave both texts alone.
    Encode({"15", "K", 5, "0,25%"});
    ASSERT_EQ(Lines()[2], QStringLiteral("3. Ring = Schwarz"));
    ASSERT_EQ(Lines()[4], QStringLiteral("5. Ring = Blau"));

    Encode({"2,2", "K", 4, nullptr});

    EXPECT_EQ(Lines(),
              (std::array<QString, 5>{"1. Ring = Rot", "2. Ring = Rot", "3. Ring = Schwarz",
                                      "4. Ring = Rot", "5. Ring = Blau"}));
    EXPECT_FALSE(ui->Label38->isEnabled());
    // The two unused rings differ in the picture: the third slot is emptied to 112, while the
    // fifth keeps the 106 of the earlier blue band.
    EXPECT_EQ(SlotIds(), (std::array<int, 5>{102, 102, 112, 102, 106}));
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
}

TEST_F(EncoderPageTest, TogglesOnlySwitchTheirControl) {
    Encode({"15", "K", 5, "0,25%"});
    // A changed value that an encoding would pick up.
    ui->Edit1->clear();
    QTest::keyClicks(ui->Edit1, "82");

    struct Step {
        QAbstractButton* button;
        std::map<std::string, std::string> changes;
    };
    // Each step builds on the page left by the one before. The encoding above ends with the box
    // ticked and RB51 checked, so the box is unticked first and RB41 clicked before RB51.
    const Step steps[] = {
        {ui->CheckBox2, {{"CheckBox2.checked", "0"}, {"ComboBox2.enabled", "0"}}},
        {ui->CheckBox2, {{"CheckBox2.checked", "1"}, {"ComboBox2.enabled", "1"}}},
        {ui->RB41, {{"RB41.checked", "1"}, {"RB51.checked", "0"}, {"Label38.enabled", "0"}}},
        {ui->RB51, {{"RB41.checked", "0"}, {"RB51.checked", "1"}, {"Label38.enabled", "1"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button->objectName().toStdString());
        PageState expected = StateOf(ui->TabSheet3);
        QTest::mouseClick(step.button, Qt::LeftButton);

        for (const auto& [property, value] : step.changes) {
            expected[property] = value;
        }
        EXPECT_EQ(StateOf(ui->TabSheet3), expected);
    }
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
}

TEST_F(EncoderPageTest, RefusalShowsItsBoxFocusesEdit1AndChangesNothing) {
    form->show();
    QApplication::setActiveWindow(form.get());
    // Qt reports a focus widget only for an active window, and the focus check below depends on
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Edit1 can take the focus only while its page is shown.
    ui->PageControl1->setCurrentWidget(ui->TabSheet3);
    // An earlier result with every line written, and one image out of place so that a layout
    // would show.
    Encode({"15", "K", 5, "0,25%"});
    ui->Image13->move(ui->Image13->pos() + QPoint(9, 0));

    struct Case {
        Entry entry;
        const char* message;
    };
    // At 4 rings a value needs two digits times at most 10^9. 1000 G is 10 x 10^11, and 99,96 G
    // rounds to 100 x 10^9, that is 10 x 10^10.
    const Case cases[] = {
        {{"", "", 4, nullptr}, kUnreadable},
        {{"4,7x", "(nix)", 4, nullptr}, kUnreadable},
        {{"0", "(nix)", 4, "5%"}, kNotRepresentable},
        {{"-47", "(nix)", 5, nullptr}, kNotRepresentable},
        // 4,7 ohms, but not a whole number after the prefix.
        {{"0,0047", "K", 4, nullptr}, kNotRepresentable},
        // Beyond white as multiplier.
        {{"1000", "G", 4, nullptr}, kNotRepresentable},
        // 99,96 rounds past white: no next multiplier can take the carry.
        {{"99,96", "G", 4, nullptr}, kNotRepresentable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.typed);
        platform.errorBoxes.clear();
        Enter(c.entry);
        // Moves the focus away from Edit1, where typing may have left it, so that the refusal must
        // bring it back.
        ui->Button3->setFocus();
        const PageState before = StateOf(ui->TabSheet3);

        QTest::mouseClick(ui->Button3, Qt::LeftButton);

        EXPECT_EQ(platform.errorBoxes, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), ui->Edit1);
        EXPECT_EQ(StateOf(ui->TabSheet3), before);
    }
}

TEST_F(EncoderPageTest, NumberBeyondADoubleReachesTheGuardAndThePageStaysUsable) {
    Encode({"15", "K", 5, "0,25%"});
    // The largest double is about 1.8e308. 1e309 exceeds it as typed, 1e300 only after G
    // multiplies it by 10^9.
    for (const Entry& entry :
         {Entry{"1e309", "(nix)", 5, "0,25%"}, Entry{"1e300", "G", 5, "0,25%"}}) {
        SCOPED_TRACE(entry.typed);
        platform.errorBoxes.clear();
        Enter(entry);
        const PageState before = StateOf(ui->TabSheet3);

        QTest::mouseClick(ui->Button3, Qt::LeftButton);

        // Has to be an ASSERT because the next check reads element 0.
        ASSERT_EQ(platform.errorBoxes.size(), 1);
        EXPECT_TRUE(platform.errorBoxes[0].contains(QStringLiteral("Gleitkommaüberlauf")))
            << platform.errorBoxes[0].toStdString();
        EXPECT_EQ(StateOf(ui->TabSheet3), before);
    }

    platform.errorBoxes.clear();
    // The same form goes on after the overflow; a rebuilt one would not show that the page is
    // still usable.
    Encode({"47", "(nix)", 4, nullptr});
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
    EXPECT_EQ(Lines()[3], QStringLiteral("4. Ring = Schwarz"));
}

}  // namespace
}  // namespace ohmrix
