// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator page driven through its real controls: typed and picked inputs, the result
// texts and colours, the recommended resistor's rings, the error boxes with the focus after
// them, a failure after the first stage, and the tolerance check box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <array>
#include <set>
#include <string>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"
#include "ui/label_colours.h"

namespace ohmrix {
namespace {

// The inputs of one click. A text beginning with '#' picks the item of that index instead of
// typing; a toleranceIndex of -1 leaves CheckBox1 unticked.
struct Inputs {
    const char* supply;
    const char* ledVoltage;
    const char* current;
    int toleranceIndex = -1;
    bool fiveRings = false;
};

// A shown, active window whose platform answers the given separator.
class Page {
  public:
    explicit Page(char separator) : platform(separator), form(platform), ui(form.ui.get()) {
        form.show();
        QApplication::setActiveWindow(&form);
        activated = QTest::qWaitForWindowActive(&form);
    }

    // Puts text into box as the user would: "#n" picks item n, anything else is typed.
    void Enter(QComboBox* box, const QString& text) {
        if (text.startsWith('#')) {
            box->setCurrentIndex(text.mid(1).toInt());
            return;
        }
        box->clearEditText();
        QTest::keyClicks(box, text);
    }

    void SetTicked(QCheckBox* box, bool ticked) {
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
    }

    // Fills in the page and clicks Button1.
    void Compute(const Inputs& in) {
        Enter(ui->CB1, QString::fromUtf8(in.supply));
        Enter(ui->CB2, QString::fromUtf8(in.ledVoltage));
        Enter(ui->CB3, QString::fromUtf8(in.current));
        SetTicked(ui->CheckBox1, in.toleranceIndex >= 0);
        if (in.toleranceIndex >= 0) ui->CB4->setCurrentIndex(in.toleranceIndex);
        SetTicked(ui->CheckBox3, in.fiveRings);
        QTest::mouseClick(ui->Button1, Qt::LeftButton);
    }

    std::array<int, 5> Slots() const { return RingBitmapIds(form.CalculatorPicture()); }

    RecordingPlatform platform;
    TForm1 form;
    Ui::TForm1* ui;
    bool activated = false;
};

QColor FontColour(const QLabel* label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

// What the page shows, with whether each control is hidden: the tolerance switch shows and
// hides labels.
PageState Snapshot(const Page& page) {
    PageState state = StateOf(page.ui->TabSheet1);
    for (const QWidget* control : page.ui->TabSheet1->findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (!name.empty() && !name.starts_with("qt_")) {
            state[name + ".hidden"] = control->isHidden() ? "1" : "0";
        }
    }
    return state;
}

// Names of the controls of which anything differs between before and after, in order.
std::vector<std::string> Changed(const PageState& before, const PageState& after) {
    std::set<std::string> names;
    for (const auto& [key, value] : after) {
        if (before.at(key) != value) names.insert(key.substr(0, key.find('.')));
    }
    return {names.begin(), names.end()};
}

enum Load { kNormal, kMarginal, kOverloaded };

QColor LoadColour(Load load) {
    return load == kMarginal ? kQtPureBlue : load == kOverloaded ? kQtPureRed : WindowTextColour();
}

constexpr int kPlain = 112;

struct ResultCase {
    const char* name;
    Inputs in;
    const char* label2;
    const char* label4;
    Load label4Load;
    const char* label16;
    const char* label17;
    const char* label18;
    Load label18Load;
    const char* label19;
    const char* label20;
    const char* label21;
    Load label21Load;
    std::array<int, 5> ringIds;
};

// The texts themselves are the LED computation's; these rows check where the page puts them:
// which label gets which text and colour (each power class once), the rings of both layouts,
// picked items read by their text, and without a tolerance the range labels keeping their
// start captions and slot 5 its plain body.
// clang-format off
const ResultCase kResults[] = {
    {"12 V, 2,0 V, 20 mA, 10 %", {"12", "2,0", "20", 6},
     "500,0 Ohm", "200,0 mW", kMarginal, "560,0 Ohm", "17,9 mA", "178,6 mW", kNormal,
     "(509,1 Ohm..616,0 Ohm)", "(16,2 mA..19,6 mA)", "(162,3 mW..196,4 mW)", kNormal,
     {105, 106, kPlain, 101, 111}},
    {"12 V, 2,0 V, 20 mA, 5 rings", {"12", "2,0", "20", -1, true},
     "500,0 Ohm", "200,0 mW", kMarginal, "560,0 Ohm", "17,9 mA", "178,6 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {105, 106, 100, 100, kPlain}},
    {"picked items 12 V, 3,2 V, 20 mA, 1 %", {"#3", "#4", "#4", 3},
     "440,0 Ohm", "176,0 mW", kNormal, "470,0 Ohm", "18,7 mA", "164,8 mW", kNormal,
     "(465,3 Ohm..474,7 Ohm)", "(18,5 mA..18,9 mA)", "(163,1 mW..166,4 mW)", kNormal,
     {104, 107, kPlain, 101, 101}},
    {"24 V, 3,6 V, 20 mA, 20 %, 5 rings", {"24", "3,6", "20", 7, true},
     "1,0 KOhm", "408,0 mW", kOverloaded, "1,2 KOhm", "17,0 mA", "346,8 mW", kOverloaded,
     "(1,0 KOhm..1,4 KOhm)", "(14,2 mA..20,4 mA)", "(289,0 mW..416,2 mW)", kOverloaded,
     {101, 102, 100, 101, kPlain}},
    // Exact to the typed decimals: E12 values, power classes and ties as the decimals give them.
    {"5 V, 2,3 V, 15 mA: 180 Ohm is itself an E12 value", {"5", "2,3", "15"},
     "180,0 Ohm", "40,5 mW", kNormal, "180,0 Ohm", "15,0 mA", "40,5 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {101, 108, kPlain, 101, kPlain}},
    {"3,6 V, 3 V, 5 mA: 120 Ohm is itself an E12 value", {"3,6", "3", "5"},
     "120,0 Ohm", "3,0 mW", kNormal, "120,0 Ohm", "5,0 mA", "3,0 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {101, 102, kPlain, 101, kPlain}},
    {"3,8 V, 1,8 V, 100 mA: exactly 0,2 W is marginal", {"3,8", "1,8", "100"},
     "20,0 Ohm", "200,0 mW", kMarginal, "22,0 Ohm", "90,9 mA", "181,8 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {102, 102, kPlain, 100, kPlain}},
    {"1,7 V, 1,6 V, 16 mA: 6,25 Ohm rounds up", {"1,7", "1,6", "16"},
     "6,3 Ohm", "1,6 mW", kNormal, "6,8 Ohm", "14,7 mA", "1,5 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {106, 108, kPlain, 110, kPlain}},
    {"1,6 V, -0,99 V, 5 mA: 12,95 mW rounds up", {"1,6", "-0,99", "5"},
     "518,0 Ohm", "13,0 mW", kNormal, "560,0 Ohm", "4,6 mA", "12,0 mW", kNormal,
     "(0..0 Ohm)", "(0..0 mA)", "(0..0 mW)", kNormal,
     {105, 106, kPlain, 101, kPlain}},
};
// clang-format on

TEST(CalculatorPageTest, ShowsTheResultsTextsColoursAndRings) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        Page page(',');
        page.Compute(c.in);
        const auto* ui = page.ui;
        EXPECT_TRUE(page.platform.errorBoxes.isEmpty())
            << page.platform.errorBoxes.join("; ").toStdString();
        EXPECT_EQ(ui->Label2->text(), c.label2);
        EXPECT_EQ(ui->Label4->text(), c.label4);
        EXPECT_EQ(FontColour(ui->Label4), LoadColour(c.label4Load));
        EXPECT_EQ(ui->Label16->text(), c.label16);
        EXPECT_EQ(ui->Label17->text(), c.label17);
        EXPECT_EQ(ui->Label18->text(), c.label18);
        EXPECT_EQ(FontColour(ui->Label18), LoadColour(c.label18Load));
        EXPECT_EQ(ui->Label19->text(), c.label19);
        EXPECT_EQ(ui->Label20->text(), c.label20);
        EXPECT_EQ(ui->Label21->text(), c.label21);
        EXPECT_EQ(FontColour(ui->Label21), LoadColour(c.label21Load));
        EXPECT_EQ(page.Slots(), c.ringIds);

        // The picture is closed up again after the new rings.
        const ResistorPicture picture = page.form.CalculatorPicture();
        QLabel* previous = picture.leftEnd;
        for (QLabel* image : {picture.rings[0], picture.rings[1], picture.rings[2],
                              picture.rings[3], picture.rings[4], picture.rightEnd}) {
            EXPECT_EQ(image->x(), previous->x() + previous->width())
                << image->objectName().toStdString();
            previous = image;
        }
    }
}

// Slot 5 shows the colour of the chosen tolerance item, CB4's 0,1 % to 20 %.
TEST(CalculatorPageTest, EachToleranceItemPaintsItsBandInSlotFive) {
    constexpr std::array<int, 8> kBand = {107, 106, 105, 101, 102, 110, 111, kPlain};
    Page page(',');
    for (int index = 0; index < static_cast<int>(kBand.size()); ++index) {
        SCOPED_TRACE(index);
        page.Compute({"12", "2,0", "20", index});
        EXPECT_TRUE(page.platform.errorBoxes.isEmpty());
        EXPECT_EQ(page.Slots(), (std::array<int, 5>{105, 106, kPlain, 101, kBand[index]}));
    }
}

TEST(CalculatorPageTest, PointLocaleReadsThePointAndRefusesATypedComma) {
    Page page('.');
    ASSERT_TRUE(page.activated);
    page.Compute({"12", "2,0", "20"});
    EXPECT_EQ(page.platform.errorBoxes, QStringList{"Eingabe für LED-Spannungabfall checken !"});
    EXPECT_EQ(QApplication::focusWidget(), page.ui->CB2);
    EXPECT_EQ(page.ui->Label2->text(), "0 Ohm");

    page.platform.errorBoxes.clear();
    page.Compute({"12", "2.0", "20", 6});
    EXPECT_TRUE(page.platform.errorBoxes.isEmpty());
    EXPECT_EQ(page.ui->Label2->text(), "500.0 Ohm");
    EXPECT_EQ(page.ui->Label4->text(), "200.0 mW");
    EXPECT_EQ(page.ui->Label17->text(), "17.9 mA");
    EXPECT_EQ(page.ui->Label19->text(), "(509.1 Ohm..616.0 Ohm)");
    EXPECT_EQ(page.Slots(), (std::array<int, 5>{105, 106, kPlain, 101, 111}));
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

TEST(CalculatorPageTest, PointLocaleOffersItsSeparatorAndEveryPresetComputes) {
    Page page('.');
    ASSERT_TRUE(page.activated);
    EXPECT_EQ(Items(page.ui->CB2), (QStringList{"1.6", "2.0", "2.2", "2.4", "3.2", "3.4", "3.6"}));
    EXPECT_EQ(Items(page.ui->CB4), (QStringList{"0.1", "0.25", "0.5", "1", "2", "5", "10", "20"}));
    EXPECT_EQ(Items(page.ui->CB1), (QStringList{"5", "7", "9", "12", "24"}));

    // Each item of each list, the other lists at their first item; CB3's empty ninth item
    // holds no number.
    struct List {
        QComboBox* box;
        int count;
    };
    const List lists[] = {
        {page.ui->CB1, 5}, {page.ui->CB2, 7}, {page.ui->CB3, 8}, {page.ui->CB4, 8}};
    for (const List& list : lists) {
        for (int index = 0; index < list.count; ++index) {
            Inputs in{"#0", "#0", "#0", 0};
            const std::string pick = "#" + std::to_string(index);
            if (list.box == page.ui->CB1) in.supply = pick.c_str();
            if (list.box == page.ui->CB2) in.ledVoltage = pick.c_str();
            if (list.box == page.ui->CB3) in.current = pick.c_str();
            if (list.box == page.ui->CB4) in.toleranceIndex = index;
            SCOPED_TRACE(list.box->objectName().toStdString() + " " +
                         list.box->itemText(index).toStdString());
            page.ui->Label2->setText("0 Ohm");
            page.Compute(in);
            EXPECT_TRUE(page.platform.errorBoxes.isEmpty())
                << page.platform.errorBoxes.join("; ").toStdString();
            EXPECT_NE(page.ui->Label2->text(), "0 Ohm");
            page.platform.errorBoxes.clear();
        }
    }
}

struct ErrorCase {
    const char* name;
    char separator;
    Inputs in;
    const char* message;
    const char* focus;  // nullptr: the focus stays on Button1, which the click gave it
    bool toleranceWithoutChoice = false;  // CheckBox1 ticked, no CB4 item
};

// clang-format off
const ErrorCase kErrors[] = {
    {"all boxes empty", ',', {"", "", ""}, "Eingabe für Eingangsspannung checken !", "CB1"},
    {"tolerance wanted but none chosen comes before the texts", ',', {"x", "y", "z"},
     "Bitte eine brauchbare Toleranz auswählen !", "CB4", true},
    {"supply not a number", ',', {"12 V", "2", "20"}, "Eingabe für Eingangsspannung checken !", "CB1"},
    {"LED voltage not a number", ',', {"12", "2,0,0", "20"},
     "Eingabe für LED-Spannungabfall checken !", "CB2"},
    {"comma typed in a point locale", '.', {"12", "2,0", "20"},
     "Eingabe für LED-Spannungabfall checken !", "CB2"},
    {"empty ninth current item", ',', {"12", "2", "#8"}, "Eingabe für LED-Strom checken !", "CB3"},
    {"equal voltages", ',', {"3", "3", "20"}, "Spannungswerte passen nicht zusammen !", nullptr},
    {"supply below LED voltage and no current", ',', {"2", "3", "0"},
     "Spannungswerte passen nicht zusammen !", nullptr},
    {"no current", ',', {"12", "2", "0"}, "Strom durch LED ist unsinnig !", "CB3"},
    {"negative current", ',', {"12", "2", "-5"}, "Strom durch LED ist unsinnig !", "CB3"},
    {"resistance beyond a double", ',', {"1E300", "0", "1E-300"},
     "Berechnung mit diesen Werten ergibt keinen Sinn !", nullptr},
    {"typed number beyond a double", ',', {"1E400", "0", "20"}, "Rechenfehler: Gleitkommaüberlauf",
     nullptr},
};
// clang-format on

TEST(CalculatorPageTest, AnInputErrorShowsItsMessageMovesTheFocusAndChangesNothing) {
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE(c.name);
        Page page(c.separator);
        ASSERT_TRUE(page.activated);
        // Results of an earlier click that the failing one must leave alone.
        page.Compute({"5", "2", "250", 4, true});
        ASSERT_TRUE(page.platform.errorBoxes.isEmpty());

        page.Enter(page.ui->CB1, QString::fromUtf8(c.in.supply));
        page.Enter(page.ui->CB2, QString::fromUtf8(c.in.ledVoltage));
        page.Enter(page.ui->CB3, QString::fromUtf8(c.in.current));
        page.SetTicked(page.ui->CheckBox1, c.toleranceWithoutChoice);
        if (c.toleranceWithoutChoice) page.ui->CB4->setCurrentIndex(-1);
        const PageState before = Snapshot(page);

        QTest::mouseClick(page.ui->Button1, Qt::LeftButton);
        EXPECT_EQ(page.platform.errorBoxes, QStringList{QString::fromUtf8(c.message)});
        QWidget* expectedFocus =
            c.focus ? page.form.findChild<QWidget*>(c.focus) : page.ui->Button1;
        EXPECT_EQ(QApplication::focusWidget(), expectedFocus)
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "no focus");
        EXPECT_EQ(Snapshot(page), before);
    }
}

TEST(CalculatorPageTest, AFailureAfterTheFirstStageKeepsItAndLeavesTheRestForTheGuard) {
    Page page(',');
    // Red powers, ranges and a 5-ring picture with a 10 % band from an earlier click.
    page.Compute({"5", "2", "250", 6, true});
    ASSERT_TRUE(page.platform.errorBoxes.isEmpty());
    const PageState before = Snapshot(page);

    page.Compute({"1000", "0", "0,001", 6, true});
    EXPECT_EQ(page.platform.errorBoxes, QStringList{"Rechenfehler: Ganzzahlüberlauf"});
    EXPECT_EQ(page.ui->Label2->text(), "1,0 GOhm");
    EXPECT_EQ(page.ui->Label4->text(), "1,0 mW");
    EXPECT_EQ(FontColour(page.ui->Label4), WindowTextColour());  // was red
    const PageState after = Snapshot(page);
    EXPECT_EQ(Changed(before, after), (std::vector<std::string>{"Label2", "Label4"}));
    EXPECT_EQ(page.ui->Label18->text(), "750,0 mW");
    EXPECT_EQ(FontColour(page.ui->Label18), kQtPureRed);

    // The window goes on working.
    page.Compute({"12", "2,0", "20"});
    EXPECT_EQ(page.platform.errorBoxes.size(), 1);
    EXPECT_EQ(page.ui->Label16->text(), "560,0 Ohm");
    EXPECT_EQ(page.Slots(), (std::array<int, 5>{105, 106, kPlain, 101, 111}));
}

TEST(CalculatorPageTest, CheckBox1SwitchesExactlyTheToleranceControls) {
    Page page(',');
    // CheckBox1 itself changes its check state.
    const std::vector<std::string> switched = {"CB4",     "CheckBox1", "Label1",  "Label11",
                                               "Label12", "Label19",   "Label20", "Label21",
                                               "Label3",  "Label44"};
    const PageState start = Snapshot(page);
    QTest::mouseClick(page.ui->CheckBox1, Qt::LeftButton);
    const PageState ticked = Snapshot(page);
    EXPECT_EQ(Changed(start, ticked), switched);
    for (QWidget* control :
         {static_cast<QWidget*>(page.ui->Label11), static_cast<QWidget*>(page.ui->Label12),
          static_cast<QWidget*>(page.ui->CB4)}) {
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (QLabel* label : {page.ui->Label19, page.ui->Label20, page.ui->Label21, page.ui->Label1,
                          page.ui->Label3, page.ui->Label44}) {
        EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
    }
    EXPECT_EQ(page.ui->Label19->text(), "(0..0 Ohm)");
    EXPECT_EQ(page.ui->CB4->currentIndex(), -1);

    QTest::mouseClick(page.ui->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(Snapshot(page), start);
}

TEST(CalculatorPageTest, UntickingKeepsTheRangesAndTheToleranceBand) {
    Page page(',');
    page.Compute({"12", "2,0", "20", 6});
    ASSERT_EQ(page.Slots()[4], 111);

    // Without the tolerance the ranges hide with their texts and slot 5 keeps the silver band,
    // whatever the list shows by then.
    page.ui->CB4->setCurrentIndex(7);
    page.Compute({"5", "3", "20"});
    EXPECT_TRUE(page.ui->Label19->isHidden());
    EXPECT_EQ(page.ui->Label19->text(), "(509,1 Ohm..616,0 Ohm)");
    EXPECT_EQ(page.ui->Label16->text(), "100,0 Ohm");
    EXPECT_EQ(page.Slots(), (std::array<int, 5>{101, 100, kPlain, 101, 111}));

    // Ticking again shows the ranges of the last computation with a tolerance.
    QTest::mouseClick(page.ui->CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(page.ui->Label20->isHidden());
    EXPECT_EQ(page.ui->Label20->text(), "(16,2 mA..19,6 mA)");
    EXPECT_EQ(page.ui->CB4->currentIndex(), 7);

    // 20 % has no band: slot 5 goes back to the plain body.
    page.Compute({"5", "3", "20", 7});
    EXPECT_EQ(page.Slots()[4], kPlain);
    EXPECT_TRUE(page.platform.errorBoxes.isEmpty());
}

}  // namespace
}  // namespace ohmrix
