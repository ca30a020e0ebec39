// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input through the window: every text box fed with texts no user should type, and
// every compute button clicked in every state of its page, again and again. Each refusal
// shows exactly one error box and changes nothing else, a number beyond the range of a double
// reaches the guard's box, and the next valid computation on the same page still comes out
// right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// The tests compare these texts in full with what the window shows, so a changed wording, blank or
// umlaut on either side fails them. They pass through QString::fromUtf8 because some hold
// non-ASCII letters.
constexpr const char* kSupplyUnreadable = "Eingabe für Eingangsspannung checken !";
constexpr const char* kLedVoltageUnreadable = "Eingabe für LED-Spannungabfall checken !";
constexpr const char* kCurrentUnreadable = "Eingabe für LED-Strom checken !";
constexpr const char* kVoltagesMismatch = "Spannungswerte passen nicht zusammen !";
constexpr const char* kCurrentAbsurd = "Strom durch LED ist unsinnig !";
constexpr const char* kNoSense = "Berechnung mit diesen Werten ergibt keinen Sinn !";
constexpr const char* kNoTolerance = "Bitte eine brauchbare Toleranz auswählen !";
constexpr const char* kValueUnreadable = "Widerstandswert sieht ungültig aus !";
constexpr const char* kNotRepresentable = "Widerstandswert nicht darstellbar !";
constexpr const char* kIncompleteCode = "Bitte nen gültigen Farbcode einstellen !";
// The guard's report of an arithmetic failure begins with this word.
constexpr const char* kGuardPrefix = "Rechenfehler";

// Number of identical clicks per state. Repeating shows that a refusal or a result does not depend
// on a click before it.
constexpr int kRepeats = 3;
// Bitmap id of the plain resistor body. The tables below also expect it in slot 5 for 20 %, a
// tolerance without a ring of its own.
constexpr int kPlain = 112;

// The four text boxes of the window, in the order of the outcome columns.
enum Box { kCB1, kCB2, kCB3, kEdit1, kBoxCount };

// What one click does with a hostile text in one box, the other boxes holding valid entries.
struct Outcome {
    // Unreadable and Overflow need no text here: the first takes its message from the box that was
    // fed, the second is recognised by kGuardPrefix.
    enum Kind { Unreadable, Overflow, Message, Result } kind;
    // Message: the error box's text. Result: Label16 on the calculator page; on the encoder
    // page Label36, Label37 and Label39 joined by " | ".
    const char* text = "";
};

// For texts that already fail while being read, so the outcome does not depend on what the page
// would have computed.
constexpr Outcome kUnreadable{Outcome::Unreadable};
constexpr Outcome kOverflow{Outcome::Overflow};
// The pointer is stored, not the characters, so pass only string literals or the constants above.
// The same holds for Gives.
constexpr Outcome Says(const char* message) {
    return {Outcome::Message, message};
}
constexpr Outcome Gives(const char* result) {
    return {Outcome::Result, result};
}

// One row of the table: a single text and what it does in each of the four boxes. The text is a
// QString because some rows contain NUL or half a surrogate pair, which a C string or UTF-8 cannot
// carry through.
struct HostileText {
    const char* name;
    QString text;
    std::array<Outcome, kBoxCount> outcome;  // CB1, CB2, CB3, Edit1
};

// The four entries follow the order of Box. A fifth box would need a fifth entry here, or its
// outcome would silently become a value-initialised one.
std::array<Outcome, kBoxCount> Everywhere(Outcome outcome) {
    return {outcome, outcome, outcome, outcome};
}

QString Repeated(const char* piece, int count) {
    return QString::fromUtf8(piece).repeated(count);
}

// A number that reads as 4.7 gives these results in each box; 12 V, 2,0 V, 20 mA and "47"
// fill the other boxes.
const std::array<Outcome, kBoxCount> kReadsFourPointSeven = {
    Gives("150,0 Ohm"), Gives("390,0 Ohm"), Gives("2,2 KOhm"),
    Gives("1. Ring = Gelb | 2. Ring = Violett | 4. Ring = Gold")};
// A text that reads as zero, or as a number too small for a double.
const std::array<Outcome, kBoxCount> kReadsZero = {Says(kVoltagesMismatch), Gives("680,0 Ohm"),
                                                   Says(kCurrentAbsurd), Says(kNotRepresentable)};

// Mixed rows follow from 12 V, 2,0 V and 20 mA. With 1e308 as supply, about 1e308 / 0,02 A is
// beyond the range, so it makes no sense; as LED voltage it exceeds the 12 V, so the voltages
// mismatch; as current it gives 10 V / 1e305 A, a tiny resistance that ends at 1,0 Ohm.
std::vector<HostileText> HostileTexts() {
    // A QChar, because QString::fromUtf8 on a C string would stop at the NUL and the rows would
    // test a shorter text.
    const QChar nul(QChar::Null);
    // The rows fix where reading ends: blanks around a number are accepted, but not tabs, line
    // ends or no-break spaces. A lone separator reads as zero while a lone sign is unreadable, and
    // 1e309 overflows while "inf" is no number at all.
    return {
        {"10 000 digits", Repeated("9", 10000), Everywhere(kOverflow)},
        {"10 000 letters", Repeated("x", 10000), Everywhere(kUnreadable)},
        {"10 000 commas", Repeated(",", 10000), Everywhere(kUnreadable)},
        {"10 000 points", Repeated(".", 10000), Everywhere(kUnreadable)},
        {"10 000 blanks", Repeated(" ", 10000), Everywhere(kUnreadable)},
        {"10 000 separator-digit pairs", Repeated(",1", 5000), Everywhere(kUnreadable)},
        {"4,7 amid 10 000 blanks", Repeated(" ", 5000) + "4,7" + Repeated(" ", 5000),
         kReadsFourPointSeven},
        {"4,7 after 10 000 zeros", Repeated("0", 10000) + "4,7", kReadsFourPointSeven},
        {"4,7 before 10 000 zeros", "4,7" + Repeated("0", 10000), kReadsFourPointSeven},
        {"0, then 10 000 zeros and a 1", "0," + Repeated("0", 10000) + "1", kReadsZero},
        {"control characters", QString::fromUtf8("\x01\x02\x1b[2J\x7f"), Everywhere(kUnreadable)},
        {"bell after a number", QString::fromUtf8("12\x07"), Everywhere(kUnreadable)},
        {"NUL alone", QString(nul), Everywhere(kUnreadable)},
        {"NUL inside a number", "12" + QString(nul) + "5", Everywhere(kUnreadable)},
        {"NUL after a number", "12" + QString(nul), Everywhere(kUnreadable)},
        {"tab before", "\t12", Everywhere(kUnreadable)},
        {"tab after", "12\t", Everywhere(kUnreadable)},
        {"newline after", "12\n", Everywhere(kUnreadable)},
        {"newline inside", "1\n2", Everywhere(kUnreadable)},
        {"CR LF alone", "\r\n", Everywhere(kUnreadable)},
        {"no-break space before", QString::fromUtf8("\u00a012"), Everywhere(kUnreadable)},
        {"Arabic-Indic three", QString::fromUtf8("٣"), Everywhere(kUnreadable)},
        {"Arabic-Indic twelve", QString::fromUtf8("١٢"), Everywhere(kUnreadable)},
        {"fullwidth three", QString::fromUtf8("３"), Everywhere(kUnreadable)},
        {"Devanagari three", QString::fromUtf8("३"), Everywhere(kUnreadable)},
        {"ASCII then Arabic-Indic digit", QString::fromUtf8("1٣"), Everywhere(kUnreadable)},
        {"emoji", QString::fromUtf8("😀"), Everywhere(kUnreadable)},
        {"emoji inside a number", QString::fromUtf8("1😀2"), Everywhere(kUnreadable)},
        {"lone high surrogate", QString(QChar(0xD83D)), Everywhere(kUnreadable)},
        {"number, lone low surrogate", "12" + QString(QChar(0xDE00)), Everywhere(kUnreadable)},
        {"1e309", "1e309", Everywhere(kOverflow)},
        {"-1e309", "-1e309", Everywhere(kOverflow)},
        {"exponent beyond 64 bits", "1e99999999999999999999", Everywhere(kOverflow)},
        {"1e-400", "1e-400", kReadsZero},
        {"-1e-400", "-1e-400", kReadsZero},
        {"negative exponent beyond 64 bits", "1e-99999999999999999999", kReadsZero},
        // Small enough to be a denormal: the current divided by 1000 leaves a quotient
        // beyond the range.
        {"1e-310",
         "1e-310",
         {Says(kVoltagesMismatch), Gives("680,0 Ohm"), Says(kNoSense), Says(kNotRepresentable)}},
        {"1e308",
         "1e308",
         {Says(kNoSense), Says(kVoltagesMismatch), Gives("1,0 Ohm"), Says(kNotRepresentable)}},
        {"-1e308",
         "-1e308",
         {Says(kVoltagesMismatch), Says(kNoSense), Says(kCurrentAbsurd), Says(kNotRepresentable)}},
        {"nan", "nan", Everywhere(kUnreadable)},
        {"NaN", "NaN", Everywhere(kUnreadable)},
        {"inf", "inf", Everywhere(kUnreadable)},
        {"-inf", "-inf", Everywhere(kUnreadable)},
        {"Infinity", "Infinity", Everywhere(kUnreadable)},
        {"0x10", "0x10", Everywhere(kUnreadable)},
        {"1,2,3", "1,2,3", Everywhere(kUnreadable)},
        {"1.2.3", "1.2.3", Everywhere(kUnreadable)},
        {"lone plus", "+", Everywhere(kUnreadable)},
        {"lone minus", "-", Everywhere(kUnreadable)},
        {"two signs", "+-1", Everywhere(kUnreadable)},
        {"blank inside a number", "1 2", Everywhere(kUnreadable)},
        {"lone comma", ",", kReadsZero},
        {"lone point", ".", kReadsZero},
    };
}

// A shown, active window with a recording platform and the comma as separator.
class HostileInputTest : public ::testing::Test {
  protected:
    // The window must be active, since QApplication::focusWidget() returns null otherwise and the
    // focus checks would fail. EXPECT is used because a fatal assertion returns from its function,
    // which does not compile in a constructor.
    HostileInputTest() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Clicks button and returns the texts of the error boxes the click showed.
    QStringList Click(QAbstractButton* button) {
        // The platform's list grows over the whole test, so only the entries added after this size
        // belong to the click. An empty result means that the click was accepted.
        const qsizetype before = platform.errorBoxes.size();
        QTest::mouseClick(button, Qt::LeftButton);
        return platform.errorBoxes.mid(before);
    }

    // Clicks instead of calling setChecked, so the box goes through the same events as for a user.
    // The widget must be enabled and its page current for the click to arrive. A failed ASSERT
    // leaves only this helper, not the calling test.
    void SetTicked(QAbstractButton* box, bool ticked) {
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), ticked) << box->objectName().toStdString();
    }

    // Sets all three boxes, so no hostile text of an earlier step stays behind. It computes
    // nothing; that takes a click on Button1.
    void EnterCalculator(const QString& supply, const QString& ledVoltage, const QString& current) {
        ui->CB1->setEditText(supply);
        ui->CB2->setEditText(ledVoltage);
        ui->CB3->setEditText(current);
    }

    // A valid computation on each page with a result other than the follow-up's, so that the
    // follow-up is seen to run.
    void ComputeBaselines() {
        // The page has to be current before its button is clicked. The encoder page comes last and
        // stays current, so callers must switch back before they click on the calculator page.
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
        // (5 V - 3 V) / 20 mA is 100 ohms, which is itself a standard value. The follow-up gives
        // 560 ohms, so a label left over from here cannot pass for it.
        EnterCalculator("5", "3", "20");
        ASSERT_EQ(Click(ui->Button1), QStringList());
        ASSERT_EQ(ui->Label16->text(), "100,0 Ohm");
        ui->PageControl1->setCurrentWidget(ui->TabSheet3);
        ui->Edit1->setText("100");
        ASSERT_EQ(Click(ui->Button3), QStringList());
        ASSERT_EQ(ui->Label36->text(), "1. Ring = Braun");
    }

    // Leaves out Label38 and Label40, the third and fifth ring, which the encoder test checks on
    // its own.
    QString EncoderResult() const {
        return ui->Label36->text() + " | " + ui->Label37->text() + " | " + ui->Label39->text();
    }

    // Members are built in this order: form receives platform and ui points into form. Platform
    // must therefore come first, and it also outlives the form on destruction. ui is only borrowed
    // from the form.
    RecordingPlatform platform{','};
    TForm1 form{platform};
    Ui::TForm1* ui = form.ui.get();
};

TEST_F(HostileInputTest, EveryTextBoxRefusesOrReadsHostileTextsAndStaysUsable) {
    // Both arrays are indexed by Box, so their order must match the enum and the outcome columns.
    const std::array<QWidget*, kBoxCount> boxes = {ui->CB1, ui->CB2, ui->CB3, ui->Edit1};
    const std::array<const char*, kBoxCount> unreadable = {kSupplyUnreadable, kLedVoltageUnreadable,
                                                           kCurrentUnreadable, kValueUnreadable};

    for (const HostileText& row : HostileTexts()) {
        for (int box = 0; box < kBoxCount; ++box) {
            SCOPED_TRACE(std::string(row.name) + " in " + boxes[box]->objectName().toStdString());
            // Runs anew for every text and box, so each case starts from known results instead of
            // those of the row before.
            ComputeBaselines();
            const bool calculator = box != kEdit1;
            QWidget* page = calculator ? ui->TabSheet1 : ui->TabSheet3;
            QAbstractButton* button = calculator ? ui->Button1 : ui->Button3;
            ui->PageControl1->setCurrentWidget(page);
            if (calculator) {
                // The calculator boxes are the first three values of Box, so box also indexes this
                // array. Edit1 must stay behind them.
                std::array<QString, 3> texts = {"12", "2,0", "20"};
                texts[box] = row.text;
                EnterCalculator(texts[0], texts[1], texts[2]);
                // Confirms that the box holds the text unaltered. If it cut or filtered one of the
                // long rows, which reach 10 003 characters, the outcome would be that of another
                // text. The cast holds because the three calculator boxes are combo boxes.
                ASSERT_EQ(static_cast<QComboBox*>(boxes[box])->currentText(), row.text);
            } else {
                ui->Edit1->setText(row.text);
                ASSERT_EQ(ui->Edit1->text(), row.text);
            }

            const Outcome& outcome = row.outcome[box];
            for (int repeat = 0; repeat < kRepeats; ++repeat) {
                SCOPED_TRACE("click " + std::to_string(repeat + 1));
                // Taken before each click, so the second and third refusal are compared with the
                // page as the previous one left it.
                const PageState before = StateOf(page);
                const QStringList shown = Click(button);
                switch (outcome.kind) {
                    case Outcome::Unreadable:
                        // Comparing whole lists demands exactly one box with exactly this text.
                        // The focus must then be on the box that could not be read.
                        EXPECT_EQ(shown, QStringList{QString::fromUtf8(unreadable[box])});
                        EXPECT_EQ(QApplication::focusWidget(), boxes[box]);
                        break;
                    case Outcome::Overflow:
                        // Fatal, because the next line reads shown[0], which an empty list does
                        // not have.
                        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
                        EXPECT_TRUE(shown[0].startsWith(kGuardPrefix)) << shown[0].toStdString();
                        break;
                    case Outcome::Message:
                        EXPECT_EQ(shown, QStringList{QString::fromUtf8(outcome.text)});
                        break;
                    case Outcome::Result:
                        EXPECT_EQ(shown, QStringList());
                        EXPECT_EQ(calculator ? ui->Label16->text() : EncoderResult(),
                                  QString::fromUtf8(outcome.text));
                        break;
                }
                // A result is meant to change the page, so only refusals are compared.
                if (outcome.kind != Outcome::Result) {
                    EXPECT_EQ(StateOf(page), before) << "a refused click changed the page";
                }
            }

            // The same page computes right afterwards.
            if (calculator) {
                // 10 V / 20 mA is 500 ohms, rounded up to the standard value 560. The current
                // through that is 10 V / 560 ohms, about 17,9 mA.
                EnterCalculator("12", "2,0", "20");
                EXPECT_EQ(Click(ui->Button1), QStringList());
                EXPECT_EQ(ui->Label2->text(), "500,0 Ohm");
                EXPECT_EQ(ui->Label16->text(), "560,0 Ohm");
                EXPECT_EQ(ui->Label17->text(), "17,9 mA");
            } else {
                // 47 is 47 x 1, hence black as multiplier, where the 4,7 of the table above needs
                // 47 x 0,1 and gold.
                ui->Edit1->setText("47");
                EXPECT_EQ(Click(ui->Button3), QStringList());
                EXPECT_EQ(EncoderResult(),
                          "1. Ring = Gelb | 2. Ring = Violett | 4. Ring = Schwarz");
            }
        }
    }
}

// Texts each readable alone whose combination leaves the range of a double, or comes to
// zero, on the way through the computation.
TEST_F(HostileInputTest, AbsurdCombinationsOnTheCalculatorPage) {
    struct Row {
        const char* name;
        const char* supply;
        const char* ledVoltage;
        const char* current;
        const char* box;  // nullptr: no box; kGuardPrefix: the guard's report
    };
    // The current is in mA. 1e200 V at 1e197 A still gives 1000 ohms, but the power of 1e397 W is
    // too large. 1e308 - (-1e308) is 2e308, above the largest double of about 1,8e308. 1e300 V /
    // 1e-303 A overflows, 1e-300 V / 1e297 A becomes zero. 1e-200 V / 1e-203 A is again 1000 ohms,
    // with powers of zero.
    const Row rows[] = {
        {"power beyond the range", "1e200", "0", "1e200", kGuardPrefix},
        {"voltage difference beyond the range", "1e308", "-1e308", "20", kGuardPrefix},
        {"resistance beyond the range", "1e300", "0", "1e-300", kNoSense},
        {"resistance below the range", "1e-300", "0", "1e300", kNoSense},
        // Every power underflows to zero, which is written with the smallest prefix.
        {"powers that underflow", "1e-200", "0", "1e-200", nullptr},
    };
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    // With the tolerance ticked, the range labels are computed as well. Index 6 stands for 10 %,
    // as the range in the last check shows.
    SetTicked(ui->CheckBox1, true);
    ui->CB4->setCurrentIndex(6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ComputeBaselines();
        // ComputeBaselines leaves the encoder page current, and a click on a button of a hidden
        // page would not arrive.
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
        EnterCalculator(row.supply, row.ledVoltage, row.current);
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            const PageState before = StateOf(ui->TabSheet1);
            const QStringList shown = Click(ui->Button1);
            // An accepted row shows its values and no box. The continue goes on to the next click
            // of the same row, not to the next row.
            if (row.box == nullptr) {
                EXPECT_EQ(shown, QStringList());
                EXPECT_EQ(ui->Label4->text(), "0,0 pW");
                EXPECT_EQ(ui->Label17->text(), "0,0 pA");
                EXPECT_EQ(ui->Label18->text(), "0,0 pW");
                EXPECT_EQ(ui->Label21->text(), "(0,0 pW..0,0 pW)");
                continue;
            }
            ASSERT_EQ(shown.size(), 1);
            // A prefix check serves both kinds of row: kGuardPrefix is only the beginning of its
            // report, kNoSense the whole message.
            EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(row.box))) << shown[0].toStdString();
            EXPECT_EQ(StateOf(ui->TabSheet1), before);
        }
        EnterCalculator("12", "2,0", "20");
        EXPECT_EQ(Click(ui->Button1), QStringList());
        EXPECT_EQ(ui->Label16->text(), "560,0 Ohm");
        EXPECT_EQ(ui->Label19->text(), "(509,1 Ohm..616,0 Ohm)");
    }
}

// Range of 560 ohms and the tolerance ring for each CB4 index.
struct ToleranceRow {
    const char* resistanceRange;
    int ring;
};
// The lower limit is the value divided by 1 + t, not multiplied by 1 - t: for 10 %, 560 / 1,1 is
// 509,1 and 560 x 1,1 is 616,0. The entries run from 0,1 % to 20 % in the order of CB4, which
// differs from the order of Ring5 on the decoder page.
constexpr std::array<ToleranceRow, 8> kToleranceOf560 = {{
    {"(559,4 Ohm..560,6 Ohm)", 107},
    {"(558,6 Ohm..561,4 Ohm)", 106},
    {"(557,2 Ohm..562,8 Ohm)", 105},
    {"(554,5 Ohm..565,6 Ohm)", 101},
    {"(549,0 Ohm..571,2 Ohm)", 102},
    {"(533,3 Ohm..588,0 Ohm)", 110},
    {"(509,1 Ohm..616,0 Ohm)", 111},
    {"(466,7 Ohm..672,0 Ohm)", kPlain},
}};

// Reads the ids from a property of the ring widgets, so pictures are compared as numbers instead
// of pixels. A widget without the property yields 0, which no expectation contains.
std::array<int, 5> SlotIds(const ResistorPicture& picture) {
    std::array<int, 5> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = picture.rings[i]->property("ringBitmapId").toInt();
    }
    return ids;
}

TEST_F(HostileInputTest, CalculatorButtonInEveryStateOfThePage) {
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    int slot5 = kPlain;  // slot 5 keeps the last tolerance ring painted
    for (const bool fiveRings : {false, true}) {
        for (const bool tolerance : {false, true}) {
            // -1 means nothing chosen. The indices are also run with the tolerance unticked, where
            // they must have no influence; setCurrentIndex works on a disabled box too.
            for (int index = -1; index < 8; ++index) {
                SCOPED_TRACE(std::string(fiveRings ? "5 rings" : "4 rings") +
                             (tolerance ? ", tolerance " : ", no tolerance, CB4 ") +
                             std::to_string(index));
                SetTicked(ui->CheckBox3, fiveRings);
                SetTicked(ui->CheckBox1, tolerance);
                ui->CB4->setCurrentIndex(index);
                ASSERT_EQ(ui->CB4->isEnabled(), tolerance);
                // isHidden() reports whether the label itself was hidden, whatever the state of
                // its parents.
                ASSERT_EQ(ui->Label19->isHidden(), !tolerance);
                // A ticked tolerance without a choice is refused before the entries are looked at,
                // so in this state every set of texts below leads to the same message.
                const bool noTolerance = tolerance && index < 0;

                // Unreadable, overflowing while reading, and overflowing in the E12 rounding
                // after the first stage.
                EnterCalculator("12 V", "2,0", "20");
                for (int repeat = 0; repeat < kRepeats; ++repeat) {
                    EXPECT_EQ(Click(ui->Button1),
                              QStringList{QString::fromUtf8(noTolerance ? kNoTolerance
                                                                        : kSupplyUnreadable)});
                }
                EnterCalculator("1e309", "2,0", "20");
                for (int repeat = 0; repeat < kRepeats; ++repeat) {
                    const QStringList shown = Click(ui->Button1);
                    ASSERT_EQ(shown.size(), 1);
                    EXPECT_TRUE(noTolerance ? shown[0] == QString::fromUtf8(kNoTolerance)
                                            : shown[0].startsWith(kGuardPrefix))
                        << shown[0].toStdString();
                }
                // 1000 V / 0,001 mA is 1e9 ohms. The exact value is still written as 1,0 GOhm and
                // only the rounding that follows fails. Label2 has therefore changed when the
                // guard reports, which is why the page is not compared with its earlier state.
                EnterCalculator("1000", "0", "0,001");
                for (int repeat = 0; repeat < kRepeats; ++repeat) {
                    const QStringList shown = Click(ui->Button1);
                    ASSERT_EQ(shown.size(), 1);
                    if (noTolerance) {
                        EXPECT_EQ(shown[0], QString::fromUtf8(kNoTolerance));
                    } else {
                        EXPECT_TRUE(shown[0].startsWith(kGuardPrefix)) << shown[0].toStdString();
                        EXPECT_EQ(ui->Label2->text(), "1,0 GOhm");
                    }
                }

                EnterCalculator("12", "2,0", "20");
                for (int repeat = 0; repeat < kRepeats; ++repeat) {
                    const QStringList shown = Click(ui->Button1);
                    if (noTolerance) {
                        EXPECT_EQ(shown, QStringList{QString::fromUtf8(kNoTolerance)});
                        EXPECT_EQ(QApplication::focusWidget(), ui->CB4);
                        continue;
                    }
                    EXPECT_EQ(shown, QStringList());
                    EXPECT_EQ(ui->Label2->text(), "500,0 Ohm");
                    EXPECT_EQ(ui->Label16->text(), "560,0 Ohm");
                    if (tolerance) {
                        // Must be set before expected is built. Without a tolerance slot5 is left
                        // alone, because the picture then keeps the ring of the last accepted
                        // computation.
                        slot5 = kToleranceOf560[index].ring;
                        EXPECT_EQ(ui->Label19->text(), kToleranceOf560[index].resistanceRange);
                    }
                    // Digit rings have the id 100 + digit. With 4 rings 560 is 56 x 10, so slot 3
                    // stays plain and the multiplier is 101; with 5 rings it is 560 x 1, so both
                    // are 100.
                    const std::array<int, 5> expected =
                        fiveRings ? std::array<int, 5>{105, 106, 100, 100, slot5}
                                  : std::array<int, 5>{105, 106, kPlain, 101, slot5};
                    EXPECT_EQ(SlotIds(form.CalculatorPicture()), expected);
                }
            }
        }
    }
}

TEST_F(HostileInputTest, DecoderButtonInEveryStateOfThePage) {
    ui->PageControl1->setCurrentWidget(ui->TabSheet2);
    const std::array<QComboBox*, 5> rings = {ui->Ring1, ui->Ring2, ui->Ring3, ui->Ring4, ui->Ring5};
    // Every multiplier with the other rings at none, first and last item; then every item of
    // each ring alone, the others holding a complete code.
    std::vector<std::array<int, 5>> selections;
    // No choice, first item and last item. Taking only these for four rings keeps the product with
    // the multiplier small: 81 selections for each state of Ring4.
    const auto edges = [](QComboBox* ring) { return std::array<int, 3>{-1, 0, ring->count() - 1}; };
    for (int first : edges(ui->Ring1)) {
        for (int second : edges(ui->Ring2)) {
            for (int third : edges(ui->Ring3)) {
                for (int multiplier = -1; multiplier < ui->Ring4->count(); ++multiplier) {
                    for (int tolerance : edges(ui->Ring5)) {
                        selections.push_back({first, second, third, multiplier, tolerance});
                    }
                }
            }
        }
    }
    // The base choice is complete with 4 as well as with 5 rings, so only index -1 of the varied
    // ring can make it incomplete. It reads green, violet, black, red and 5 %.
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        for (int index = -1; index < rings[ring]->count(); ++index) {
            std::array<int, 5> selection = {4, 7, 0, 2, 5};
            selection[ring] = index;
            selections.push_back(selection);
        }
    }

    // What a complete choice shows, written out from the page's lists: Ring1 starts at Braun,
    // Ring2 to Ring4 at Schwarz, Ring5 runs through the tolerance colours; 112 is the plain body.
    constexpr std::array<int, 8> kToleranceSlot = {101, 102, 105, 106, 107, 110, 111, 112};
    // Indexed like kToleranceSlot by the item of Ring5: item 5 is 5 % and id 110. These texts use
    // a decimal point although the separator of the platform is a comma.
    constexpr std::array<const char*, 8> kToleranceSuffix = {", 1%",   ", 2%", ", 0.5%", ", 0.25%",
                                                             ", 0.1%", ", 5%", ", 10%",  ", 20%"};
    // The same selections run under both settings, so a missing third ring is accepted with 4
    // rings and refused with 5.
    for (QRadioButton* bandButton : {ui->RB4, ui->RB5}) {
        QTest::mouseClick(bandButton, Qt::LeftButton);
        const bool five = bandButton == ui->RB5;
        ASSERT_EQ(ui->Ring3->isEnabled(), five);
        for (const std::array<int, 5>& s : selections) {
            // Sets Ring3 even while it is disabled, so a leftover or absent choice there is shown
            // to be ignored with 4 rings.
            for (std::size_t i = 0; i < rings.size(); ++i) rings[i]->setCurrentIndex(s[i]);
            // With 4 rings Ring3 is not read.
            const bool complete =
                s[0] >= 0 && s[1] >= 0 && (!five || s[2] >= 0) && s[3] >= 0 && s[4] >= 0;
            for (int repeat = 0; repeat < 2; ++repeat) {
                SCOPED_TRACE(testing::Message()
                             << (five ? "5 rings: " : "4 rings: ") << s[0] << ' ' << s[1] << ' '
                             << s[2] << ' ' << s[3] << ' ' << s[4] << ", click " << repeat + 1);
                // Only a refused click is compared with the page before it.
                const PageState before = complete ? PageState() : StateOf(ui->TabSheet2);
                const QStringList shown = Click(ui->Button2);
                if (!complete) {
                    // The checks in this loop are fatal: with this many selections, one cause
                    // would otherwise be reported over and over.
                    ASSERT_EQ(shown, QStringList{QString::fromUtf8(kIncompleteCode)});
                    ASSERT_EQ(StateOf(ui->TabSheet2), before);
                    continue;
                }
                ASSERT_EQ(shown, QStringList());
                ASSERT_TRUE(ui->Label33->text().endsWith(QString::fromUtf8(kToleranceSuffix[s[4]])))
                    << ui->Label33->text().toStdString();
                // Ring1 has no black, so its item 0 is digit 1 and the offset is 101 instead of
                // 100. The selection 4 7 0 2 5 gives 105, 107, 112, 102, 110 with 4 rings and 105,
                // 107, 100, 102, 110 with 5.
                ASSERT_EQ(SlotIds(form.DecoderPicture()),
                          (std::array<int, 5>{101 + s[0], 100 + s[1], five ? 100 + s[2] : 112,
                                              100 + s[3], kToleranceSlot[s[4]]}));
            }
        }
    }
    // Still usable: 4 rings yellow, violet, red, gold.
    QTest::mouseClick(ui->RB4, Qt::LeftButton);
    // 47 x 100 is 4,7 KOhm. The -1 leaves Ring3 without a choice, which 4 rings allow.
    for (std::size_t i = 0; i < rings.size(); ++i) {
        rings[i]->setCurrentIndex(std::array<int, 5>{3, 7, -1, 2, 5}[i]);
    }
    EXPECT_EQ(Click(ui->Button2), QStringList());
    EXPECT_EQ(ui->Label33->text(), "4,7 KOhm, 5%");
}

TEST_F(HostileInputTest, EncoderButtonInEveryStateOfThePage) {
    ui->PageControl1->setCurrentWidget(ui->TabSheet3);
    // Multiplier line of 47 by ComboBox1 index + 1 (none, "(nix)", K, M, G), 4 and 5 rings.
    constexpr std::array<std::array<const char*, 2>, 5> kMultiplierOf47 = {{
        {"4. Ring = Schwarz", "4. Ring = Gold"},
        {"4. Ring = Schwarz", "4. Ring = Gold"},
        {"4. Ring = Orange", "4. Ring = Rot"},
        {"4. Ring = Blau", "4. Ring = Grün"},
        {"4. Ring = Weiß", "4. Ring = Grau"},
    }};
    // Tolerance line by ComboBox2 index + 1; nothing chosen paints 0,1 %.
    constexpr std::array<const char*, 9> kToleranceLine = {
        "5. Ring = Violett", "5. Ring = Violett", "5. Ring = Blau",
        "5. Ring = Grün",    "5. Ring = Braun",   "5. Ring = Rot",
        "5. Ring = Gold",    "5. Ring = Silber",  "5. Ring = (keiner)"};

    // Starts with the text the window came up with, because the first passes run unticked and must
    // leave it as it is.
    QString toleranceLine = ui->Label40->text();  // kept while CheckBox2 is not ticked
    for (QRadioButton* bandButton : {ui->RB41, ui->RB51}) {
        const bool five = bandButton == ui->RB51;
        QTest::mouseClick(bandButton, Qt::LeftButton);
        ASSERT_EQ(ui->Label38->isEnabled(), five);
        for (int prefix = -1; prefix < 4; ++prefix) {
            for (const bool tolerance : {false, true}) {
                for (int index = -1; index < 8; ++index) {
                    SCOPED_TRACE(std::string(five ? "5 rings" : "4 rings") + ", ComboBox1 " +
                                 std::to_string(prefix) +
                                 (tolerance ? ", ComboBox2 " : ", unticked ") +
                                 std::to_string(index));
                    // The order matters for ComboBox2: ticking comes first, so its enabled state
                    // can be checked, then the index is set whether or not the box is enabled.
                    ui->ComboBox1->setCurrentIndex(prefix);
                    SetTicked(ui->CheckBox2, tolerance);
                    ASSERT_EQ(ui->ComboBox2->isEnabled(), tolerance);
                    ui->ComboBox2->setCurrentIndex(index);

                    struct Refused {
                        const char* text;
                        const char* box;  // kGuardPrefix: the guard's report
                    };
                    // 1e300 x 1e9 is 1e309 and beyond a double, so with "G" the guard answers.
                    // With the smaller prefixes the product is still a number, only too large for
                    // the rings, just as 1e-20 is too small.
                    const Refused refusals[] = {
                        {"x", kValueUnreadable},
                        {"1e309", kGuardPrefix},
                        // With "G" 1e300 goes beyond a double only by the multiplication.
                        {"1e300", prefix == 3 ? kGuardPrefix : kNotRepresentable},
                        {"1e-20", kNotRepresentable},
                    };
                    for (const Refused& refused : refusals) {
                        ui->Edit1->setText(refused.text);
                        for (int repeat = 0; repeat < kRepeats; ++repeat) {
                            const PageState before = StateOf(ui->TabSheet3);
                            const QStringList shown = Click(ui->Button3);
                            ASSERT_EQ(shown.size(), 1) << refused.text;
                            EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(refused.box)))
                                << refused.text << ": " << shown[0].toStdString();
                            EXPECT_EQ(StateOf(ui->TabSheet3), before) << refused.text;
                            // Compares pointers, not texts. That works because the rows store the
                            // constant itself; a row with its own literal of the same wording need
                            // not be recognised. The focus is only checked for the page's own
                            // messages.
                            if (refused.box != kGuardPrefix) {
                                EXPECT_EQ(QApplication::focusWidget(), ui->Edit1);
                            }
                        }
                    }

                    ui->Edit1->setText("47");
                    // Set before the clicks and kept for later unticked passes. After index 7 it
                    // is "5. Ring = (keiner)", and the unticked pass of the next prefix still
                    // expects that line.
                    if (tolerance) toleranceLine = kToleranceLine[index + 1];
                    for (int repeat = 0; repeat < kRepeats; ++repeat) {
                        EXPECT_EQ(Click(ui->Button3), QStringList());
                        // The bool five picks the column. 47 K is 47 x 1000 with orange for 4
                        // rings, but 470 x 100 with red for 5. Without a prefix, 5 rings need 470
                        // x 0,1 and gold.
                        EXPECT_EQ(EncoderResult(),
                                  QString("1. Ring = Gelb | 2. Ring = Violett | ") +
                                      kMultiplierOf47[prefix + 1][five]);
                        // The third digit of 470 is zero, hence black. With 4 rings Label38 is
                        // disabled and its text is not checked.
                        if (five) {
                            EXPECT_EQ(ui->Label38->text(), "3. Ring = Schwarz");
                        }
                        EXPECT_EQ(ui->Label40->text(), toleranceLine);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ohmrix
