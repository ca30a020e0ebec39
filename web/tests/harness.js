// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test shares: the built site served on 127.0.0.1 by web/serve.py, the
// browser of the engine that OHMRIX_ENGINE names (engines.js: chromium through playwright-core
// by default, firefox-esr, WebKitGTK), and small helpers that use the page as a person does
// (typing, clicking, keys) and read it back by the design's ids.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { Cannot, Launch as LaunchEngine } from './engines.js';
import { PngPixels } from './support.js';

export { Cannot, engine } from './engines.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const site = process.env.OHMRIX_SITE || path.join(root, 'build-web/site');

// Serves the site on a free port of 127.0.0.1 until stop(); cacheControl is the caching rule
// the server sends with every answer; isolated makes the page cross-origin isolated (where
// browsers time it finer).
export async function StartServer(folder = site, { cacheControl = 'no-cache', isolated = false } = {}) {
  const server = spawn('python3', [path.join(root, 'web/serve.py'), '--port', '0',
    '--cache-control', cacheControl, ...(isolated ? ['--isolated'] : []), folder],
  { stdio: ['ignore', 'pipe', 'inherit'] });
  let output = '';
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(output);
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`serve.py ended (${code}): ${output}`)));
  });
  return {
    url,
    async stop() {
      if (server.exitCode !== null) return;
      server.kill('SIGTERM');
      await once(server, 'exit');
    },
  };
}

// The engine's browser, with the part of playwright's Browser the tests use.
export async function Launch() {
  return LaunchEngine();
}

// For a test file: serves the site and starts the browser before its tests, ends both after
// them; the object's server and browser are there while the tests run.
export function ServedSite() {
  const site = {};
  before(async () => {
    site.server = await StartServer();
    site.browser = await Launch();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.stop();
  });
  return site;
}

// The same, with the function that opens the served page with Open's options.
export function ServedPage() {
  const served = ServedSite();
  return (options = {}) => Open(served.browser, served.server.url, options);
}

// Runs in the page: writes down every breach of its content security policy in cspViolations.
function RecordViolations() {
  self.cspViolations = [];
  document.addEventListener('securitypolicyviolation',
    (event) => self.cspViolations.push(`${event.effectiveDirective} ${event.blockedURI}`));
}

// Opens the page in a new context and waits until the page functions have drawn it.
export async function Open(browser, url, options = {}) {
  const context = await browser.newContext({
    locale: options.locale || 'de-DE',
    viewport: options.viewport || { width: 1280, height: 800 },
    deviceScaleFactor: options.scale || 1,
    colorScheme: options.colorScheme || 'light',
    serviceWorkers: options.serviceWorkers || 'block',
    isMobile: options.isMobile || false,
    hasTouch: options.isMobile || false,
  });
  // Every breach of the page's content security policy is written down from the start; in an
  // engine that cannot run a script before the page's own, from when the page is ready.
  const early = !Cannot('scripts first');
  if (early) await context.addInitScript(RecordViolations);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready);
  const ready = await page.evaluate(() => document.documentElement.dataset.ready);
  if (ready !== 'true') throw new Error(`the page did not start: ${errors.join('; ')}`);
  if (!early) await page.evaluate(RecordViolations);
  await AssertNoPolicyViolation(page);
  return page;
}

// Waits until the service worker is running and has kept the page for use without a
// network, with the segments for the screen's scale (one of them: segment); gives the kept
// version's name.
export async function KeptForOffline(page, segment = 'img/105@2x.png') {
  return page.evaluate(async (segment) => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 200; ++i) {
      const names = (await caches.keys()).filter((name) => name.startsWith('ohmrix-'));
      if (names.length === 1 && registration.active?.state === 'activated' &&
          !registration.installing && !registration.waiting &&
          await (await caches.open(names[0])).match(segment)) return names[0];
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error('the service worker kept nothing for use without a network');
  }, segment);
}

// Computes on the calculator page and checks the result and that no picture is broken:
// every segment shown came from somewhere.
export async function ComputesWithPictures(page) {
  await page.locator('#CB1').fill('12');
  await page.locator('#CB2').fill('2');
  await page.locator('#CB3').fill('20');
  await page.locator('#Button1').click();
  if (await ErrorBoxText(page) !== null) throw new Error(await ErrorBoxText(page));
  const result = await Text(page, 'Label16');
  if (result !== '560,0 Ohm') throw new Error(`computed ${result}, expected 560,0 Ohm`);
  const broken = await BrokenPictures(page);
  if (broken.length) throw new Error(`broken pictures: ${broken.join(', ')}`);
}

// The picture images that do not show their segment: their background names another one, or
// the segment's file for the screen's scale (the one the background takes) does not load, or
// the transparent image they are drawn on is broken.
export async function BrokenPictures(page) {
  return page.evaluate(async () => {
    const scale = Math.min(3, Math.max(1, Math.ceil(devicePixelRatio)));
    const broken = [];
    for (const image of document.querySelectorAll('.picture img[data-segment]')) {
      const segment = image.dataset.segment;
      const file = `img/${segment}${scale === 1 ? '' : `@${scale}x`}.png`;
      const loaded = new Image();
      loaded.src = file;
      const loads = await loaded.decode().then(() => loaded.naturalWidth > 0, () => false);
      await image.decode().catch(() => {});
      if (!getComputedStyle(image).backgroundImage.includes(`/img/${segment}.png`) || !loads ||
          !(image.complete && image.naturalWidth > 0)) broken.push(image.id);
    }
    return broken;
  });
}

// Fails on any breach of the content security policy that the page has seen so far.
export async function AssertNoPolicyViolation(page) {
  const violations = await page.evaluate(() => self.cspViolations);
  if (violations.length) throw new Error(`content security policy breached: ${violations.join('; ')}`);
}

export async function ChooseTab(page, title) {
  await page.getByRole('tab', { name: title, exact: true }).click();
}

// Types into a field what a person would type, replacing what it held.
export async function Type(page, id, text) {
  await page.locator('#' + id).fill('');
  if (text) await page.locator('#' + id).pressSequentially(text);
}

export async function Choose(page, id, item) {
  await page.locator('#' + id).selectOption({ label: item });
}

export async function SetTicked(page, id, ticked) {
  await page.locator('#' + id).setChecked(ticked);
}

export async function Text(page, id) {
  return page.locator('#' + id).textContent();
}

export async function Texts(page, ids) {
  const texts = {};
  for (const id of ids) texts[id] = await Text(page, id);
  return texts;
}

// The error box's message, or null while none is open.
export async function ErrorBoxText(page) {
  const open = await page.evaluate(() => document.getElementById('ErrorBox').open);
  return open ? page.locator('#ErrorBoxText').textContent() : null;
}

// Waits until every picture image shows the segment it was given, loaded: for each on the page
// shown, the segment's file at the screen's scale has been fetched.
export async function PicturesShown(page) {
  await page.waitForFunction(() => {
    const scale = Math.min(3, Math.max(1, Math.ceil(devicePixelRatio)));
    const fetched = performance.getEntriesByType('resource').map((entry) => entry.name);
    const shown = document.querySelectorAll('.page:not([hidden]) .picture img[data-segment]');
    return Array.from(shown).every((image) =>
      fetched.some((name) => name.endsWith(
        `/img/${image.dataset.segment}${scale === 1 ? '' : `@${scale}x`}.png`)));
  });
  const broken = await BrokenPictures(page);
  if (broken.length) throw new Error(`broken pictures: ${broken.join(', ')}`);
}

export async function FocusedId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.id);
}

// The pixels of a PNG (8 bits per channel, RGB or RGBA, not interlaced), as chromium's
// screenshots are, as { width, height, at(x, y) -> [r, g, b] }.
export function DecodePng(buffer) {
  const { width, height, channels, pixels } = PngPixels(buffer);
  return {
    width,
    height,
    at(x, y) {
      const i = (y * width + x) * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

// WCAG 2.1 contrast of two colours given as "rgb(r, g, b)" or [r, g, b].
export function Contrast(first, second) {
  const channels = (colour) => (Array.isArray(colour) ? colour
    : colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number));
  const luminance = (colour) => {
    const [r, g, b] = channels(colour).map((c) => {
      const v = c / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const a = luminance(first);
  const b = luminance(second);
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

// The window's design: each widget's name, class, parent and geometry, read from ui/form1.ui.
export function DesignWidgets() {
  const ui = fs.readFileSync(path.join(root, 'ui/form1.ui'), 'utf8');
  const token = /<widget class="(\w+)" name="(\w+)"|<\/widget>|<property name="geometry">\s*<rect>\s*<x>(\d+)<\/x>\s*<y>(\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/g;
  const stack = [];
  const widgets = new Map();
  for (const match of ui.matchAll(token)) {
    if (match[1]) {
      const widget = { cls: match[1], name: match[2], parent: stack.at(-1) || null };
      widgets.set(widget.name, widget);
      stack.push(widget);
    } else if (match[0] === '</widget>') {
      stack.pop();
    } else {
      stack.at(-1).geometry = { x: +match[3], y: +match[4], width: +match[5], height: +match[6] };
    }
  }
  return widgets;
}
