// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's WebKitGTK: its MiniBrowser driven by WebKitWebDriver (package webkit2gtk-driver)
// through selenium-webdriver, in an Xvfb of its own. WebKitWebDriver drives one session at a
// time, and what a context asks for is fixed when its browser starts (the language by LANG,
// the pixel ratio by GDK_SCALE, dark by MiniBrowser's --dark-mode, no JavaScript by its
// setting), so each context is a session of its own, with its own driver and browser and so
// its own storage. Each context has one page, its window.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Builder, Key } from 'selenium-webdriver';
import { kFind, Page, Sleep } from './driven.js';
import { FreePort, PngPixels } from '../support.js';

const driverPath = process.env.OHMRIX_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const browserPath = process.env.OHMRIX_WEBKIT_BROWSER ||
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Narrower than this MiniBrowser's window does not get (its page stops at about 447 px): a
// narrower viewport is an iframe of that width in a page of its own (see Driver.goto).
const kNarrowest = 480;

// The locales LANG names, made with localedef into a folder of their own (LOCPATH): the
// machine's own locales stay as they are.
function Locales(names) {
  const folder = process.env.OHMRIX_LOCALES || path.join(os.tmpdir(), 'ohmrix-locales');
  fs.mkdirSync(folder, { recursive: true });
  for (const name of names) {
    if (fs.existsSync(path.join(folder, name))) continue;
    // Made beside and renamed: test files running side by side may make the same one.
    const made = fs.mkdtempSync(path.join(folder, '.making-'));
    const [language] = name.split('.');
    execFileSync('localedef', ['-i', language, '-f', 'UTF-8', path.join(made, name)],
      { stdio: ['ignore', 'ignore', 'pipe'] });
    try {
      fs.renameSync(path.join(made, name), path.join(folder, name));
    } catch (error) {
      if (!fs.existsSync(path.join(folder, name))) throw error;
    }
    fs.rmSync(made, { recursive: true, force: true });
  }
  return folder;
}

// What this process started, ended with it however it ends: a browser whose display has gone
// ends too.
const children = new Set();
process.once('exit', () => {
  for (const child of children) child.kill('SIGKILL');
});

function Started(child) {
  children.add(child);
  child.once('exit', () => children.delete(child));
  return child;
}

async function StartXvfb() {
  const xvfb = Started(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24',
    '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] }));
  let stderr = '';
  xvfb.stderr.on('data', (chunk) => { stderr += chunk; });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${stderr}`)));
  });
  return {
    display,
    said: () => stderr,
    async stop() {
      if (xvfb.exitCode !== null) return;
      xvfb.kill('SIGTERM');
      await once(xvfb, 'exit');
    },
  };
}

// PNG's CRC-32 (node 18 has no zlib.crc32).
function Crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// The pixels of an 8-bit RGB or RGBA PNG from x, y on, width x height, as a PNG of their own.
function CropPng(png, x, y, width, height) {
  const { width: fullWidth, height: fullHeight, channels, pixels } = PngPixels(png);
  if (x < 0 || y < 0 || x + width > fullWidth || y + height > fullHeight) {
    throw new Error(`${width} x ${height} at ${x}, ${y} lies outside ${fullWidth} x ${fullHeight}`);
  }
  const stride = fullWidth * channels;
  const rows = [];
  for (let row = y; row < y + height; ++row) {
    rows.push(Buffer.from([0]),
      pixels.subarray(row * stride + x * channels, row * stride + (x + width) * channels));
  }
  const chunk = (type, body) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(Crc32(Buffer.concat([Buffer.from(type, 'latin1'), body])));
    return Buffer.concat([length, Buffer.from(type, 'latin1'), body, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = channels === 4 ? 6 : 2;
  return Buffer.concat([png.subarray(0, 8), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}

// playwright's key names as WebDriver's.
const kKeys = {
  Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE, Delete: Key.DELETE,
  Backspace: Key.BACK_SPACE, ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Shift: Key.SHIFT, Control: Key.CONTROL,
  Alt: Key.ALT, Home: Key.HOME, End: Key.END,
};

function WebDriverKey(name) {
  if (name in kKeys) return kKeys[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for ${name}`);
}

// What the page's script gives back or throws, through executeAsyncScript: the source is a
// function's text, written into the script (the page's content security policy allows no
// eval), called with the argument and, where given, the element first.
function AsyncScript(source, withElement) {
  return `const done = arguments[arguments.length - 1];
    const arg = arguments[0];
    Promise.resolve().then(() => (${source})(${withElement ? 'arguments[1], ' : ''}arg))
      .then((value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.stack || error) }));`;
}

class Driver {
  #session;
  // Set where the page is shown in an iframe narrower than the window can be.
  #frame;

  constructor(session, frame) {
    this.#session = session;
    this.#frame = frame;
  }

  get webdriver() {
    return this.#session.webdriver;
  }

  async evaluate(source, arg, element) {
    const args = element ? [arg ?? null, element] : [arg ?? null];
    const result = await this.webdriver.executeAsyncScript(AsyncScript(source, !!element),
      ...args);
    if (result && 'error' in result) throw new Error(result.error);
    return result.value;
  }

  async run(script) {
    await this.webdriver.executeScript(`${script}\n;return null;`);
  }

  async elements(steps) {
    return this.webdriver.executeScript(`return (${kFind})(arguments[0]);`, steps);
  }

  async click(element) {
    if (!this.#frame) {
      await element.click();
      return;
    }
    // WebKitWebDriver finds no element of a frame from another origin clickable: the mouse is
    // moved to the element's middle and pressed there, the frame lying at the page's origin.
    const [x, y] = await this.webdriver.executeScript(`const element = arguments[0];
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const box = element.getBoundingClientRect();
      return [Math.floor(box.left + box.width / 2), Math.floor(box.top + box.height / 2)];`,
    element);
    await this.webdriver.actions().move({ x, y, origin: 'viewport' }).click().perform();
  }

  // The part of a screenshot of the page that the element covers: WebKitGTK's screenshots of
  // an element come out black under Xvfb, those of the page do not.
  async screenshot(element) {
    const box = await this.webdriver.executeScript(`const element = arguments[0];
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const box = element.getBoundingClientRect();
      return [box.left, box.top, box.width, box.height, devicePixelRatio];`, element);
    const [left, top, width, height, ratio] = box;
    const shot = async () => CropPng(Buffer.from(await this.webdriver.takeScreenshot(), 'base64'),
      Math.round(left * ratio), Math.round(top * ratio), Math.round(width * ratio),
      Math.round(height * ratio));
    // Settled: the last change painted, two shots alike.
    await this.evaluate('() => new Promise((done) => requestAnimationFrame(() => ' +
      'requestAnimationFrame(done)))');
    await Sleep(200);
    let last = await shot();
    for (let i = 0; i < 10; ++i) {
      await Sleep(200);
      const next = await shot();
      if (next.equals(last)) return next;
      last = next;
    }
    throw new Error('the page did not settle for a screenshot');
  }

  async press(key) {
    const keys = key.split('+').map(WebDriverKey);
    let actions = this.webdriver.actions();
    for (const down of keys.slice(0, -1)) actions = actions.keyDown(down);
    actions = actions.keyDown(keys.at(-1)).keyUp(keys.at(-1));
    for (const up of keys.slice(0, -1).reverse()) actions = actions.keyUp(up);
    await actions.perform();
  }

  async type(text) {
    await this.webdriver.actions().sendKeys(text).perform();
  }

  async goto(url) {
    if (!this.#frame) {
      await this.webdriver.get(url);
      return;
    }
    // A page of the iframe alone, at the width asked for; everything then happens in it.
    const { width, height } = this.#frame;
    await this.webdriver.switchTo().defaultContent();
    await this.webdriver.get('data:text/html;charset=utf-8,' + encodeURIComponent(
      '<!DOCTYPE html><style>body { margin: 0; } iframe { border: 0; display: block; }</style>' +
      `<iframe width="${width}" height="${height}" src="${url}"></iframe>`));
    const frame = await this.webdriver.findElement({ css: 'iframe' });
    await this.webdriver.switchTo().frame(frame);
    await this.#loaded(url);
    // The frame takes the keyboard's focus, as a page of its own has it, when a person clicks
    // into it: where its page has nothing but its background.
    const spot = await this.webdriver.executeScript(`
      for (const [x, y] of [[1, 1], [innerWidth - 2, 1], [1, innerHeight - 2],
        [innerWidth - 2, innerHeight - 2]]) {
        const there = document.elementFromPoint(x, y);
        if (there && !there.closest('a, button, input, select, textarea, label, summary, ' +
            '[tabindex], [role="tab"], [role="button"], [role="link"], [onclick]')) {
          return [x, y];
        }
      }
      return null;`);
    if (!spot) throw new Error('the page in the frame has no background to click on');
    await this.webdriver.actions().move({ x: spot[0], y: spot[1], origin: 'viewport' }).click()
      .perform();
  }

  async #loaded(url) {
    const end = Date.now() + 30000;
    for (;;) {
      const [href, state] = await this.webdriver.executeScript(
        'return [location.href, document.readyState];');
      if (href === url && state === 'complete') return;
      if (Date.now() > end) throw new Error(`${url} did not load in its frame`);
      await Sleep(50);
    }
  }

  // In a frame, the frame's page is opened anew.
  async reload() {
    if (!this.#frame) {
      await this.webdriver.navigate().refresh();
      return;
    }
    await this.goto(await this.url());
  }

  async url() {
    return this.webdriver.executeScript('return location.href;');
  }

  async close() {
    await this.#session.close();
  }
}

// One WebKitWebDriver with its MiniBrowser. A MiniBrowser that does not come up (once, in a
// fresh machine's run: "cannot open display", though the X server ran on) leaves the driver
// waiting for it for ever: a start that takes longer than kStartTime is given up, and tried
// again with a new driver, up to three times.
const kStartTime = 60000;
async function StartSession(browser, options) {
  for (let attempt = 1; ; ++attempt) {
    const abandon = {};
    const timer = new Promise((resolve, reject) => {
      abandon.timer = setTimeout(() => reject(new Error(
        `no WebKit session within ${kStartTime / 1000} s`)), kStartTime);
    });
    const starting = StartOneSession(browser, options, abandon);
    try {
      return await Promise.race([starting, timer]);
    } catch (error) {
      // The driver goes, with the browser it may have started, and a session that still
      // comes is closed.
      abandon.now = true;
      const driver = abandon.server;
      if (driver?.exitCode === null) {
        const children = `/proc/${driver.pid}/task/${driver.pid}/children`;
        const browsers = fs.existsSync(children) ? fs.readFileSync(children, 'utf8').trim() : '';
        for (const pid of browsers.split(/\s+/).filter(Boolean)) {
          try { process.kill(Number(pid), 'SIGKILL'); } catch { /* already gone */ }
        }
        driver.kill('SIGKILL');
      }
      starting.then((session) => session.close(), () => {}).catch(() => {});
      if (attempt === 3) {
        throw new Error(`${error.message} (after 3 attempts; the X server said: ` +
          `${browser.xvfb.said() || 'nothing'})`);
      }
    } finally {
      clearTimeout(abandon.timer);
    }
  }
}

async function StartOneSession(browser, { locale, scale, colorScheme, javaScriptEnabled },
  abandon) {
  const lang = `${locale.replace('-', '_')}.UTF-8`;
  const port = await FreePort();
  const env = {
    ...process.env,
    DISPLAY: browser.display,
    LANG: lang,
    LANGUAGE: locale.replace('-', '_'),
    LC_ALL: lang,
    LOCPATH: Locales([lang]),
    GDK_SCALE: String(scale),
    // The accessibility bus is not there; GTK need not look for it.
    NO_AT_BRIDGE: '1',
  };
  const server = Started(spawn(driverPath, [`--port=${port}`],
    { env, stdio: ['ignore', 'ignore', 'pipe'] }));
  abandon.server = server;
  let said = '';
  server.stderr.on('data', (chunk) => { said += chunk; });
  const session = {};
  const args = ['--automation'];
  if (colorScheme === 'dark') args.push('--dark-mode');
  if (javaScriptEnabled === false) args.push('--enable-javascript=false');
  let webdriver;
  for (let attempt = 0; ; ++attempt) {
    try {
      webdriver = await new Builder().usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: browserPath, args },
        }).build();
      break;
    } catch (error) {
      // The driver may not listen yet.
      if (attempt > 50 || server.exitCode !== null || abandon.now) {
        server.kill('SIGTERM');
        throw new Error(`no WebKit session: ${error.message} ${said}`);
      }
      await Sleep(100);
    }
  }
  await webdriver.manage().setTimeouts({ script: 60000, pageLoad: 60000 });
  session.webdriver = webdriver;
  let closed;
  session.close = () => {
    closed ??= Close();
    return closed;
  };
  const Close = async () => {
    try {
      await webdriver.quit();
      // The driver sees its browser end (and so leaves no zombie) before it ends itself.
      const browsers = `/proc/${server.pid}/task/${server.pid}/children`;
      for (let i = 0; i < 40 && fs.existsSync(browsers) &&
          fs.readFileSync(browsers, 'utf8').trim(); ++i) await Sleep(50);
    } finally {
      if (server.exitCode === null) {
        server.kill('SIGTERM');
        await once(server, 'exit');
      }
    }
  };
  return session;
}

// Sizes the window so that its page is width x height CSS pixels: the window's size less what
// MiniBrowser's own parts take, which shows once the page has its new size.
async function SizeWindow(webdriver, width, height) {
  const window = webdriver.manage().window();
  const inner = () => webdriver.executeScript('return [innerWidth, innerHeight];');
  let rect = { width, height };
  for (let attempt = 0; attempt < 5; ++attempt) {
    const before = await inner();
    await window.setRect(rect);
    // The page takes its new size a moment after the window.
    let now = await inner();
    for (let i = 0; i < 40 && now[0] === before[0] && now[1] === before[1]; ++i) {
      await Sleep(50);
      now = await inner();
    }
    await Sleep(100);
    now = await inner();
    if (now[0] === width && now[1] === height) return;
    const outer = await window.getRect();
    rect = { width: outer.width + width - now[0], height: outer.height + height - now[1] };
  }
  throw new Error(`the window shows ${(await inner()).join(' x ')}, not ${width} x ${height}`);
}

class Context {
  #browser;
  #options;
  #session;
  #page;

  constructor(browser, options) {
    this.#browser = browser;
    this.#options = options;
  }

  async newPage() {
    if (this.#page) throw new Error('a WebKit context has one page, its window');
    const options = this.#options;
    this.#session = await StartSession(this.#browser, {
      locale: options.locale || 'en-US',
      scale: options.deviceScaleFactor || 1,
      colorScheme: options.colorScheme || 'light',
      javaScriptEnabled: options.javaScriptEnabled,
    });
    const { width, height } = options.viewport || { width: 1280, height: 720 };
    const webdriver = this.#session.webdriver;
    await webdriver.get('about:blank');
    let frame = null;
    if (width >= kNarrowest) {
      await SizeWindow(webdriver, width, height);
    } else {
      await SizeWindow(webdriver, kNarrowest, height);
      frame = { width, height };
    }
    this.#page = new Page(this, new Driver(this.#session, frame));
    return this.#page;
  }

  async addInitScript() {
    throw new Error('WebKitWebDriver runs no script before a page\'s own');
  }

  async route() {
    throw new Error('WebKitWebDriver cannot answer a page\'s requests');
  }

  async close() {
    await this.#session?.close();
  }
}

class Browser {
  #contexts = new Set();

  constructor(xvfb) {
    this.xvfb = xvfb;
    this.display = xvfb.display;
  }

  async newContext(options = {}) {
    const context = new Context(this, options);
    this.#contexts.add(context);
    return context;
  }

  async close() {
    for (const context of this.#contexts) await context.close().catch(() => {});
    await this.xvfb.stop();
  }
}

export async function Launch() {
  return new Browser(await StartXvfb());
}
