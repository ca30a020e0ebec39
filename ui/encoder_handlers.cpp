// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the encoder page: value to colour code. They read the controls and carry out
// what encode/encoder_clicks.h decides.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "encode/encoder_clicks.h"
#include "ui/form1.h"

namespace ohmrix {

void TForm1::RB41Click() {
    CarryOut(EncoderFourRingsClick());
}

void TForm1::RB51Click() {
    CarryOut(EncoderFiveRingsClick());
}

void TForm1::CheckBox2Click() {
    CarryOut(EncoderToleranceWantedClick(ui->CheckBox2->isChecked()));
}

void TForm1::Button3Click() {
    EncoderInput controls;
    controls.valueText = ui->Edit1->text().toStdString();
    controls.prefixIndex = ui->ComboBox1->currentIndex();
    controls.bandCount = ui->RB41->isChecked() ? BandCount::Four : BandCount::Five;
    controls.toleranceWanted = ui->CheckBox2->isChecked();
    controls.toleranceIndex = ui->ComboBox2->currentIndex();
    CarryOut(EncoderComputeClick(controls, platform.DecimalSeparator()));
}

}  // namespace ohmrix
