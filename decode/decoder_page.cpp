// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the decoder page: colour code to value.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <variant>

#include "decode/colour_code_decoder.h"
#include "ui/form1.h"
#include "core/message_table.h"

namespace ohmrix {

namespace {

// What the page says to a refusal; every ring without a choice gets the same message.
constexpr ReasonMessage kRefusalMessages[] = {
    {RefusalReason::NothingChosen, "Bitte nen gültigen Farbcode einstellen !"},
};

void SetThirdRingEnabled(Ui::TForm1& ui, bool enabled) {
    ui.Ring3->setEnabled(enabled);
    ui.Label25->setEnabled(enabled);
    ui.Label30->setEnabled(enabled);
}

}  // namespace

// Four rings: the third ring's list and lines go grey; its selection and texts stay.
void TForm1::RB4Click() {
    SetThirdRingEnabled(*ui, false);
}

// Five rings: the third ring's list and lines come back with what they held.
void TForm1::RB5Click() {
    SetThirdRingEnabled(*ui, true);
}

// Decodes the chosen colours into the ring lines, the value line and the picture; an
// incomplete choice only shows an error box.
void TForm1::Button2Click() {
    ColourCodeSelection selection;
    selection.bandCount = ui->RB4->isChecked() ? BandCount::Four : BandCount::Five;
    const std::array<QComboBox*, 5> rings = {ui->Ring1, ui->Ring2, ui->Ring3, ui->Ring4, ui->Ring5};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        selection.ringIndex[i] = rings[i]->currentIndex();
    }

    const auto outcome = DecodeColourCode(selection, platform.DecimalSeparator());
    if (const auto* refusal = std::get_if<DecoderRefusal>(&outcome)) {
        platform.ShowErrorBox(
            this, QString::fromUtf8(MessageRow(kRefusalMessages, refusal->reason).text));
        return;
    }
    const DecodedColourCode& decoded = std::get<DecodedColourCode>(outcome);

    const ResistorPicture picture = DecoderPicture();
    ui->Label28->setText(QString::fromStdString(decoded.firstRingLine));
    LoadRingBitmap(picture.rings[0], decoded.ringBitmaps[0]);
    ui->Label29->setText(QString::fromStdString(decoded.secondRingLine));
    LoadRingBitmap(picture.rings[1], decoded.ringBitmaps[1]);
    // With 4 rings the third slot is painted plain and Label30 keeps its last text.
    if (decoded.thirdRingLine) {
        ui->Label30->setText(QString::fromStdString(*decoded.thirdRingLine));
    }
    LoadRingBitmap(picture.rings[2], decoded.ringBitmaps[2]);
    ui->Label31->setText(QString::fromStdString(decoded.multiplierLine));
    LoadRingBitmap(picture.rings[3], decoded.ringBitmaps[3]);
    ui->Label33->setText(QString::fromStdString(decoded.resultText));
    LoadRingBitmap(picture.rings[4], decoded.ringBitmaps[4]);
    LayoutResistorPictures();
}

}  // namespace ohmrix
