// SPDX-License-Identifier: GPL-3.0-or-later
// The page without a network: after a first visit the server stops, and a reload still shows
// and computes everything, pictures included; opened from its folder (file://, no server) it
// works too. And what makes it installable: the manifest with the program's icon.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  BrokenPictures, Cannot, ComputesWithPictures, KeptForOffline, Launch, Open, site, StartServer,
  Text,
} from './harness.js';

let browser;
before(async () => {
  browser = await Launch();
});
after(async () => {
  await browser?.close();
});

describe('offline', () => {
  it('reloads and computes after the server has stopped', async () => {
    const server = await StartServer();
    let page;
    try {
      page = await Open(browser, server.url, { serviceWorkers: 'allow', scale: 2 });
      // The worker has the page and this screen's segments.
      await KeptForOffline(page);
    } finally {
      await server.stop();
    }
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await ComputesWithPictures(page);
    // A ring colour not shown before the network went comes from the cache too.
    await page.locator('#CB3').fill('15');
    await page.locator('#Button1').click();
    assert.equal(await Text(page, 'Label16'), '680,0 Ohm'); // blue, grey, brown
    assert.deepEqual(await BrokenPictures(page), []);
  });

  it('works opened from its folder, without a server', async (t) => {
    const page = await Open(browser, pathToFileURL(path.join(site, 'index.html')).href);
    await ComputesWithPictures(page);
    await t.test('without an uncaught error', { skip: Cannot('page errors') },
      () => assert.deepEqual(page.errors, []));
  });

  it('offers a manifest with the program\'s icon', async () => {
    const server = await StartServer();
    try {
      const page = await Open(browser, server.url);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        return (await fetch(link.href)).json();
      });
      assert.equal(manifest.short_name, 'Ohmrix');
      assert.equal(manifest.start_url, './');
      assert.equal(manifest.display, 'standalone');
      const sizes = [];
      for (const icon of manifest.icons) {
        const size = await page.evaluate(async (source) => {
          const image = new Image();
          image.src = source;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        assert.equal(size, icon.sizes);
        sizes.push(size);
      }
      assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
    } finally {
      await server.stop();
    }
  });
});
