// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the decoder page: colour code to value. They read the controls and carry out
// what decode/decoder_clicks.h decides.
#include <QComboBox>
#include <QRadioButton>
#include <array>

#include "decode/decoder_clicks.h"
#include "ui/form1.h"

namespace ohmrix {

void TForm1::RB4Click() {
    CarryOut(DecoderFourRingsClick());
}

void TForm1::RB5Click() {
    CarryOut(DecoderFiveRingsClick());
}

void TForm1::Button2Click() {
    ColourCodeSelection controls;
    controls.bandCount = ui->RB4->isChecked() ? BandCount::Four : BandCount::Five;
    const std::array<QComboBox*, 5> rings = {ui->Ring1, ui->Ring2, ui->Ring3, ui->Ring4, ui->Ring5};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        controls.ringIndex[i] = rings[i]->currentIndex();
    }
    CarryOut(DecoderComputeClick(controls, platform.DecimalSeparator()));
}

}  // namespace ohmrix
