// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test shares: the built site served on 127.0.0.1 by web/serve.py, Debian's
// chromium driven by playwright-core, and small helpers that use the page as a person does
// (typing, clicking, keys) and read it back by the design's ids.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const site = process.env.OHMRIX_SITE || path.join(root, 'build-web/site');
const browserPath = process.env.OHMRIX_CHROMIUM || '/usr/bin/chromium';

// Serves the site on a free port of 127.0.0.1 until stop(); cacheControl is the caching rule
// the server sends with every answer.
export async function StartServer(folder = site, { cacheControl = 'no-cache' } = {}) {
  const server = spawn('python3', [path.join(root, 'web/serve.py'), '--port', '0',
    '--cache-control', cacheControl, folder], { stdio: ['ignore', 'pipe', 'inherit'] });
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

export async function Launch() {
  return chromium.launch({
    executablePath: browserPath,
    // Colours exactly as the files say, so that pixels can be compared.
    args: ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu'],
  });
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
  // Every breach of the page's content security policy is written down from the start.
  await context.addInitScript(() => {
    self.cspViolations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => self.cspViolations.push(`${event.effectiveDirective} ${event.blockedURI}`));
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready);
  const ready = await page.evaluate(() => document.documentElement.dataset.ready);
  if (ready !== 'true') throw new Error(`the page did not start: ${errors.join('; ')}`);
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
  await page.waitForFunction(() => Array.from(document.querySelectorAll('.picture img[src]'))
    .every((image) => image.complete), null, { timeout: 5000 });
  const broken = await page.evaluate(() => Array.from(document.querySelectorAll('.picture img'))
    .filter((image) => image.getAttribute('src') && !(image.complete && image.naturalWidth > 0))
    .map((image) => image.id));
  if (broken.length) throw new Error(`broken pictures: ${broken.join(', ')}`);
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

// Waits until every picture image shows the segment it was given, loaded.
export async function PicturesShown(page) {
  await page.waitForFunction(() => Array.from(document.querySelectorAll('.picture img[src]'))
    .every((image) => image.complete && image.naturalWidth > 0 &&
      image.currentSrc.includes(`/img/${image.dataset.segment}`)));
}

export async function FocusedId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.id);
}

// The pixels of a PNG (8 bits per channel, RGB or RGBA, not interlaced), as chromium's
// screenshots are, as { width, height, at(x, y) -> [r, g, b] }.
export function DecodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (colourType !== 2 && colourType !== 6)) {
        throw new Error('DecodePng reads 8-bit RGB(A) PNGs without interlacing only');
      }
      channels = colourType === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  return {
    width,
    height,
    at(x, y) {
      const i = y * stride + x * channels;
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
