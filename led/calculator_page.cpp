// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the calculator page: the LED series resistor.
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <optional>

#include "core/arithmetic_error.h"
#include "core/colour_code.h"
#include "led/led_calculator.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "core/message_table.h"

namespace ohmrix {

namespace {

// What the page says to each refusal, and the list that takes the keyboard focus after it.
struct RefusalMessage {
    LedRefusal key;
    const char* text;
    QComboBox* Ui::TForm1::*focus;  // nullptr: the focus stays where it is
};

using enum LedInputField;
using enum RefusalReason;

constexpr RefusalMessage kRefusalMessages[] = {
    {{ToleranceList, NothingChosen},
     "Bitte eine brauchbare Toleranz auswählen !",
     &Ui::TForm1::CB4},
    {{SupplyVoltage, Unreadable}, "Eingabe für Eingangsspannung checken !", &Ui::TForm1::CB1},
    {{LedVoltage, Unreadable}, "Eingabe für LED-Spannungabfall checken !", &Ui::TForm1::CB2},
    {{LedCurrent, Unreadable}, "Eingabe für LED-Strom checken !", &Ui::TForm1::CB3},
    {{Voltages, Contradictory}, "Spannungswerte passen nicht zusammen !", nullptr},
    {{LedCurrent, NotPositive}, "Strom durch LED ist unsinnig !", &Ui::TForm1::CB3},
    {{AllValues, NoResult}, "Berechnung mit diesen Werten ergibt keinen Sinn !", nullptr},
};

// Font colour that shows a power's load against the quarter-watt rating; a dark palette gets
// lighter shades of the blue and the red.
QColor PowerClassColour(PowerLoadClass powerClass) {
    switch (powerClass) {
        case PowerLoadClass::Marginal:
            return ReadableTextColour(kClBlue);
        case PowerLoadClass::Overloaded:
            return ReadableTextColour(kClRed);
        case PowerLoadClass::Normal:
            break;
    }
    return WindowTextColour();
}

// Writes the texts and colours of a computation into the result labels.
void ShowLedResult(Ui::TForm1& ui, const LedCalculatorResult& result) {
    if (const auto& stage1 = result.stage1) {
        ui.Label2->setText(QString::fromStdString(stage1->resistanceText));
        ui.Label4->setText(QString::fromStdString(stage1->powerText));
        SetFontColour(ui.Label4, PowerClassColour(stage1->powerClass));
    }
    if (const auto& stage2 = result.stage2) {
        ui.Label16->setText(QString::fromStdString(stage2->recommendedResistanceText));
        ui.Label17->setText(QString::fromStdString(stage2->currentText));
        ui.Label18->setText(QString::fromStdString(stage2->powerText));
        SetFontColour(ui.Label18, PowerClassColour(stage2->powerClass));
    }
    // Ranges are only computed with CheckBox1 ticked; whether they show is CheckBox1Click's.
    if (const auto& stage3 = result.stage3) {
        ui.Label19->setText(QString::fromStdString(stage3->resistanceRange));
        ui.Label20->setText(QString::fromStdString(stage3->currentRange));
        ui.Label21->setText(QString::fromStdString(stage3->powerRange));
        SetFontColour(ui.Label21, PowerClassColour(stage3->powerClass));
    }
}

// Paints the rings of the recommended resistor (ohms) into the calculator's picture.
void PaintRecommendedResistor(TForm1& form, double recommendedResistance, BandCount bandCount,
                              bool toleranceWanted, int toleranceIndex) {
    // Every E12 value from 1 ohm to 8.2e8 ohms has a code in both layouts.
    const auto code = SelectColourCode(recommendedResistance, bandCount, false);
    if (!code) {
        return;
    }
    const ResistorPicture picture = form.CalculatorPicture();
    // The multiplier sits in slot 4 with either band count; a 4-ring code leaves slot 3 plain.
    form.LoadRingBitmap(picture.rings[3], RingBitmapIdOf(code->multiplier));
    form.LoadRingBitmap(picture.rings[0], RingBitmapIdOf(code->digits[0]));
    form.LoadRingBitmap(picture.rings[1], RingBitmapIdOf(code->digits[1]));
    form.LoadRingBitmap(picture.rings[2], bandCount == BandCount::Five
                                              ? RingBitmapIdOf(code->digits[2])
                                              : kPlainBodyBitmap);
    // Without a tolerance slot 5 keeps whatever an earlier click put there.
    if (toleranceWanted && toleranceIndex >= 0 &&
        toleranceIndex < static_cast<int>(kToleranceByPercentList.size())) {
        form.LoadRingBitmap(picture.rings[4],
                            RingBitmapIdOf(kToleranceByPercentList[toleranceIndex]));
    }
}

}  // namespace

// Reads the inputs, computes and shows the result. An arithmetic failure after the first
// stages leaves those stages shown and goes on to the guard, which reports it.
void TForm1::Button1Click() {
    LedCalculatorInput input;
    // A picked item counts by its text, exactly as if it had been typed.
    input.supplyVoltageText = ui->CB1->currentText().toStdString();
    input.ledVoltageText = ui->CB2->currentText().toStdString();
    input.ledCurrentText = ui->CB3->currentText().toStdString();
    input.toleranceWanted = ui->CheckBox1->isChecked();
    input.toleranceIndex = ui->CB4->currentIndex();

    LedCalculatorResult result;
    std::optional<LedRefusal> refusal;
    try {
        refusal = ComputeLedResistor(input, platform.DecimalSeparator(), result);
    } catch (const ArithmeticError&) {
        ShowLedResult(*ui, result);
        throw;
    }
    if (refusal) {
        const RefusalMessage& message = MessageRow(kRefusalMessages, *refusal);
        platform.ShowErrorBox(this, QString::fromUtf8(message.text));
        if (message.focus != nullptr) {
            ((*ui).*message.focus)->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    ShowLedResult(*ui, result);
    PaintRecommendedResistor(*this, result.stage2->recommendedResistance,
                             ui->CheckBox3->isChecked() ? BandCount::Five : BandCount::Four,
                             input.toleranceWanted, input.toleranceIndex);
    LayoutResistorPictures();
}

// Shows or hides the tolerance choice and the range labels; their texts stay as they are.
void TForm1::CheckBox1Click() {
    const bool ticked = ui->CheckBox1->isChecked();
    ui->Label11->setEnabled(ticked);
    ui->Label12->setEnabled(ticked);
    for (QLabel* label :
         {ui->Label19, ui->Label20, ui->Label21, ui->Label1, ui->Label3, ui->Label44}) {
        label->setVisible(ticked);
    }
    ui->CB4->setEnabled(ticked);
}

}  // namespace ohmrix
