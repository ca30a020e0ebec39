// SPDX-License-Identifier: GPL-3.0-or-later
// A page that cannot start says so: whatever keeps the page functions from loading or starting
// (a host whose copy of the site lacks a file or has a broken one, a browser without
// WebAssembly) shows one German notice that a screen reader hears at once, and greys the
// compute buttons. Without JavaScript the page says it needs it; a browser without <dialog>
// still shows a refusal's message.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  Cannot, ErrorBoxText, FocusedId, Open, ServedSite, site, StartServer,
} from './harness.js';

// Each failure: how the host's copy of the site is spoilt, or what the browser lacks.
const failures = [
  ['ohmrix.js is not found', { spoil: (folder) => fs.rmSync(path.join(folder, 'ohmrix.js')) }],
  ['the WebAssembly is not found',
    { spoil: (folder) => fs.rmSync(path.join(folder, 'ohmrix.wasm')) }],
  ['the WebAssembly is no WebAssembly',
    { spoil: (folder) => fs.writeFileSync(path.join(folder, 'ohmrix.wasm'), 'kaputt') }],
  ['the browser has no WebAssembly', {
    lack: (context) => context.addInitScript(() => {
      delete self.WebAssembly;
    }),
    skip: Cannot('scripts first'),
  }],
];

describe('a page that cannot start', () => {
  const served = ServedSite();

  let work;
  before(() => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'ohmrix-start-'));
  });
  after(() => {
    fs.rmSync(work, { recursive: true, force: true });
  });

  for (const [name, { spoil, lack, skip }] of failures) {
    it(`says so and greys its buttons when ${name}`, { skip }, async () => {
      let server = served.server;
      if (spoil) {
        const folder = fs.mkdtempSync(path.join(work, 'site-'));
        fs.cpSync(site, folder, { recursive: true });
        spoil(folder);
        server = await StartServer(folder);
      }
      const context = await served.browser.newContext({ locale: 'de-DE' });
      try {
        if (lack) await lack(context);
        const page = await context.newPage();
        await page.goto(server.url);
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
        if (server !== served.server) await server.stop();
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

  it('without <dialog> shows a refusal on the page, and OK closes it',
    { skip: Cannot('scripts first') }, async () => {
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
