// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls against their design: names, kinds, places, texts, items and
// initial states, and the tab order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {
namespace {

// Compares the window with tables of its design: kDesign holds a row for each checked control with
// its parent, place, text and start state, and kItems holds the contents of the lists. Find looks
// a widget up by its object name, and IsOfKind and TextOf reduce the different Qt classes to what
// a row can state. Other tests cover label sizes that follow the text, the distance of captions
// from their neighbours and the order in which Tab visits the controls. Tests of spacing and
// resizing show the window first; focus tests use TabOrderTest, which also makes it active.
enum class Kind { Label, EditableCombo, List, Check, Radio, Button, Edit, Group, Bevel };

// One control of the design. Labels size themselves to their text, so their designed width
// and height are not checked (width -1); every other control keeps its designed geometry.
struct DesignedControl {
    const char* name;
    Kind kind;
    // The direct parent; left and top are relative to it.
    const char* parent;
    // A width or height of -1 is not compared. Label33 is the mixed case, with a fixed width of
    // 171 and a height of -1.
    int left, top, width, height;
    const char* text;  // caption, title or label text; nullptr where there is none
    // The defaults describe an enabled, shown, unchecked control, so a row names these flags only
    // up to the last one that differs: Label11 stops at enabled, while RB4 has to spell out all
    // three.
    bool enabled = true;
    bool hidden = false;
    bool checked = false;
};

// clang-format off
const DesignedControl kDesign[] = {
    {"GroupBox2", Kind::Group, "TabSheet1", 20, 10, 271, 246, "Daten für Berechnung"},
    {"GroupBox1", Kind::Group, "TabSheet1", 301, 10, 335, 246, "Ergebnisse"},
    {"Label5", Kind::Label, "GroupBox2", 15, 25, -1, -1, "Versorgungsspannung"},
    {"CB1", Kind::EditableCombo, "GroupBox2", 135, 20, 81, 21, nullptr},
    {"Label9", Kind::Label, "GroupBox2", 221, 25, -1, -1, "in Volt !"},
    {"Label6", Kind::Label, "GroupBox2", 10, 50, -1, -1, "Spannungsabfall der LED"},
    {"CB2", Kind::EditableCombo, "GroupBox2", 135, 50, 81, 21, nullptr},
    {"Label8", Kind::Label, "GroupBox2", 221, 55, -1, -1, "in Volt !"},
    {"Label7", Kind::Label, "GroupBox2", 45, 80, -1, -1, "Strom durch LED"},
    {"CB3", Kind::EditableCombo, "GroupBox2", 135, 80, 81, 21, nullptr},
    {"Label10", Kind::Label, "GroupBox2", 219, 85, -1, -1, "in mA !"},
    {"CheckBox1", Kind::Check, "GroupBox2", 30, 115, 211, 17, "Widerstandstoleranz berücksichtigen"},
    {"Label11", Kind::Label, "GroupBox2", 55, 145, -1, -1, "Toleranz", false},
    {"CB4", Kind::List, "GroupBox2", 105, 140, 81, 21, nullptr, false},
    {"Label12", Kind::Label, "GroupBox2", 191, 145, -1, -1, "in % !", false},
    {"CheckBox3", Kind::Check, "GroupBox2", 30, 180, 196, 17, "Darstellen mit 5 Ringen"},
    {"Button1", Kind::Button, "GroupBox2", 98, 210, 75, 25, "Rechnen !"},
    {"Label42", Kind::Label, "GroupBox1", 5, 22, -1, -1, "Berechneter Widerstand"},
    {"Label2", Kind::Label, "GroupBox1", 155, 20, -1, -1, "0 Ohm"},
    {"Label43", Kind::Label, "GroupBox1", 5, 42, -1, -1, "Leistung des Widerstands:"},
    {"Label4", Kind::Label, "GroupBox1", 154, 42, -1, -1, "0 mW"},
    {"Bevel1", Kind::Bevel, "GroupBox1", 5, 66, 321, 1, nullptr},
    {"Label13", Kind::Label, "GroupBox1", 5, 77, -1, -1, "Empfohlener Widerstand"},
    {"Label16", Kind::Label, "GroupBox1", 155, 77, -1, -1, "0 Ohm"},
    {"Label1", Kind::Label, "GroupBox1", 45, 95, -1, -1, "Toleranzbereich:", true, true},
    {"Label19", Kind::Label, "GroupBox1", 155, 97, -1, -1, "(0..0 Ohm)", true, true},
    {"Label14", Kind::Label, "GroupBox1", 5, 117, -1, -1, "Strom mit diesem Widerstand:"},
    {"Label17", Kind::Label, "GroupBox1", 155, 117, -1, -1, "0 mA"},
    {"Label3", Kind::Label, "GroupBox1", 45, 135, -1, -1, "Toleranzbereich:", true, true},
    {"Label20", Kind::Label, "GroupBox1", 155, 137, -1, -1, "(0..0 mA)", true, true},
    {"Label15", Kind::Label, "GroupBox1", 5, 157, -1, -1, "Leistung des Widerstands:"},
    {"Label18", Kind::Label, "GroupBox1", 155, 157, -1, -1, "0 mW"},
    {"Label44", Kind::Label, "GroupBox1", 45, 177, -1, -1, "Toleranzbereich:", true, true},
    {"Label21", Kind::Label, "GroupBox1", 155, 177, -1, -1, "(0..0 mW)", true, true},
    {"Label22", Kind::Label, "TabSheet1", 182, 400, -1, -1, kCreditLinkText},

    {"GroupBox5", Kind::Group, "TabSheet2", 87, 15, 466, 56, "Farbcodierung"},
    {"GroupBox6", Kind::Group, "TabSheet2", 87, 80, 466, 106, "Farbcode des Widerstands"},
    {"Button2", Kind::Button, "TabSheet2", 283, 191, 75, 25, "Rechnen"},
    {"GroupBox3", Kind::Group, "TabSheet2", 25, 245, 561, 136, "Ergebnis"},
    {"Label32", Kind::Label, "TabSheet2", 280, 400, -1, -1, kCreditText},
    {"RB4", Kind::Radio, "GroupBox5", 10, 15, 151, 17, "Widerstand hat 4 Ringe", true, false, true},
    {"RB5", Kind::Radio, "GroupBox5", 10, 30, 141, 17, "Widerstand hat 5 Ringe"},
    {"Label23", Kind::Label, "GroupBox6", 30, 30, -1, -1, "1. Ring"},
    {"Label24", Kind::Label, "GroupBox6", 115, 30, -1, -1, "2. Ring"},
    {"Label25", Kind::Label, "GroupBox6", 200, 30, -1, -1, "3. Ring", false},
    {"Label26", Kind::Label, "GroupBox6", 285, 30, -1, -1, "4. Ring"},
    {"Label27", Kind::Label, "GroupBox6", 370, 30, -1, -1, "5. Ring"},
    {"Ring1", Kind::List, "GroupBox6", 30, 44, 76, 21, nullptr},
    {"Ring2", Kind::List, "GroupBox6", 115, 44, 76, 21, nullptr},
    {"Ring3", Kind::List, "GroupBox6", 200, 44, 76, 21, nullptr, false},
    {"Ring4", Kind::List, "GroupBox6", 285, 44, 76, 21, nullptr},
    {"Ring5", Kind::List, "GroupBox6", 370, 44, 76, 21, nullptr},
    {"Label28", Kind::Label, "GroupBox3", 10, 20, -1, -1, "Ring 1="},
    {"Label29", Kind::Label, "GroupBox3", 10, 35, -1, -1, "Ring 2="},
    {"Label30", Kind::Label, "GroupBox3", 10, 50, -1, -1, "Ring 3=", false},
    {"Label31", Kind::Label, "GroupBox3", 10, 65, -1, -1, "Ring 4 ="},
    {"Label33", Kind::Label, "GroupBox3", 5, 90, 171, -1, "Widerstandswert = 0 Ohm"},

    {"GroupBox7", Kind::Group, "TabSheet3", 87, 15, 466, 56, "Darstellung des Farbcodes"},
    {"GroupBox8", Kind::Group, "TabSheet3", 87, 80, 466, 106, "Darzustellender Wert"},
    {"Button3", Kind::Button, "TabSheet3", 283, 191, 75, 25, "Rechnen"},
    {"GroupBox4", Kind::Group, "TabSheet3", 25, 245, 561, 136, "Ergebnis:"},
    {"Label41", Kind::Label, "TabSheet3", 284, 400, -1, -1, kCreditText},
    {"RB41", Kind::Radio, "GroupBox7", 30, 15, 113, 17, "4 Ringe", true, false, true},
    {"RB51", Kind::Radio, "GroupBox7", 30, 30, 113, 17, "5 Ringe"},
    {"Edit1", Kind::Edit, "GroupBox8", 10, 30, 56, 21, ""},
    {"ComboBox1", Kind::List, "GroupBox8", 75, 30, 51, 21, nullptr},
    {"Label35", Kind::Label, "GroupBox8", 133, 35, -1, -1, "Ohm"},
    {"ComboBox2", Kind::List, "GroupBox8", 160, 70, 76, 21, nullptr, false},
    {"CheckBox2", Kind::Check, "GroupBox8", 10, 74, 156, 17, "Toleranz berücksichtigen"},
    {"Label36", Kind::Label, "GroupBox4", 10, 20, -1, -1, "1. Ring ="},
    {"Label37", Kind::Label, "GroupBox4", 10, 35, -1, -1, "2. Ring ="},
    {"Label38", Kind::Label, "GroupBox4", 10, 50, -1, -1, "3. Ring =", false},
    {"Label39", Kind::Label, "GroupBox4", 10, 65, -1, -1, "4. Ring ="},
    {"Label40", Kind::Label, "GroupBox4", 10, 80, -1, -1, "5. Ring ="},
};

// A colour's position is its digit, black 0 to white 9. It must stand before kItems, which copies
// it while the globals are initialised in the order of the file.
const QStringList kTenDigits = {"Schwarz", "Braun", "Rot", "Orange", "Gelb",
                                "Grün", "Blau", "Violett", "Grau", "Weiß"};

struct DesignedItems {
    const char* name;
    QStringList items;
};

// mid(1) drops black, so Ring1 starts with brown at index 0 and its index is the digit less one;
// in Ring2 and Ring3 index and digit are equal. The empty last entry of CB3 is a real item and
// counts in the comparison. Decimal items are expected with the comma, as the fixture's platform
// is left at its default separator.
const DesignedItems kItems[] = {
    {"CB1", {"5", "7", "9", "12", "24"}},
    {"CB2", {"1,6", "2,0", "2,2", "2,4", "3,2", "3,4", "3,6"}},
    {"CB3", {"3", "10", "15", "18", "20", "25", "100", "200", ""}},
    {"CB4", {"0,1", "0,25", "0,5", "1", "2", "5", "10", "20"}},
    {"Ring1", kTenDigits.mid(1)},
    {"Ring2", kTenDigits},
    {"Ring3", kTenDigits},
    {"Ring4", kTenDigits + QStringList{"Gold", "Silber"}},
    {"Ring5", {"Braun", "Rot", "Grün", "Blau", "Violett", "Gold", "Silber", "(keiner)"}},
    {"ComboBox1", {"(nix)", "K", "M", "G"}},
    {"ComboBox2", {"0,1%", "0,25%", "0,5%", "1%", "2%", "5%", "10%", "20%"}},
};
// clang-format on

class Form1Test : public ::testing::Test {
  protected:
    RecordingPlatform platform;
    TForm1 form{platform};

    // Searches all levels below the window and gives nullptr when the name is absent or belongs to
    // another type, so callers check the result before they use it.
    template <typename T>
    T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
};

// Gives a null string for widgets without one of these texts, such as combo boxes. Their rows hold
// nullptr as text, so the caller does not ask for it.
QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

// Qt classes alone do not separate the kinds: both combo kinds are a QComboBox and differ in
// isEditable, and a QLabel is a QFrame too, which is why Bevel also asks for the line shape. A
// null widget fits no kind.
bool IsOfKind(QWidget* widget, Kind kind) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    switch (kind) {
        case Kind::Label:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case Kind::EditableCombo:
            return combo != nullptr && combo->isEditable();
        case Kind::List:
            return combo != nullptr && !combo->isEditable();
        case Kind::Check:
            return qobject_cast<QCheckBox*>(widget) != nullptr;
        case Kind::Radio:
            return qobject_cast<QRadioButton*>(widget) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(widget) != nullptr;
        case Kind::Edit:
            return qobject_cast<QLineEdit*>(widget) != nullptr;
        case Kind::Group:
            return qobject_cast<QGroupBox*>(widget) != nullptr;
        case Kind::Bevel: {
            auto* frame = qobject_cast<QFrame*>(widget);
            return frame != nullptr && frame->frameShape() == QFrame::HLine;
        }
    }
    return false;
}

TEST_F(Form1Test, EveryControlHasItsDesignedKindPlaceTextAndState) {
    for (const DesignedControl& designed : kDesign) {
        SCOPED_TRACE(designed.name);
        auto* widget = Find<QWidget>(designed.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsOfKind(widget, designed.kind));
        // A control moved into another group fails here even if it looks right on the page, since
        // its position is measured from its parent.
        EXPECT_EQ(widget->parentWidget()->objectName(), designed.parent);
        EXPECT_EQ(widget->pos(), QPoint(designed.left, designed.top));
        if (designed.width >= 0) {
            EXPECT_EQ(widget->width(), designed.width);
        }
        if (designed.height >= 0) {
            EXPECT_EQ(widget->height(), designed.height);
        }
        if (designed.text != nullptr) {
            EXPECT_EQ(TextOf(widget), QString::fromUtf8(designed.text));
        }
        EXPECT_EQ(widget->isEnabled(), designed.enabled);
        // The window is not shown in this test, so isVisible would be false throughout; isHidden
        // tells whether the control itself was hidden.
        EXPECT_EQ(widget->isHidden(), designed.hidden);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->isChecked(), designed.checked);
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // QComboBox normally selects the first item added to it, so the set-up has to return
            // to no choice. The text is compared too, as an editable combo could show one at index
            // -1.
            EXPECT_EQ(combo->currentIndex(), -1);
            EXPECT_EQ(combo->currentText(), QString());
        }
    }
}

TEST_F(Form1Test, ListsOfferTheirDesignedItemsAndEditableOnesNeverInsert) {
    for (const DesignedItems& designed : kItems) {
        SCOPED_TRACE(designed.name);
        auto* combo = Find<QComboBox>(designed.name);
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, designed.items);
        if (combo->isEditable()) {
            // By default Enter in an editable QComboBox adds the typed text as a new item, which
            // would change the designed list.
            EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
        }
    }
}

// The page functions name the controls a click changes by their design names, which other
// front ends use as well; each of them is a control of this window.
TEST_F(Form1Test, EveryControlThePageFunctionsNameIsAControlOfTheWindow) {
    // Counts through the enumeration by casting, which needs its values to run from 0 to
    // kControlCount - 1 without gaps.
    for (int index = 0; index < kControlCount; ++index) {
        const std::string_view name = ControlName(static_cast<Control>(index));
        SCOPED_TRACE(name);
        const QWidget* widget = nullptr;
        // If the lookup throws, widget stays null and the next line ends the test.
        EXPECT_NO_THROW(widget = form.ControlWidget(static_cast<Control>(index)));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName().toStdString(), name);
        EXPECT_TRUE(form.ui->PageControl1->isAncestorOf(widget));
    }
    // The first value past the controls has to be refused with an exception, not answered with
    // some widget.
    EXPECT_THROW(form.ControlWidget(static_cast<Control>(kControlCount)), std::logic_error);
}

TEST_F(Form1Test, LabelsTakeTheSizeOfTheirTextExceptTheFixedValueLine) {
    for (const DesignedControl& designed : kDesign) {
        if (designed.kind != Kind::Label) continue;
        SCOPED_TRACE(designed.name);
        auto* label = Find<QLabel>(designed.name);
        // name is a plain char pointer; without the std::string, == would compare addresses.
        if (std::string(designed.name) == "Label33") {
            EXPECT_EQ(label->width(), 171);
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        } else {
            EXPECT_EQ(label->size(), label->sizeHint());
        }
    }
    // A new text brings its size along, whatever pointer writes it; the fixed-width line keeps
    // its width and place.
    form.ui->Label33->setText(QStringLiteral("Widerstandswert = 4,7 KOhm, 5%"));
    EXPECT_EQ(form.ui->Label33->geometry(), QRect(5, 90, 171, 13));
    QLabel* const plain = form.ui->Label28;
    plain->setText(QStringLiteral("Ring 1= 4 und noch viel mehr"));
    EXPECT_EQ(plain->pos(), QPoint(10, 20));
    EXPECT_EQ(plain->size(), plain->sizeHint());
    // Needed beside the line above, which would also hold if both the size and the hint had kept
    // their old value.
    EXPECT_GT(plain->width(), 100);
    const int before = form.ui->Label2->width();
    // Goes through the property system, which calls QLabel's setText. As that is not virtual, a
    // resize tied to a redeclared setText could be missed here.
    static_cast<QObject*>(form.ui->Label2)->setProperty("text", "1,2 MOhm und noch viel mehr");
    EXPECT_GT(form.ui->Label2->width(), before);
    EXPECT_EQ(form.ui->Label2->size(), form.ui->Label2->sizeHint());
}

TEST_F(Form1Test, ALabelHiddenWhileItsTextChangedHasTheTextsSizeWhenShown) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLabel* const range = form.ui->Label19;
    ASSERT_TRUE(range->isHidden());
    range->setText(QStringLiteral("(509,1 Ohm..616,0 Ohm)"));
    range->show();
    EXPECT_EQ(range->pos(), QPoint(155, 97));
    EXPECT_EQ(range->size(), range->sizeHint());
    // A new font, as the credit link's underline, changes the size too.
    QFont big = form.ui->Label22->font();
    big.setPixelSize(20);
    form.ui->Label22->setFont(big);
    EXPECT_EQ(form.ui->Label22->size(), form.ui->Label22->sizeHint());
    EXPECT_EQ(form.ui->Label22->pos(), QPoint(182, 400));
    // No other control moves or resizes.
    EXPECT_EQ(form.ui->GroupBox1->geometry(), QRect(301, 10, 335, 246));
    EXPECT_EQ(form.ui->Label17->pos(), QPoint(155, 117));
}

TEST_F(Form1Test, WindowHasItsCaptionPlaceSizeFontsAndFirstPage) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ohmrix @ ") + QString::fromUtf8(kDomain));
    // Holds before the window is shown; afterwards a window manager may place it elsewhere.
    EXPECT_EQ(form.pos(), QPoint(229, 112));
    EXPECT_EQ(form.size(), QSize(649, 449));
    EXPECT_EQ(form.font().family(), "MS Sans Serif");
    // A size in pixels keeps the text in step with the pixel coordinates of the design, whatever
    // the screen's resolution.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.ui->Label2->font(), form.font());
    for (QLabel* credit : {form.ui->Label22, form.ui->Label32, form.ui->Label41}) {
        EXPECT_EQ(credit->font().family(), "Arial");
        EXPECT_EQ(credit->font().pixelSize(), 10);
    }
    // The program's own icon, set by the same set-up as the program's.
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    auto* pages = form.ui->PageControl1;
    EXPECT_EQ(pages->currentWidget(), form.ui->TabSheet1);
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Ohmrix");
    EXPECT_EQ(pages->tabText(1), "Farbcode -> Widerstand");
    EXPECT_EQ(pages->tabText(2), "Widerstand -> Farbcode");
}

TEST_F(Form1Test, PageControlFollowsTheWindowAndNothingElseMoves) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ui->PageControl1->geometry(), QRect(0, 0, 649, 449));
    form.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(form.ui->PageControl1->geometry(), QRect(0, 0, 900, 700));
    EXPECT_EQ(form.ui->GroupBox2->geometry(), QRect(20, 10, 271, 246));
    EXPECT_EQ(form.ui->Label22->pos(), QPoint(182, 400));
}

// Where the text of a caption lies in its parent. A label is exactly as wide as its text; the
// text of a check box or radio button starts after its indicator.
QRect CaptionTextRect(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->geometry();
    // Precondition: control is a label, a check box or a radio button, because the cast result is
    // used without a check.
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) != nullptr
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    // The style says where the caption may stand beside the indicator, in the button's own
    // coordinates.
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    // The drawn text can be narrower than the room the style leaves, so the rectangle takes its
    // width from the font and is centred vertically in that room. With a room centre at y 8 and a
    // font height of 13, its top is 8 - 6 = 2.
    const QRect text(room.left(), room.center().y() - metrics.height() / 2,
                     metrics.horizontalAdvance(button->text()), metrics.height());
    // Moves the rectangle into the parent's coordinates, where it can be compared with the
    // geometry of siblings.
    return text.translated(button->pos());
}

TEST_F(Form1Test, EveryCaptionKeepsTwoPixelsFromTheControlsBesideIt) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (QWidget* page : {form.ui->TabSheet1, form.ui->TabSheet2, form.ui->TabSheet3}) {
        form.ui->PageControl1->setCurrentWidget(page);
        QApplication::processEvents();
        // Finds nested widgets as well, so captions inside the group boxes are reached and each is
        // compared within its own parent.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(control);
            // Labels without text, such as those that hold a picture, do not count as captions.
            const bool caption = (label != nullptr && !label->text().isEmpty()) ||
                                 qobject_cast<QCheckBox*>(control) != nullptr ||
                                 qobject_cast<QRadioButton*>(control) != nullptr;
            if (!caption) continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const QRect text = CaptionTextRect(control);
            // Check boxes and radio buttons have a fixed designed width, which the text can
            // outgrow with a wider font.
            if (label == nullptr) {
                EXPECT_LE(text.right(), control->geometry().right()) << "the text is cut off";
            }
            // A text from x 10 to 50 is widened to 8 to 52. A neighbour starting at 52 fails, one
            // starting at 53 leaves pixels 51 and 52 free. Nothing is added above or below.
            const QRect withMargin = text.adjusted(-2, 0, 2, 0);
            for (QObject* child : control->parentWidget()->children()) {
                auto* neighbour = qobject_cast<QWidget*>(child);
                // children() also lists objects that are no widgets, and the control itself, which
                // would overlap with its own text. Hidden neighbours are not skipped, so they need
                // the distance too.
                if (neighbour == nullptr || neighbour == control) continue;
                EXPECT_FALSE(withMargin.intersects(neighbour->geometry()))
                    << "too close to " << neighbour->objectName().toStdString();
            }
        }
    }
}

// The controls that Tab visits in turn on the shown page, starting from first.
QStringList TabWalk(TForm1& form, QWidget* first, int steps) {
    // Shows up in focusWidget only while the window is active, which TabOrderTest ensures.
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        // Read before the key press, so the first name is where the walk starts, and steps counts
        // names.
        QWidget* focus = QApplication::focusWidget();
        // A lost focus shows up in the list instead of crashing, and the next Tab then goes to the
        // window.
        names << (focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(focus ? focus : &form, Qt::Key_Tab);
    }
    return names;
}

class TabOrderTest : public Form1Test {
  protected:
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        // A failed ASSERT in SetUp keeps the test body from running, so no walk is judged without
        // an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// CheckBox3 follows Button1 although it stands above it on the page: the designed tab order is not
// the visual one. CB4 is missing from the first walk because it starts disabled.
TEST_F(TabOrderTest, CalculatorPageSkipsTheDisabledListAndEndsWithCheckBox3) {
    EXPECT_EQ(TabWalk(form, form.ui->CB1, 7),
              QStringList({"CB1", "CB2", "CB3", "CheckBox1", "Button1", "CheckBox3",
                           "qt_tabwidget_tabbar"}));
    form.ui->CheckBox1->setChecked(true);
    // The test enables the list itself, so the walk does not depend on a handler of CheckBox1.
    form.ui->CB4->setEnabled(true);
    EXPECT_EQ(TabWalk(form, form.ui->CheckBox1, 3), QStringList({"CheckBox1", "CB4", "Button1"}));
}

TEST_F(TabOrderTest, DecoderPageVisitsOnlyTheCheckedRadioButton) {
    form.ui->PageControl1->setCurrentWidget(form.ui->TabSheet2);
    // Ring3 is left out because it is disabled at 4 rings, RB5 because an exclusive set of radio
    // buttons has one tab stop, the checked button.
    EXPECT_EQ(TabWalk(form, form.ui->RB4, 6),
              QStringList({"RB4", "Ring1", "Ring2", "Ring4", "Ring5", "Button2"}));
    // The arrow keys move between the two and check the one they reach.
    form.ui->RB4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.ui->RB4, Qt::Key_Down);
    EXPECT_TRUE(form.ui->RB5->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.ui->RB5);
    // QTabWidget passes the focus on to its tab bar, hence the first name. RB5 follows since it is
    // now the checked one.
    EXPECT_EQ(TabWalk(form, form.ui->PageControl1, 2), QStringList({"qt_tabwidget_tabbar", "RB5"}));
}

TEST_F(TabOrderTest, EncoderPageRunsFromTheRadioButtonsThroughTheInputToButton3) {
    form.ui->PageControl1->setCurrentWidget(form.ui->TabSheet3);
    // RB51 is not checked and ComboBox2 is disabled without the tolerance, so neither is a stop.
    EXPECT_EQ(TabWalk(form, form.ui->RB41, 5),
              QStringList({"RB41", "Edit1", "ComboBox1", "CheckBox2", "Button3"}));
}

}  // namespace
}  // namespace ohmrix
