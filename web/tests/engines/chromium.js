// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, driven by playwright-core: its Browser is what the tests are written
// against, so it is given as it is.
import { chromium } from 'playwright-core';

const executablePath = process.env.OHMRIX_CHROMIUM || '/usr/bin/chromium';

export async function Launch() {
  return chromium.launch({
    executablePath,
    // Colours exactly as the files say, so that pixels can be compared.
    args: ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu'],
  });
}
