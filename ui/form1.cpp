// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <exception>
#include <stdexcept>
#include <string>

#include "build_settings.h"
#include "core/failure_messages.h"
#include "core/number_lists.h"
#include "core/page_events.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/label_colours.h"
#include "ui/text_sized_labels.h"
#include "ui/window_placement.h"

namespace ohmrix {

namespace {

// Where the design puts the window on the screen (not centred).
constexpr int kWindowLeft = 229;
constexpr int kWindowTop = 112;

// The designed place where the window fits on the screen there; on a small or strongly scaled
// screen the nearest place that keeps it inside the screen's free area. The window frame is not
// known before the first show, so the window's own size stands for it.
QPoint WindowPosition(QSize size) {
    const QPoint designed(kWindowLeft, kWindowTop);
    const QScreen* screen = QGuiApplication::screenAt(designed);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? designed : PlaceInside(designed, size, screen->availableGeometry());
}

}  // namespace

TForm1::TForm1(Platform& platform, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), platform(platform) {
    RegisterDesignFontSubstitutes();
    InstallResultLabelAccessibility();
    ui->setupUi(this);
    ShowDecimalSeparatorInLists();
    ApplyDesignFonts();
    KeepDisabledTextsReadable();
    setWindowTitle(QStringLiteral("Ohmrix @ ") + QString::fromUtf8(kDomain));
    ui->Label22->setText(QString::fromUtf8(kCreditLinkText));
    ui->Label32->setText(QString::fromUtf8(kCreditText));
    ui->Label41->setText(QString::fromUtf8(kCreditText));
    SizeLabels();
    move(WindowPosition(size()));
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    WireEvents();
    SetUpTextFields();
    SetUpResultLabels();
    RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::ApplyDesignFonts() {
    const QFont windowFont = DesignWindowFont();
    setFont(windowFont);
    // Label2 has a font of its own, equal to the window's.
    ui->Label2->setFont(windowFont);

    // The faces that stand in for the design's font set two captions a few pixels wider than
    // designed: "Spannungsabfall der LED" would touch CB2, "Strom mit diesem Widerstand:"
    // nearly runs into its value. A quarter pixel less between letters keeps them in their
    // room without moving a control; the other captions keep the plain font.
    QFont tighter = windowFont;
    tighter.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    for (QLabel* caption : {ui->Label6, ui->Label14}) {
        caption->setFont(tighter);
    }

    const QFont creditFont = DesignCreditFont();
    for (QLabel* credit : {ui->Label22, ui->Label32, ui->Label41}) {
        credit->setFont(creditFont);
    }
}

void TForm1::SizeLabels() {
    // Every label takes the size of its text, but the images of the pictures, which take the
    // size of their bitmap, and Label33, whose width is fixed.
    QList<const QLabel*> images;
    for (const ResistorPicture& picture :
         {CalculatorPicture(), DecoderPicture(), EncoderPicture()}) {
        images << picture.leftEnd << picture.rightEnd;
        for (const QLabel* ring : picture.rings) {
            images << ring;
        }
    }
    SizeLabelsToTheirText(this, images);
}

QList<QLabel*> TForm1::ResultLabels() const {
    return {ui->Label2,  ui->Label4,  ui->Label16, ui->Label17, ui->Label18, ui->Label19,
            ui->Label20, ui->Label21, ui->Label28, ui->Label29, ui->Label30, ui->Label31,
            ui->Label33, ui->Label36, ui->Label37, ui->Label38, ui->Label39, ui->Label40};
}

void TForm1::SetUpResultLabels() {
    // A result can be selected with the mouse and copied (Ctrl+C, context menu) into a parts
    // list. Only while the label is enabled: a disabled label takes no mouse input anyway, and
    // without the flag it keeps the etched look of disabled text. A selectable label carries
    // a text document of Qt's, which costs memory and makes every new text of the label a
    // document layout, so a label becomes selectable when the mouse first presses on it (see
    // eventFilter); the labels nobody clicks stay plain.
    for (QLabel* label : ResultLabels()) {
        label->installEventFilter(this);
    }
}

void TForm1::ShowDecimalSeparatorInLists() {
    // The design writes the number items with the comma. A desktop with another separator
    // would be offered items that the pages refuse to read, so they show its own instead.
    const QChar separator = QLatin1Char(platform.DecimalSeparator());
    if (separator == QLatin1Char(',')) {
        return;
    }
    for (const Control control : kNumberLists) {
        auto* list = qobject_cast<QComboBox*>(ControlWidget(control));
        for (int i = 0; i < list->count(); ++i) {
            list->setItemText(i, QString::fromStdString(ItemWithSeparator(
                                     list->itemText(i).toStdString(), separator.toLatin1())));
        }
    }
}

void TForm1::SetUpTextFields() {
    for (QComboBox* box : {ui->CB1, ui->CB2, ui->CB3}) {
        // A typed number is taken as typed: completion would turn a typed "1" into the item
        // "10" and the page would compute with a value nobody entered. Picking an item from
        // the list is unaffected.
        box->setCompleter(nullptr);
        box->installEventFilter(this);
    }
    // The first field is where a user starts typing.
    ui->CB1->setFocus(Qt::OtherFocusReason);
}

void TForm1::KeepDisabledTextsReadable() {
    const QPalette changes = ReadableDisabledTextColours(QApplication::palette(this));
    // An empty palette also takes back the changes made for an earlier, dark palette.
    if (changes.resolveMask() != 0 || testAttribute(Qt::WA_SetPalette)) {
        setPalette(changes);
    }
}

void TForm1::WireEvents() {
    using Handler = void (TForm1::*)();
    const auto onClick = [this](QAbstractButton* button, Handler handler) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    // A check box reports every change of its state; a radio button only becoming checked.
    const auto onToggle = [this](QAbstractButton* button, Handler handler, bool onlyWhenChecked) {
        connect(button, &QAbstractButton::toggled, this,
                [this, handler, onlyWhenChecked](bool checked) {
                    if (checked || !onlyWhenChecked) {
                        RunGuarded([this, handler] { (this->*handler)(); });
                    }
                });
    };

    // Of the two radio buttons of a group only the checked one is a tab stop; the arrow keys
    // still move between them.
    for (QRadioButton* radio : {ui->RB4, ui->RB5, ui->RB41, ui->RB51}) {
        const auto tabStopWhenChecked = [radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        tabStopWhenChecked(radio->isChecked());
        connect(radio, &QAbstractButton::toggled, radio, tabStopWhenChecked);
    }

    // The handler of each handled control, named after it and its event.
    const auto handlerOf = [](Control control) -> Handler {
        switch (control) {
            case Control::CalculatorComputeButton:
                return &TForm1::Button1Click;
            case Control::CalculatorToleranceWantedBox:
                return &TForm1::CheckBox1Click;
            case Control::DecoderFourRingsButton:
                return &TForm1::RB4Click;
            case Control::DecoderFiveRingsButton:
                return &TForm1::RB5Click;
            case Control::DecoderComputeButton:
                return &TForm1::Button2Click;
            case Control::EncoderFourRingsButton:
                return &TForm1::RB41Click;
            case Control::EncoderFiveRingsButton:
                return &TForm1::RB51Click;
            case Control::EncoderToleranceWantedBox:
                return &TForm1::CheckBox2Click;
            case Control::EncoderComputeButton:
                return &TForm1::Button3Click;
            default:
                throw std::logic_error("Kein Handler: " + std::string(ControlName(control)));
        }
    };
    for (const HandledEvent& event : kHandledEvents) {
        auto* button = qobject_cast<QAbstractButton*>(ControlWidget(event.control));
        if (event.trigger == Trigger::Click) {
            onClick(button, handlerOf(event.control));
        } else {
            onToggle(button, handlerOf(event.control), qobject_cast<QRadioButton*>(button));
        }
    }
    ui->Label22->installEventFilter(this);
}

void TForm1::RunGuarded(const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return;
    } catch (...) {
        message = QString::fromStdString(GuardMessage(std::current_exception()));
    }
    try {
        platform.ShowErrorBox(this, message);
    } catch (...) {
        // Nothing is left to report to; the window stays usable.
    }
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        KeepDisabledTextsReadable();
    }
    return handled;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Each page has one default button; a hidden page's button never runs.
        const int page = ui->PageControl1->currentIndex();
        QAbstractButton* button = nullptr;
        if (page >= 0 && page <= static_cast<int>(Page::Encoder)) {
            button = qobject_cast<QAbstractButton*>(
                ControlWidget(DefaultButton(static_cast<Page>(page))));
        }
        if (button != nullptr && button->isEnabled() && button->isVisible()) {
            button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::MouseButtonPress) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && ResultLabels().contains(label)) {
            if (!label->isEnabled()) {
                label->setTextInteractionFlags(Qt::NoTextInteraction);
            } else if (event->type() == QEvent::MouseButtonPress &&
                       !(label->textInteractionFlags() & Qt::TextSelectableByMouse)) {
                // The press goes on to the label, whose new text document starts the
                // selection. The focus, which Ctrl+C needs, was handed out before the label
                // could take it.
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                label->setFocus(Qt::MouseFocusReason);
            }
        }
    }
    if (event->type() == QEvent::FocusIn &&
        (watched == ui->CB1 || watched == ui->CB2 || watched == ui->CB3)) {
        // Reached with Tab or Backtab, a field's whole text is selected, so that typing
        // replaces it, as in Edit1.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            static_cast<QComboBox*>(watched)->lineEdit()->selectAll();
        }
    }
    if (watched == ui->Label22) {
        switch (event->type()) {
            case QEvent::Enter:
                RunGuarded([this] { Label22MouseEnter(); });
                break;
            case QEvent::Leave:
                RunGuarded([this] { Label22MouseLeave(); });
                break;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton &&
                    ui->Label22->rect().contains(mouse->position().toPoint())) {
                    RunGuarded([this] { Label22Click(); });
                }
                break;
            }
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ohmrix
