// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the window: a distinct name for every control that takes the
// focus, inputs named with their units, results named with what they show and their current
// text, and pictures described by their rings after every result. And what a sighted user who
// cannot tell the colours apart reads instead: a coloured power's class and a picture's rings
// in words, as tooltips.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "page_state.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// Asks Qt's accessibility interfaces for names, descriptions and label relations of the form's
// widgets and compares them with fixed German texts. Accessible does the lookup and reports a
// missing interface; NameOf and DescriptionOf build on it and return an empty string in that case.
// The tests set the input widgets, call the button handlers directly and check that the recording
// platform holds no error box before they judge the results. Each test starts from a newly built
// form, so texts from before the first result can be checked as well.
QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
    return accessible;
}

// A widget without an interface yields an empty name, so the caller's comparison fails instead of
// the program crashing.
QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = Accessible(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QString DescriptionOf(QWidget* widget) {
    QAccessibleInterface* accessible = Accessible(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

// The controls of page that a user can put the focus on: shown within the page, with a focus
// policy, and not handing their focus on to another control (the line edit of an editable
// combo box hands it to the box).
std::vector<QWidget*> FocusableControls(QWidget* page) {
    std::vector<QWidget*> controls;
    // The search goes through all levels below the page, so controls nested in group boxes are
    // found too.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Visibility is asked relative to the page, which works for a page behind another tab and
        // for a form that is not on the screen. The window comparison leaves out children that are
        // windows of their own.
        if (control->window() == page->window() && control->isVisibleTo(page) &&
            control->focusPolicy() != Qt::NoFocus && control->focusProxy() == nullptr) {
            controls.push_back(control);
        }
    }
    return controls;
}

// The tooltip that pointing at widget shows: the text of the tooltip on the screen after the
// help event the mouse's resting there sends. An unrelated tooltip is shown first, so that a
// widget that shows none leaves that one and is told apart from one that repeats the last.
QString ToolTipShownBy(QWidget* widget) {
    // A tip that fades in is not visible at once: shown plainly, it is.
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    const QPoint inside = widget->rect().center();
    QToolTip::showText(widget->mapToGlobal(inside), QStringLiteral("(vorher)"), widget);
    QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

using ExpectedNames = std::vector<std::pair<QLabel*, const char*>>;

// Uses expectations, so one wrong name doesn't hide the others in the list.
void ExpectNames(const ExpectedNames& expected) {
    for (const auto& [label, name] : expected) {
        EXPECT_EQ(NameOf(label), QString::fromUtf8(name)) << label->objectName().toStdString();
    }
}

// GoogleTest builds a new fixture for each test, so no test sees the inputs or results of another.
class AccessibilityTest : public ::testing::Test {
  protected:
    // Must stay above form, which is constructed with it: members are built in this order and
    // destroyed in reverse.
    RecordingPlatform platform;
    TForm1 form{platform};
    // Borrowed from the form, which owns it.
    Ui::TForm1* ui = form.ui.get();
};

TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusHasANameOfItsOwnOnItsPage) {
    for (QWidget* page : {ui->TabSheet1, ui->TabSheet2, ui->TabSheet3}) {
        SCOPED_TRACE(page->objectName().toStdString());
        const std::vector<QWidget*> controls = FocusableControls(page);
        // Without a minimum, a page on which no control was found would pass the checks below
        // unseen.
        ASSERT_GE(controls.size(), 6u);  // the inputs, the check boxes and the button
        // Made anew for each page, so a name may occur again on another one, as "Toleranz in
        // Prozent" does for CB4 and ComboBox2.
        std::map<QString, QString> controlByName;
        for (QWidget* control : controls) {
            const QString name = NameOf(control);
            EXPECT_FALSE(name.trimmed().isEmpty()) << control->objectName().toStdString();
            // emplace leaves an existing entry alone and returns it, so on a clash the message can
            // name both controls.
            const auto [where, fresh] = controlByName.emplace(name, control->objectName());
            EXPECT_TRUE(fresh) << control->objectName().toStdString() << " and "
                               << where->second.toStdString() << " are both called "
                               << name.toStdString();
        }
    }
    // Outside the pages only the tab bar takes the focus; it is named after the page shown.
    for (QWidget* control : FocusableControls(&form)) {
        // Controls on the pages behind are not visible relative to the form and so are not in the
        // list. What remains to be skipped is the content of the page shown, checked above.
        if (!ui->PageControl1->currentWidget()->isAncestorOf(control)) {
            EXPECT_FALSE(NameOf(control).trimmed().isEmpty()) << control->metaObject()->className();
        }
    }
}

struct NamedInput {
    const char* control;
    // The full spoken name. It joins what the window splits over two captions, such as
    // "Versorgungsspannung" and "in Volt !".
    const char* name;
    std::vector<const char*> labelledBy;  // the captions beside it; group boxes aside
};

TEST_F(AccessibilityTest, InputsAreNamedWithTheirUnitsAndLabelledByTheirCaptions) {
    const NamedInput cases[] = {
        {"CB1", "Versorgungsspannung in Volt", {"Label5", "Label9"}},
        {"CB2", "Spannungsabfall der LED in Volt", {"Label6", "Label8"}},
        {"CB3", "Strom durch LED in Milliampere", {"Label7", "Label10"}},
        {"CB4", "Toleranz in Prozent", {"Label11", "Label12"}},
        {"Ring1", "1. Ring, erste Ziffer", {"Label23"}},
        {"Ring2", "2. Ring, zweite Ziffer", {"Label24"}},
        {"Ring3", "3. Ring, dritte Ziffer", {"Label25"}},
        {"Ring4", "4. Ring, Multiplikator", {"Label26"}},
        {"Ring5", "5. Ring, Toleranz", {"Label27"}},
        {"Edit1", "Darzustellender Wert", {}},
        {"ComboBox1", "Vorsatz der Einheit Ohm", {"Label35"}},
        {"ComboBox2", "Toleranz in Prozent", {}},
    };
    for (const NamedInput& c : cases) {
        SCOPED_TRACE(c.control);
        // Looks the control up by its object name and as a plain QWidget, since the table mixes
        // combo boxes and a line edit.
        auto* control = form.findChild<QWidget*>(QString::fromUtf8(c.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(NameOf(control), QString::fromUtf8(c.name));
        std::vector<std::string> labels;
        for (const auto& [other, relation] : Accessible(control)->relations(QAccessible::Label)) {
            // Lets only real labels through; a group box around the control can also be reported
            // as labelling it.
            if (qobject_cast<QLabel*>(other->object()) != nullptr) {
                labels.push_back(other->object()->objectName().toStdString());
            }
        }
        // Compares the order as well as the names. An empty list in the table demands that no
        // label is related to the control.
        EXPECT_EQ(labels, std::vector<std::string>(c.labelledBy.begin(), c.labelledBy.end()));
    }
}

TEST_F(AccessibilityTest, NamesLeaveEveryVisibleCaptionAsDesigned) {
    // Spoken names are set apart from the visible text, so the short captions have to read as
    // before. Nothing has been computed here, hence the zero values.
    const std::pair<QLabel*, const char*> captions[] = {
        {ui->Label5, "Versorgungsspannung"},
        {ui->Label9, "in Volt !"},
        {ui->Label11, "Toleranz"},
        {ui->Label23, "1. Ring"},
        {ui->Label2, "0 Ohm"},
        {ui->Label33, "Widerstandswert = 0 Ohm"},
        {ui->Label36, "1. Ring ="},
    };
    for (const auto& [label, text] : captions) {
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << label->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, ResultsAreNamedWithWhatTheyShowAndTheirCurrentText) {
    SetLedInputs(*ui, "12", "2,0", "20");
    ui->CheckBox1->setChecked(true);
    ui->CB4->setCurrentIndex(6);  // 10 %
    form.Button1Click();
    // A refused input would leave the old texts in place, and the comparisons below would fail
    // with no hint of the cause.
    ASSERT_TRUE(platform.errorBoxes.isEmpty()) << platform.errorBoxes.join(' ').toStdString();

    // Each name is a fixed prefix, a colon and the label's current text. The values are those of
    // 12 V, 2 V and 20 mA with 10 %: 500 Ohm exactly, 560 Ohm recommended.
    ExpectNames({
        {ui->Label2, "Berechneter Widerstand: 500,0 Ohm"},
        {ui->Label4, "Berechnete Leistung des Widerstands: 200,0 mW"},
        {ui->Label16, "Empfohlener Widerstand: 560,0 Ohm"},
        {ui->Label19, "Toleranzbereich des empfohlenen Widerstands: (509,1 Ohm..616,0 Ohm)"},
        {ui->Label17, "Strom mit dem empfohlenen Widerstand: 17,9 mA"},
        {ui->Label20, "Toleranzbereich des Stroms: (16,2 mA..19,6 mA)"},
        {ui->Label18, "Leistung des empfohlenen Widerstands: 178,6 mW"},
        {ui->Label21, "Toleranzbereich der Leistung: (162,3 mW..196,4 mW)"},
    });
}

TEST_F(AccessibilityTest, ResultNamesOfTheColourCodePagesTellTheirLinesApart) {
    // Before the first result the lines show their designed captions only.
    ExpectNames({
        {ui->Label28, "1. Ziffer: Ring 1="},
        {ui->Label31, "Multiplikator: Ring 4 ="},
        {ui->Label33, "Widerstandswert und Toleranz: Widerstandswert = 0 Ohm"},
        {ui->Label36, "Farbe der 1. Ziffer: 1. Ring ="},
        {ui->Label39, "Farbe des Multiplikators: 4. Ring ="},
        {ui->Label40, "Farbe der Toleranz: 5. Ring ="},
    });

    // Ring3 is left alone, as the third digit has no part in a code of four rings. Yellow 4,
    // violet 7 and red x100 give 47 x 100 = 4700 Ohm, and gold stands for 5 %.
    Choose(ui->Ring1, "Gelb");
    Choose(ui->Ring2, "Violett");
    Choose(ui->Ring4, "Rot");
    Choose(ui->Ring5, "Gold");
    form.Button2Click();
    ExpectNames({
        {ui->Label28, "1. Ziffer: Ring 1= 4"},
        {ui->Label31, "Multiplikator: Ring 4= x100"},
        {ui->Label33, "Widerstandswert und Toleranz: 4,7 KOhm, 5%"},
    });
}

struct PictureCase {
    const char* name;
    // A member function pointer, so one table can serve the pictures of all three pages.
    ResistorPicture (TForm1::*picture)() const;
    // A plain function pointer suffices because the lambdas in the table capture nothing. Each
    // sets the inputs and presses the page's button.
    void (*compute)(TForm1& form);
    const char* description;
};

// The expected rings follow the resistor colour code. The calculator shows its recommended value:
// 560 Ohm is green 5, blue 6, brown x10. With five rings 100 Ohm needs three digits, brown, black,
// black, and black again for x1. Without a tolerance the last ring is left out of the description.
const PictureCase kPictureCases[] = {
    {"calculator, 4 rings with 5 %", &TForm1::CalculatorPicture,
     [](TForm1& form) {
         SetLedInputs(*form.ui, "12", "2,0", "20");
         form.ui->CheckBox1->setChecked(true);
         form.ui->CB4->setCurrentIndex(5);  // 5 %: gold
         form.Button1Click();
     },
     "Ringe: Grün, Blau, Braun, Gold"},
    {"calculator, 5 rings without tolerance", &TForm1::CalculatorPicture,
     [](TForm1& form) {
         SetLedInputs(*form.ui, "5", "3", "20");
         form.ui->CheckBox3->setChecked(true);
         form.Button1Click();
     },
     "Ringe: Braun, Schwarz, Schwarz, Schwarz"},
    {"decoder, 5 rings", &TForm1::DecoderPicture,
     [](TForm1& form) {
         form.ui->RB5->setChecked(true);
         Choose(form.ui->Ring1, "Braun");
         Choose(form.ui->Ring2, "Weiß");
         Choose(form.ui->Ring3, "Grau");
         Choose(form.ui->Ring4, "Silber");
         Choose(form.ui->Ring5, "Violett");
         form.Button2Click();
     },
     "Ringe: Braun, Weiß, Grau, Silber, Violett"},
    {"decoder, no tolerance ring", &TForm1::DecoderPicture,
     [](TForm1& form) {
         Choose(form.ui->Ring1, "Rot");
         Choose(form.ui->Ring2, "Rot");
         Choose(form.ui->Ring4, "Orange");
         Choose(form.ui->Ring5, "(keiner)");
         form.Button2Click();
     },
     "Ringe: Rot, Rot, Orange"},
    {"encoder, 4 rings", &TForm1::EncoderPicture,
     [](TForm1& form) {
         QTest::keyClicks(form.ui->Edit1, QStringLiteral("4700"));
         form.Button3Click();
     },
     "Ringe: Gelb, Violett, Rot"},
};

TEST_F(AccessibilityTest, EachPictureDescribesTheRingsItShows) {
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        // A form for each case, not the fixture's: the check for "keine" needs a picture that has
        // never shown a result.
        RecordingPlatform casePlatform;
        TForm1 caseForm(casePlatform);
        // The parentheses are needed, as a call binds more tightly than the member pointer
        // operator. The description is read from the label at the picture's left end.
        QLabel* picture = (caseForm.*c.picture)().leftEnd;
        EXPECT_FALSE(NameOf(picture).isEmpty());
        EXPECT_EQ(DescriptionOf(picture), QStringLiteral("Ringe: keine"));

        c.compute(caseForm);
        // Ends the whole test, not just this case, since a refused input leaves nothing to
        // describe.
        ASSERT_TRUE(casePlatform.errorBoxes.isEmpty())
            << casePlatform.errorBoxes.join(' ').toStdString();
        EXPECT_EQ(DescriptionOf(picture), QString::fromUtf8(c.description));
    }
}

TEST_F(AccessibilityTest, ADescriptionFollowsEveryLaterResult) {
    SetLedInputs(*ui, "12", "2,0", "20");
    form.Button1Click();
    QLabel* picture = form.CalculatorPicture().leftEnd;
    // 560 Ohm again, this time without a tolerance and so with three rings.
    EXPECT_EQ(DescriptionOf(picture), QStringLiteral("Ringe: Grün, Blau, Braun"));

    // 1 ohm: the multiplier turns gold; a refused input afterwards changes nothing.
    SetLedInputs(*ui, "5", "4,5", "1000");
    // 0.5 V at 1 A needs 0.5 Ohm, which is rounded up to 1 Ohm: brown 1, black 0 and gold for
    // x0.1.
    form.Button1Click();
    EXPECT_EQ(DescriptionOf(picture), QStringLiteral("Ringe: Braun, Schwarz, Gold"));
    ui->CB3->setEditText(QStringLiteral("x"));
    form.Button1Click();
    // Exactly one box: the two computations before it raised none.
    EXPECT_EQ(platform.errorBoxes.size(), 1);
    EXPECT_EQ(DescriptionOf(picture), QStringLiteral("Ringe: Braun, Schwarz, Gold"));

    // The other pages' pictures are laid out too, and keep describing what they show.
    EXPECT_EQ(DescriptionOf(form.DecoderPicture().leftEnd), QStringLiteral("Ringe: keine"));
}

struct PowerWordsCase {
    const char* name;
    const char* supply;
    const char* ledVoltage;
    const char* current;
    int toleranceIndex;  // -1: no tolerance
    // The words of Label4, Label18 and Label21 (the computed power, the recommended one and
    // the range); empty for a normal power.
    std::array<const char*, 3> words;
};

constexpr char kMarginal[] = "knapp unter der Grenze von 0,25 W";
constexpr char kOverloaded[] = "an oder über der Grenze von 0,25 W";

const PowerWordsCase kPowerWordsCases[] = {
    {"200,0 mW marginal, 178,6 mW and its range normal", "12", "2,0", "20", 6, {kMarginal, "", ""}},
    {"408,0 mW and 346,8 mW overloaded", "24", "3,6", "20", -1, {kOverloaded, kOverloaded, ""}},
    {"200,0 mW marginal, its range with 20 % marginal",
     "12",
     "2,0",
     "20",
     7,
     {kMarginal, "", kMarginal}},
    {"everything normal", "12", "2,0", "10", 6, {"", "", ""}},
};

TEST_F(AccessibilityTest, EveryColouredPowerShowsItsClassInWordsAsTooltipHeardOnce) {
    QLabel* powers[] = {ui->Label4, ui->Label18, ui->Label21};
    // One window through all cases: a later normal power takes the words of an earlier class
    // back.
    for (const PowerWordsCase& c : kPowerWordsCases) {
        SCOPED_TRACE(c.name);
        SetLedInputs(*ui, c.supply, c.ledVoltage, c.current);
        ui->CheckBox1->setChecked(c.toleranceIndex >= 0);
        ui->CB4->setCurrentIndex(c.toleranceIndex);
        form.Button1Click();
        ASSERT_TRUE(platform.errorBoxes.isEmpty()) << platform.errorBoxes.join(' ').toStdString();
        for (std::size_t i = 0; i < std::size(powers); ++i) {
            QLabel* power = powers[i];
            SCOPED_TRACE(power->objectName().toStdString());
            const QString words = QString::fromUtf8(c.words[i]);
            EXPECT_EQ(power->toolTip(), words);
            // A screen reader hears the words once, as the description; the name keeps the
            // caption and the power.
            EXPECT_EQ(DescriptionOf(power), words);
            if (!words.isEmpty()) {
                EXPECT_FALSE(NameOf(power).contains(words)) << NameOf(power).toStdString();
            }
        }
    }
}

TEST_F(AccessibilityTest, PointingAtAColouredPowerShowsItsWordsAndAtANormalOneNothing) {
    SetLedInputs(*ui, "12", "2,0", "20");
    form.Button1Click();
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    EXPECT_EQ(ToolTipShownBy(ui->Label4), QString::fromUtf8(kMarginal));
    EXPECT_EQ(ToolTipShownBy(ui->Label18), QStringLiteral("(vorher)"));
    QToolTip::hideText();
}

TEST_F(AccessibilityTest, PointingAtAnyImageOfAPictureShowsItsRingsInWords) {
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        RecordingPlatform casePlatform;
        TForm1 caseForm(casePlatform);
        c.compute(caseForm);
        ASSERT_TRUE(casePlatform.errorBoxes.isEmpty())
            << casePlatform.errorBoxes.join(' ').toStdString();
        const ResistorPicture picture = (caseForm.*c.picture)();
        std::vector<QLabel*> images{picture.leftEnd};
        images.insert(images.end(), picture.rings.begin(), picture.rings.end());
        images.push_back(picture.rightEnd);
        for (QLabel* image : images) {
            SCOPED_TRACE(image->objectName().toStdString());
            EXPECT_EQ(ToolTipShownBy(image), QString::fromUtf8(c.description));
            // Only the left end is described to a screen reader, as before: the tooltip adds
            // no description to the ring segments and the right end.
            if (image != picture.leftEnd) {
                EXPECT_EQ(DescriptionOf(image), QString());
            }
        }
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace ohmrix
