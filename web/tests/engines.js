// SPDX-License-Identifier: GPL-3.0-or-later
// The browser engine the tests run in, chosen by OHMRIX_ENGINE: chromium (the default; Debian's
// chromium through playwright-core), firefox (Debian's firefox-esr through puppeteer-core over
// WebDriver BiDi) or webkit (Debian's WebKitGTK MiniBrowser through WebKitWebDriver, under an
// Xvfb of its own). Each gives Launch() a browser with the part of playwright's Browser,
// BrowserContext and Page that the tests use (engines/driven.js for firefox and webkit).
export const engine = process.env.OHMRIX_ENGINE || 'chromium';

const kEngines = ['chromium', 'firefox', 'webkit'];
if (!kEngines.includes(engine)) {
  throw new Error(`OHMRIX_ENGINE is ${engine}; it is one of ${kEngines.join(', ')}`);
}

// What an engine's automation cannot do, by the name a test asks with; the reason is what
// node's test runner prints for a case skipped there.
const kCannot = {
  chromium: {},
  firefox: {},
  webkit: {
    'scripts first': 'WebKitWebDriver cannot run a script in a page before the page\'s own ' +
      'scripts (WebDriver classic has no preload scripts)',
    'page errors': 'WebKitWebDriver does not pass on a page\'s uncaught errors (WebDriver ' +
      'classic has no log, and MiniBrowser does not write its console out under automation)',
    'answer requests': 'WebKitWebDriver cannot answer a page\'s requests itself (WebDriver ' +
      'classic has no request interception)',
    'see responses': 'WebKitWebDriver does not show what the browser received (WebDriver ' +
      'classic has no network events)',
    'touch': 'WebKitGTK under WebDriver cannot pretend to be a touch screen: its pointer is ' +
      'Xvfb\'s mouse, (pointer: coarse) never matches',
  },
};
const kKnown = new Set(Object.values(kCannot).flatMap(Object.keys));

// The reason why this engine's automation cannot do what, or undefined where it can: for
// it(name, { skip: Cannot('...') }, ...), or t.skip(Cannot('...')) within a case.
export function Cannot(what) {
  if (!kKnown.has(what)) throw new Error(`Cannot: nothing is known about "${what}"`);
  return kCannot[engine][what];
}

export async function Launch() {
  const { Launch: LaunchEngine } = await import(`./engines/${engine}.js`);
  return LaunchEngine();
}
