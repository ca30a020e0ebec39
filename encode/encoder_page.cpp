// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the encoder page: value to colour code.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <variant>

#include "encode/colour_code_encoder.h"
#include "ui/form1.h"
#include "core/message_table.h"

namespace ohmrix {

namespace {

// What the page says to a refusal of the typed value; Edit1 takes the focus after each.
constexpr ReasonMessage kRefusalMessages[] = {
    {RefusalReason::Unreadable, "Widerstandswert sieht ungültig aus !"},
    {RefusalReason::NotRepresentable, "Widerstandswert nicht darstellbar !"},
};

}  // namespace

// Four rings: the third ring's line goes grey and keeps its text.
void TForm1::RB41Click() {
    ui->Label38->setEnabled(false);
}

// Five rings: the third ring's line comes back.
void TForm1::RB51Click() {
    ui->Label38->setEnabled(true);
}

// The tolerance list is usable exactly while the box is ticked; its choice stays either way.
void TForm1::CheckBox2Click() {
    ui->ComboBox2->setEnabled(ui->CheckBox2->isChecked());
}

// Encodes the typed value into the ring lines and the picture; a refused value shows an
// error box and sends the user back to Edit1. A number beyond the range of a double leaves
// through the guard.
void TForm1::Button3Click() {
    EncoderInput input;
    input.valueText = ui->Edit1->text().toStdString();
    input.prefixIndex = ui->ComboBox1->currentIndex();
    input.bandCount = ui->RB41->isChecked() ? BandCount::Four : BandCount::Five;
    if (ui->CheckBox2->isChecked()) {
        input.toleranceIndex = ui->ComboBox2->currentIndex();
    }

    const auto outcome = EncodeColourCode(input, platform.DecimalSeparator());
    if (const auto* refusal = std::get_if<EncoderRefusal>(&outcome)) {
        platform.ShowErrorBox(
            this, QString::fromUtf8(MessageRow(kRefusalMessages, refusal->reason).text));
        ui->Edit1->setFocus();
        return;
    }

    const auto& encoded = std::get<EncodedColourCode>(outcome);
    const ResistorPicture picture = EncoderPicture();
    const auto show = [this](QLabel* label, QLabel* slot, const RingLine& line) {
        label->setText(QString::fromStdString(line.text));
        LoadRingBitmap(slot, line.bitmap);
    };
    show(ui->Label39, picture.rings[3], encoded.multiplier);
    show(ui->Label36, picture.rings[0], encoded.firstDigit);
    show(ui->Label37, picture.rings[1], encoded.secondDigit);
    // With 4 rings the third slot is painted plain and Label38 keeps its last text.
    if (encoded.thirdDigit) {
        show(ui->Label38, picture.rings[2], *encoded.thirdDigit);
    } else {
        LoadRingBitmap(picture.rings[2], encoded.slot3);
    }
    // Without a tolerance the fifth line and slot keep what an earlier encoding left.
    if (encoded.tolerance) {
        show(ui->Label40, picture.rings[4], *encoded.tolerance);
    }
    LayoutResistorPictures();
}

}  // namespace ohmrix
