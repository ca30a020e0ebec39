// SPDX-License-Identifier: GPL-3.0-or-later
// The page without a network: after a first visit the server stops, and a reload still shows
// and computes everything, pictures included; opened from its folder (file://, no server) it
// works too. And what makes it installable: the manifest with the program's icon.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { ErrorBoxText, Launch, Open, site, StartServer, Text } from './harness.js';

let browser;
before(async () => {
  browser = await Launch();
});
after(async () => {
  await browser?.close();
});

async function ComputeAndCheck(page) {
  await page.locator('#CB1').fill('12');
  await page.locator('#CB2').fill('2');
  await page.locator('#CB3').fill('20');
  await page.locator('#Button1').click();
  assert.equal(await ErrorBoxText(page), null);
  assert.equal(await Text(page, 'Label16'), '560,0 Ohm');
  // Every segment shown came from somewhere: none is broken.
  const broken = await page.evaluate(() => Array.from(document.querySelectorAll('.picture img'))
    .filter((image) => image.getAttribute('src') && !(image.complete && image.naturalWidth > 0))
    .map((image) => image.id));
  assert.deepEqual(broken, []);
}

describe('offline', () => {
  it('reloads and computes after the server has stopped', async () => {
    const server = await StartServer();
    let page;
    try {
      page = await Open(browser, server.url, { serviceWorkers: 'allow', scale: 2 });
      // The worker has the page and this screen's segments once the page's request is done.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        for (let i = 0; i < 100; ++i) {
          const names = await caches.keys();
          const cache = names.length ? await caches.open(names[0]) : null;
          if (cache && registration.active && await cache.match('img/105@2x.png')) return;
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        throw new Error('the service worker kept no segments');
      });
    } finally {
      await server.stop();
    }
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await ComputeAndCheck(page);
    // A ring colour not shown before the network went comes from the cache too.
    await page.locator('#CB3').fill('15');
    await page.locator('#Button1').click();
    assert.equal(await Text(page, 'Label16'), '680,0 Ohm'); // blue, grey, brown
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#Image2Picture img'))
      .every((image) => image.complete && image.naturalWidth > 0));
  });

  it('works opened from its folder, without a server', async () => {
    const page = await Open(browser, pathToFileURL(path.join(site, 'index.html')).href);
    await ComputeAndCheck(page);
    assert.deepEqual(page.errors, []);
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
