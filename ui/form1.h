// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the program. TForm1 owns every control of its design (form1.ui, compiled
// by uic) for its whole life, wires each event of the design through RunGuarded to a handler
// method, and builds the three resistor pictures in FormCreate. The handlers of each page are
// in this folder (calculator_handlers.cpp, decoder_handlers.cpp, encoder_handlers.cpp); the
// credit link's in credit_link.cpp. What a click shows is decided by Qt-free page functions
// beside each operation (led/calculator_clicks.h, ...); a handler reads its controls, calls
// one and carries out the PageChanges it returns (CarryOut, ui/carry_out.cpp). Everything runs on
// the GUI thread, one handler at a time.
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/band_colour.h"
#include "core/page_changes.h"
#include "core/pictures.h"
#include "ui/platform.h"
#include "ui_form1.h"

class QLabel;

namespace ohmrix {

// The seven images of one page's resistor drawing, from left to right.
struct ResistorPicture {
    QLabel* leftEnd = nullptr;
    std::array<QLabel*, 5> rings{};  // ring slots 1 to 5 in reading order
    QLabel* rightEnd = nullptr;
};

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // Builds every control of the design, wires the events and runs FormCreate; the window is
    // not shown yet. platform must outlive the window.
    explicit TForm1(Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls of the design under their design names (ui->CB1, ui->Label22, ...).
    const std::unique_ptr<Ui::TForm1> ui;

    // Creation: loads the plain resistor pictures and lays them out.
    void FormCreate();

    // Calculator page (ui/calculator_handlers.cpp).
    virtual void Button1Click();
    virtual void CheckBox1Click();

    // Decoder page (ui/decoder_handlers.cpp).
    virtual void RB4Click();
    virtual void RB5Click();
    virtual void Button2Click();

    // Encoder page (ui/encoder_handlers.cpp).
    virtual void RB41Click();
    virtual void RB51Click();
    virtual void CheckBox2Click();
    virtual void Button3Click();

    // Credit link of the calculator page (ui/credit_link.cpp).
    virtual void Label22Click();
    virtual void Label22MouseEnter();
    virtual void Label22MouseLeave();

    // Shows bitmap id of the program's resources in image, drawn with the bitmap's
    // bottom-left colour transparent; the image takes the bitmap's size (pixels) and keeps
    // its left and top. Follow a series of loads with one LayoutResistorPictures.
    void LoadRingBitmap(QLabel* image, RingBitmapId id);

    // Makes the changes of one click on the controls they name, closes up the pictures when a
    // ring changed, and then shows the message in an error box and moves the focus it names.
    void CarryOut(const PageChanges& changes);

    // The control of the design named control (ui->Label2 for Control::ResistanceResult).
    QWidget* ControlWidget(Control control) const;

    // Closes up all three pictures: each image's left becomes the previous image's left plus
    // its width; the left ends and every top stay.
    void LayoutResistorPictures();

    // The pictures of the calculator, decoder and encoder pages.
    ResistorPicture CalculatorPicture() const;
    ResistorPicture DecoderPicture() const;
    ResistorPicture EncoderPicture() const;
    // The labels of one picture of core/pictures.h.
    ResistorPicture PictureOf(const PictureImages& images) const;

    // Runs handler; an error it does not handle itself ends it there and is reported in an
    // error box, and the window stays usable. No exception ever reaches Qt.
    void RunGuarded(const std::function<void()>& handler);

  protected:
    // A new application palette (a switch of the desktop's colour scheme) is checked for
    // legible disabled texts again.
    bool event(QEvent* event) override;
    // Enter on a page clicks the compute button of the page that is shown.
    void keyPressEvent(QKeyEvent* event) override;
    // Routes the mouse entering, leaving and clicking Label22 to its handlers, selects the
    // text of an editable list reached with Tab or Backtab, and keeps a result label
    // selectable while it is enabled.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Platform& platform;

  private:
    // The same for a label or an image; a slip that names another kind of control throws.
    QLabel* ControlLabel(Control control) const;

    // The controls a click can change, found by their design names on first use.
    mutable std::array<QWidget*, kControlCount> controlWidgets{};

    void ApplyDesignFonts();
    void WireEvents();
    // Lets every label but the picture images and the fixed-width Label33 take the size of
    // its text.
    void SizeLabels();
    // The labels that show results on the three pages; they can be selected and copied.
    QList<QLabel*> ResultLabels() const;
    void SetUpResultLabels();
    // Writes the number items of the lists with the desktop's decimal separator.
    void ShowDecimalSeparatorInLists();
    // Keyboard behaviour of the editable lists and the focus at start.
    void SetUpTextFields();
    // Lays the disabled text colours that a dark application palette needs over it; a light
    // palette is left alone.
    void KeepDisabledTextsReadable();
};

}  // namespace ohmrix
