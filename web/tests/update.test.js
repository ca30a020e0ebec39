// SPDX-License-Identifier: GPL-3.0-or-later
// A new release of the site reaches a visitor whole or not at all. Version 1 is the built site;
// version 2 the same with a marker in each script and its service worker written anew. The
// host replaces the files while a visitor has version 1 open; a host that lets browsers keep
// files for an hour must not leave old scripts in the new version. A version 2 with a file
// missing or altered leaves version 1 whole and working, and is taken once it is whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  Cannot, ComputesWithPictures, KeptForOffline, Launch, Open, root, site, StartServer,
} from './harness.js';

const MARKER = '/* version 2 */';
const SEGMENT = 'img/105@2x.png';
let browser;
let work;
let version1;
let version2;
before(async () => {
  browser = await Launch();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'ohmrix-update-'));
  version1 = path.join(work, 'version1');
  version2 = path.join(work, 'version2');
  fs.cpSync(site, version1, { recursive: true });
  fs.cpSync(site, version2, { recursive: true });
  for (const name of fs.readdirSync(version2)) {
    if (name.endsWith('.js') && name !== 'sw.js') {
      fs.appendFileSync(path.join(version2, name), `\n${MARKER}\n`);
    }
  }
  execFileSync('python3', [path.join(root, 'web/make_service_worker.py'),
    path.join(root, 'web/sw.js'), version2]);
});
after(async () => {
  await browser?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

function VersionOf(folder) {
  return /const VERSION = '([^']+)'/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];
}

// The files a version keeps for a screen of scale 2, by the names its worker stores them
// under (as its worker lists them), with the SHA-256 of the files in the folder.
function KeptFiles(folder) {
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const names = [...Object.keys(JSON.parse(/const FILES = (\{[^}]*\});/.exec(worker)[1])),
    ...Object.keys(JSON.parse(/const SEGMENTS = (\{[\s\S]*?\}\s*\});/.exec(worker)[1])['2'])];
  assert.ok(names.includes('ohmrix.wasm') && names.includes(SEGMENT));
  return Object.fromEntries(names.map((name) => [name, crypto.createHash('sha256')
    .update(fs.readFileSync(path.join(folder, name === './' ? 'index.html' : name)))
    .digest('hex')]));
}

// The SHA-256 of each file as the cache of the given version holds it (null: not there).
async function CachedFiles(page, version, names) {
  return page.evaluate(async ({ version, names }) => {
    const cache = await caches.open(version);
    const found = {};
    for (const name of names) {
      const response = await cache.match(name);
      found[name] = response ? Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256',
        await response.arrayBuffer())), (byte) => byte.toString(16).padStart(2, '0')).join('')
        : null;
    }
    return found;
  }, { version, names });
}

// The host replaces the site: every file of the folder given, newer than what it replaces.
function Publish(from, to) {
  fs.cpSync(from, to, { recursive: true, force: true });
  const later = new Date(Date.now() + 60000);
  for (const entry of fs.readdirSync(to, { recursive: true })) {
    fs.utimesSync(path.join(to, entry), later, later);
  }
}

// Asks for the worker anew and waits until the attempt to install it is over.
async function UpdateSettled(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    for (let i = 0; i < 200 && (registration.installing || registration.waiting); ++i) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
}

// Reloads and gives the texts of the page's scripts as the browser received them (null where
// the engine's automation does not show what the browser received).
async function ReloadScripts(page) {
  if (Cannot('see responses')) {
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    return null;
  }
  const scripts = [];
  const listener = (response) => {
    if (/\/(page|ohmrix)\.js$/.test(response.url())) scripts.push(response.text());
  };
  page.on('response', listener);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  page.off('response', listener);
  return Promise.all(scripts);
}

describe('an update of the site', () => {
  for (const cacheControl of ['max-age=3600', 'no-cache']) {
    it(`replaces version 1 whole with a host that sends ${cacheControl}`, async (t) => {
      const live = path.join(work, `live-${cacheControl}`);
      fs.cpSync(version1, live, { recursive: true });
      const server = await StartServer(live, { cacheControl });
      let page;
      try {
        page = await Open(browser, server.url, { serviceWorkers: 'allow', scale: 2 });
        assert.equal(await KeptForOffline(page, SEGMENT), VersionOf(version1));

        Publish(version2, live);
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        await UpdateSettled(page);
        assert.equal(await KeptForOffline(page, SEGMENT), VersionOf(version2));
        // The page open during the update goes on working.
        await ComputesWithPictures(page);

        const expected = KeptFiles(version2);
        assert.deepEqual(await CachedFiles(page, VersionOf(version2), Object.keys(expected)),
          expected);
        const scripts = await ReloadScripts(page);
        await t.test('a reload receives version 2\'s scripts', { skip: Cannot('see responses') },
          () => {
            assert.equal(scripts.length, 2);
            for (const script of scripts) assert.ok(script.includes(MARKER));
          });
      } finally {
        await server.stop();
      }
      // Without the host, version 2 computes and shows every picture.
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await ComputesWithPictures(page);
      await page.context().close();
    });
  }

  const spoilt = [
    ['a file missing', (live) => fs.rmSync(path.join(live, 'ohmrix.wasm'))],
    ['a script altered', (live) => fs.appendFileSync(path.join(live, 'page.js'), '\n;\n')],
  ];
  for (const [what, spoil] of spoilt) {
    it(`keeps version 1 whole when version 2 has ${what}, and takes version 2 once it is whole`,
      async (t) => {
        const live = path.join(work, `live-${what}`);
        fs.cpSync(version1, live, { recursive: true });
        const server = await StartServer(live, { cacheControl: 'max-age=3600' });
        try {
          const page = await Open(browser, server.url, { serviceWorkers: 'allow', scale: 2 });
          await KeptForOffline(page, SEGMENT);

          Publish(version2, live);
          spoil(live);
          await page.reload();
          await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
          await UpdateSettled(page);
          assert.equal(await KeptForOffline(page, SEGMENT), VersionOf(version1));
          const expected = KeptFiles(version1);
          assert.deepEqual(await CachedFiles(page, VersionOf(version1), Object.keys(expected)),
            expected);
          const scripts = await ReloadScripts(page);
          await t.test('a reload receives version 1\'s scripts',
            { skip: Cannot('see responses') }, () => {
              assert.equal(scripts.length, 2);
              for (const script of scripts) assert.ok(!script.includes(MARKER));
            });
          await ComputesWithPictures(page);

          Publish(version2, live);
          await page.reload();
          await UpdateSettled(page);
          assert.equal(await KeptForOffline(page, SEGMENT), VersionOf(version2));
          await page.context().close();
        } finally {
          await server.stop();
        }
      });
  }
});
