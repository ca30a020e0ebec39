// SPDX-License-Identifier: GPL-3.0-or-later
// A page that cannot start says so: whatever keeps the page functions from loading or starting
// (each made here by routing a request or removing a global) shows one German notice that a
// screen reader hears at once, and greys the compute buttons. Without JavaScript the page says
// it needs it; a browser without <dialog> still shows a refusal's message.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { ErrorBoxText, FocusedId, Open, ServedSite } from './harness.js';

const failures = [
  ['ohmrix.js is not found', (context) => context.route('**/ohmrix.js', (route) =>
    route.fulfill({ status: 404, body: 'nicht gefunden' }))],
  ['the WebAssembly is not found', (context) => context.route('**/ohmrix.wasm', (route) =>
    route.fulfill({ status: 404, body: 'nicht gefunden' }))],
  ['the WebAssembly is no WebAssembly', (context) => context.route('**/ohmrix.wasm', (route) =>
    route.fulfill({ status: 200, contentType: 'application/wasm', body: 'kaputt' }))],
  ['the browser has no WebAssembly', (context) => context.addInitScript(() => {
    delete self.WebAssembly;
  })],
];

describe('a page that cannot start', () => {
  const served = ServedSite();

  for (const [name, breakIt] of failures) {
    it(`says so and greys its buttons when ${name}`, async () => {
      const context = await served.browser.newContext({ locale: 'de-DE' });
      try {
        await breakIt(context);
        const page = await context.newPage();
        await page.goto(served.server.url);
        await page.waitForFunction(() => document.documentElement.dataset.ready);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), 'failed');
        const notice = page.getByRole('alert');
        assert.equal(await notice.count(), 1);
        assert.ok(await notice.isVisible());
        assert.match(await notice.textContent(),
          /^Die Rechenfunktionen dieser Seite konnten nicht starten\. Bitte die Seite neu laden/);
        for (const id of ['Button1', 'Button2', 'Button3']) {
          assert.equal(await page.locator('#' + id).isDisabled(), true, id);
        }
      } finally {
        await context.close();
      }
    });
  }

  it('without JavaScript says that it needs it', async () => {
    const context = await served.browser.newContext({ locale: 'de-DE', javaScriptEnabled: false });
    try {
      const page = await context.newPage();
      await page.goto(served.server.url);
      // Playwright's text search leaves <noscript> out; the notice is found by its class.
      const notice = page.locator('.notice');
      assert.ok(await notice.isVisible());
      assert.match(await notice.textContent(), /^Diese Seite braucht JavaScript\. /);
    } finally {
      await context.close();
    }
  });

  it('without <dialog> shows a refusal on the page, and OK closes it', async () => {
    const page = await Open(served.browser, served.server.url);
    await page.context().addInitScript(() => {
      delete HTMLDialogElement.prototype.showModal;
      delete HTMLDialogElement.prototype.close;
    });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.locator('#ErrorBox').isVisible(), false);
    await page.locator('#Button1').click();
    assert.equal(await ErrorBoxText(page), 'Eingabe für Eingangsspannung checken !');
    assert.ok(await page.locator('#ErrorBox').isVisible());
    await page.locator('#ErrorBoxOK').click();
    assert.equal(await page.locator('#ErrorBox').isVisible(), false);
    assert.equal(await FocusedId(page), 'CB1');
    await page.context().close();
  });
});
