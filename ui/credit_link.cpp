// SPDX-License-Identifier: GPL-3.0-or-later
// The credit line of the calculator page as a link to the author's web site. The pointer
// keeps its ordinary shape over it; only colour and underline show the link.
#include "build_settings.h"
#include "ui/form1.h"
#include "ui/label_colours.h"

namespace ohmrix {

// Hover look: pure blue (a lighter blue on a dark palette), underlined.
void TForm1::Label22MouseEnter() {
    SetFontColour(ui->Label22, ReadableTextColour(kQtPureBlue));
    SetFontUnderline(ui->Label22, true);
}

// Back to the designed look: window-text colour, no style.
void TForm1::Label22MouseLeave() {
    SetFontColour(ui->Label22, WindowTextColour());
    SetFontUnderline(ui->Label22, false);
}

// Asks the desktop to open the author's web site; whether it could is the desktop's to say.
void TForm1::Label22Click() {
    platform.OpenWebAddress(this, QString::fromUtf8(kWebAddress));
}

}  // namespace ohmrix
