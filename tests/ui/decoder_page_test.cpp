// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder page driven through its controls: the chosen colours reach the ring lines, the
// value line and the picture; an incomplete choice and the ring-count buttons change nothing
// else.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// Drives the decoder page with clicks and list choices and compares what a user then sees: the
// ring lines, the value line, the band picture and the error boxes. Pick sets the ring count and
// the lists, Decode adds the press of Button2, and StateOf takes a snapshot of the page where a
// test must prove that nothing else changed. Each test has its own form on a recording platform. A
// test that replaces the form must fetch ui again, because ui points into the form.
constexpr const char* kIncomplete = "Bitte nen gültigen Farbcode einstellen !";

// The colours of one code: Ring1, Ring2, Ring3 (5 rings only), Ring4, Ring5; "" leaves a list
// as it is.
struct Colours {
    int rings;
    // Same order as the lists array in Pick, so items[2] belongs to Ring3.
    std::array<const char*, 5> items;
};

class DecoderPageTest : public ::testing::Test {
  protected:
    // Chooses the ring count and the colours.
    void Pick(const Colours& colours) {
        // The ring count comes first because Ring3 is disabled until RB5 is chosen.
        QTest::mouseClick(colours.rings == 4 ? ui->RB4 : ui->RB5, Qt::LeftButton);
        const std::array<QComboBox*, 5> lists = {ui->Ring1, ui->Ring2, ui->Ring3, ui->Ring4,
                                                 ui->Ring5};
        for (std::size_t i = 0; i < lists.size(); ++i) {
            // An empty text skips the list rather than clearing it, so a colour from an earlier
            // Pick stays chosen.
            if (*colours.items[i] != '\0') {
                Choose(lists[i], colours.items[i]);
            }
        }
    }

    // Chooses the ring count and the colours, then presses "Rechnen".
    void Decode(const Colours& colours) {
        Pick(colours);
        QTest::mouseClick(ui->Button2, Qt::LeftButton);
    }

    std::array<int, 5> SlotIds() const { return RingBitmapIds(form->DecoderPicture()); }

    // Declared before form, which is built on it, and so destroyed after it.
    RecordingPlatform platform{','};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(platform);
    // Dangles as soon as form is replaced, so each replacement is followed by a new
    // form->ui.get().
    Ui::TForm1* ui = form->ui.get();
};

// The first row traces as follows: yellow 4 and violet 7 give 47, red multiplies by 100, and 4700
// ohms are shown as 4,7 KOhm with gold as 5%. The separator shapes the value only; the tolerance
// keeps its point, as in 1,99 Ohm, 0.1%.
TEST_F(DecoderPageTest, WorkedCodesReachLinesValueAndPicture) {
    struct Row {
        char separator;
        Colours colours;
        const char* ring1;
        const char* ring2;
        const char* ring3;  // 4 rings: the caption stays
        const char* ring4;
        const char* result;
        // In these rows a digit colour has the id 100 plus its digit, gold has 110 and silver 111;
        // 112 stands in the third slot at 4 rings and for (keiner).
        std::array<int, 5> slotIds;
    };
    const Row rows[] = {
        {',',
         {4, {"Gelb", "Violett", "", "Rot", "Gold"}},
         "Ring 1= 4",
         "Ring 2= 7",
         "Ring 3=",
         "Ring 4= x100",
         "4,7 KOhm, 5%",
         {104, 107, 112, 102, 110}},
        {',',
         {4, {"Gelb", "Violett", "", "Silber", "Braun"}},
         "Ring 1= 4",
         "Ring 2= 7",
         "Ring 3=",
         "Ring 4= :100",
         "0,47 Ohm, 1%",
         {104, 107, 112, 111, 101}},
        {'.',
         {4, {"Gelb", "Violett", "", "Gold", "(keiner)"}},
         "Ring 1= 4",
         "Ring 2= 7",
         "Ring 3=",
         "Ring 4= :10",
         "4.7 Ohm, 20%",
         {104, 107, 112, 110, 112}},
        {'.',
         {5, {"Rot", "Rot", "Rot", "Gold", "Blau"}},
         "Ring 1= 2",
         "Ring 2= 2",
         "Ring 3= 2",
         "Ring 4= :10",
         "22.2 Ohm, 0.25%",
         {102, 102, 102, 110, 106}},
        // Three digits of the code need a second decimal.
        {',',
         {5, {"Braun", "Weiß", "Weiß", "Silber", "Violett"}},
         "Ring 1= 1",
         "Ring 2= 9",
         "Ring 3= 9",
         "Ring 4= :100",
         "1,99 Ohm, 0.1%",
         {101, 109, 109, 111, 107}},
        {',',
         {5, {"Weiß", "Weiß", "Weiß", "Weiß", "Silber"}},
         "Ring 1= 9",
         "Ring 2= 9",
         "Ring 3= 9",
         "Ring 4= x1G",
         "999,0 GOhm, 10%",
         {109, 109, 109, 109, 111}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        // Set before the form is built, so that its construction and the later click see the same
        // separator.
        platform.separator = row.separator;
        form = std::make_unique<TForm1>(platform);
        ui = form->ui.get();
        const QRect valueLine = ui->Label33->geometry();

        Decode(row.colours);

        EXPECT_EQ(ui->Label28->text(), QString::fromUtf8(row.ring1));
        EXPECT_EQ(ui->Label29->text(), QString::fromUtf8(row.ring2));
        EXPECT_EQ(ui->Label30->text(), QString::fromUtf8(row.ring3));
        EXPECT_EQ(ui->Label31->text(), QString::fromUtf8(row.ring4));
        EXPECT_EQ(ui->Label33->text(), QString::fromUtf8(row.result));
        EXPECT_EQ(SlotIds(), row.slotIds);
        // The value line keeps its fixed, centred place whatever its text.
        EXPECT_EQ(ui->Label33->geometry(), valueLine);
        EXPECT_EQ(ui->Label33->width(), 171);
        EXPECT_TRUE(ui->Label33->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(platform.errorBoxes.isEmpty());
    }
}

TEST_F(DecoderPageTest, DecodingClosesUpThePicture) {
    QLabel* slot3 = ui->Image7;
    const QPoint laidOut = slot3->pos();
    // Nine pixels out of place: the decoding has to lay out the picture again to bring the image
    // back.
    slot3->move(laidOut + QPoint(9, 0));

    Decode({4, {"Gelb", "Violett", "", "Rot", "Gold"}});

    EXPECT_EQ(slot3->pos(), laidOut);
}

TEST_F(DecoderPageTest, IncompleteChoiceShowsTheBoxAndChangesNothing) {
    struct Case {
        const char* name;
        Colours colours;
    };
    const Case cases[] = {
        {"no list chosen", {4, {"", "", "", "", ""}}},
        {"4 rings without a tolerance", {4, {"Gelb", "Violett", "", "Rot", ""}}},
        {"4 rings without a multiplier", {4, {"Gelb", "Violett", "", "", "Gold"}}},
        {"5 rings without the third ring", {5, {"Braun", "Schwarz", "", "Braun", "Braun"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<TForm1>(platform);
        ui = form->ui.get();
        // An earlier result is on the page, and one image is out of place so that a layout
        // would show.
        Decode({5, {"Rot", "Rot", "Rot", "Gold", "Blau"}});
        ui->Image6->move(ui->Image6->pos() + QPoint(9, 0));
        // Pick cannot empty a list, so without these resets the colours of the earlier decoding
        // would fill the gaps of the case.
        ui->Ring1->setCurrentIndex(-1);
        ui->Ring2->setCurrentIndex(-1);
        ui->Ring3->setCurrentIndex(-1);
        ui->Ring4->setCurrentIndex(-1);
        ui->Ring5->setCurrentIndex(-1);
        platform.errorBoxes.clear();

        Pick(c.colours);
        // Taken after Pick, whose choices change the page themselves; what differs later comes
        // from Button2 alone.
        const PageState before = StateOf(ui->TabSheet2);
        QTest::mouseClick(ui->Button2, Qt::LeftButton);

        EXPECT_EQ(platform.errorBoxes, QStringList{kIncomplete});
        EXPECT_EQ(StateOf(ui->TabSheet2), before);
    }
}

TEST_F(DecoderPageTest, FourRingsIgnoreTheThirdRingAndKeepItsLine) {
    Decode({5, {"Rot", "Rot", "Orange", "Gold", "Blau"}});
    // Makes sure there is an old third ring to keep or drop; otherwise the comparisons below would
    // prove nothing.
    ASSERT_EQ(ui->Label30->text(), QStringLiteral("Ring 3= 3"));
    ASSERT_EQ(SlotIds()[2], 103);

    // Ring3 keeps "Orange"; a decoder that read it would give 22,3 KOhm.
    Decode({4, {"", "", "", "Orange", ""}});

    // The empty texts leave red, red and blue from the first decoding, so the code is 22 x 1000
    // with 0.25%.
    EXPECT_EQ(ui->Ring3->currentText(), QStringLiteral("Orange"));
    EXPECT_EQ(ui->Label33->text(), QStringLiteral("22,0 KOhm, 0.25%"));
    EXPECT_EQ(ui->Label30->text(), QStringLiteral("Ring 3= 3"));
    EXPECT_FALSE(ui->Label30->isEnabled());
    // The old line stays as disabled text, but the picture drops the band: the third slot goes
    // from 103 to 112.
    EXPECT_EQ(SlotIds(), (std::array<int, 5>{102, 102, 112, 103, 106}));
}

TEST_F(DecoderPageTest, RingCountButtonsOnlySwitchTheThirdRing) {
    Decode({5, {"Rot", "Rot", "Rot", "Gold", "Blau"}});
    // A changed choice that a decoding would pick up.
    Choose(ui->Ring1, "Weiß");

    struct Step {
        QRadioButton* button;
        const char* enabled;
    };
    // RB5 is checked at this point, so RB4 has to come first for both clicks to change something.
    for (const Step& step : {Step{ui->RB4, "0"}, Step{ui->RB5, "1"}}) {
        SCOPED_TRACE(step.button->objectName().toStdString());
        // Starts from the real page and overwrites just the entries the click may change, so a
        // difference in another recorded property fails the comparison.
        PageState expected = StateOf(ui->TabSheet2);
        QTest::mouseClick(step.button, Qt::LeftButton);

        expected["RB4.checked"] = step.button == ui->RB4 ? "1" : "0";
        expected["RB5.checked"] = step.button == ui->RB5 ? "1" : "0";
        for (const char* name : {"Ring3", "Label25", "Label30"}) {
            expected[std::string(name) + ".enabled"] = step.enabled;
        }
        EXPECT_EQ(StateOf(ui->TabSheet2), expected);
    }
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
}

}  // namespace
}  // namespace ohmrix
