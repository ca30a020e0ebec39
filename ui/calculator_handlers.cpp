// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the calculator page: the LED series resistor. They read the controls and carry
// out what led/calculator_clicks.h decides.
#include <QCheckBox>
#include <QComboBox>

#include "led/calculator_clicks.h"
#include "ui/form1.h"

namespace ohmrix {

void TForm1::Button1Click() {
    CalculatorControls controls;
    // A picked item counts by its text, exactly as if it had been typed.
    controls.supplyVoltageText = ui->CB1->currentText().toStdString();
    controls.ledVoltageText = ui->CB2->currentText().toStdString();
    controls.ledCurrentText = ui->CB3->currentText().toStdString();
    controls.toleranceWanted = ui->CheckBox1->isChecked();
    controls.toleranceIndex = ui->CB4->currentIndex();
    controls.fiveRings = ui->CheckBox3->isChecked();
    CarryOut(CalculatorComputeClick(controls, platform.DecimalSeparator()));
}

void TForm1::CheckBox1Click() {
    CarryOut(CalculatorToleranceWantedClick(ui->CheckBox1->isChecked()));
}

}  // namespace ohmrix
