// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's firefox-esr, driven by puppeteer-core over WebDriver BiDi (no geckodriver). What a
// test's context asks for that Firefox keeps per profile (the language, light or dark, service
// workers, JavaScript, a touch screen's pointer) comes from the preferences of a browser of its
// own, started when a context first asks for it; each context is a user context (its own
// storage) of that browser, its size, pixel ratio and touch events set by BiDi's emulation.
import puppeteer from 'puppeteer-core';
import { kFind, Page } from './driven.js';

const executablePath = process.env.OHMRIX_FIREFOX || '/usr/bin/firefox-esr';

// playwright's URL globs: ** any text, * any text without a slash.
function GlobToRegExp(glob) {
  let source = '';
  for (let i = 0; i < glob.length; ++i) {
    if (glob[i] === '*' && glob[i + 1] === '*') {
      source += '.*';
      ++i;
    } else if (glob[i] === '*') {
      source += '[^/]*';
    } else {
      source += glob[i].replace(/[.+?^${}()|[\]\\]/g, '\\$&');
    }
  }
  return new RegExp(`^${source}$`);
}

function Preferences({ locale, colorScheme, serviceWorkers, javaScriptEnabled, touch }) {
  return {
    'intl.accept_languages': locale,
    'intl.locale.requested': locale,
    // 0: dark, 1: light, whatever the desktop's theme.
    'layout.css.prefers-color-scheme.content-override': colorScheme === 'dark' ? 0 : 1,
    'dom.serviceWorkers.enabled': serviceWorkers === 'allow',
    'javascript.enabled': javaScriptEnabled,
    // Pictures' colours exactly as their files say, as chromium's --force-color-profile=srgb.
    'gfx.color_management.mode': 0,
    // A touch screen's pointer, coarse and without hover, for (pointer: coarse); else a mouse's.
    // (The page's touch events come from the viewport's touch emulation.)
    'ui.primaryPointerCapabilities': touch ? 1 : 6,
    'ui.allPointerCapabilities': touch ? 1 : 6,
  };
}

// Puppeteer's own keys, from playwright's names ("Shift+Tab", "Space").
function Keys(key) {
  return key.split('+').map((name) => (name === 'Space' ? ' ' : name));
}

class Driver {
  #page;

  constructor(page) {
    this.#page = page;
  }

  async evaluate(source, arg, element) {
    const fn = () => {};
    fn.toString = () => source;
    return element ? element.evaluate(fn, arg) : this.#page.evaluate(fn, arg);
  }

  async run(script) {
    await this.#page.evaluate(script);
  }

  async elements(steps) {
    const find = () => {};
    find.toString = () => kFind;
    const list = await this.#page.evaluateHandle(find, steps);
    const elements = [];
    for (const property of (await list.getProperties()).values()) {
      elements.push(property.asElement());
    }
    await list.dispose();
    return elements;
  }

  async click(element) {
    await element.click();
  }

  async screenshot(element) {
    return Buffer.from(await element.screenshot({ type: 'png' }));
  }

  async press(key) {
    const keys = Keys(key);
    for (const down of keys.slice(0, -1)) await this.#page.keyboard.down(down);
    await this.#page.keyboard.press(keys.at(-1));
    for (const up of keys.slice(0, -1).reverse()) await this.#page.keyboard.up(up);
  }

  async type(text) {
    await this.#page.keyboard.type(text);
  }

  async goto(url) {
    await this.#page.goto(url);
  }

  async reload() {
    await this.#page.reload();
  }

  url() {
    return this.#page.url();
  }

  async close() {
    await this.#page.close();
  }
}

// The contexts with routes, for each firefox; its requests all wait for an answer from here
// (one BiDi intercept for the whole browser: a page that a page opens is caught from its first
// request on) while any context has a route.
const intercepted = new WeakMap();

async function Intercept(browser, context) {
  if (intercepted.has(browser)) {
    intercepted.get(browser).add(context);
    return;
  }
  const contexts = new Set([context]);
  intercepted.set(browser, contexts);
  const connection = browser.connection;
  const { result } = await connection.send('network.addIntercept',
    { phases: ['beforeRequestSent'] });
  connection.on('network.beforeRequestSent', (event) => {
    if (!event.isBlocked || !event.intercepts?.includes(result.intercept)) return;
    const request = event.request.request;
    const url = event.request.url;
    const owner = [...contexts].find((each) => each.Holds(event.context));
    const route = owner?.routes.find(({ pattern }) => pattern.test(url));
    const go = () => connection.send('network.continueRequest', { request }).catch(() => {});
    if (!route) {
      go();
      return;
    }
    route.handler({
      request: () => ({ url: () => url }),
      fulfill: ({ status = 200, body = '', contentType = 'text/plain' }) =>
        connection.send('network.provideResponse', {
          request,
          statusCode: status,
          reasonPhrase: { 200: 'OK', 404: 'Not Found' }[status] || 'Status',
          headers: [{ name: 'Content-Type', value: { type: 'string', value: contentType } }],
          body: { type: 'base64', value: Buffer.from(body).toString('base64') },
        }),
      continue: go,
    });
  });
}

class Context {
  #browser;
  #userContext;
  #options;
  #pages = [];
  #initScripts = [];
  routes = [];

  constructor(browser, userContext, options) {
    this.#browser = browser;
    this.#userContext = userContext;
    this.#options = options;
  }

  async newPage() {
    const page = await this.#userContext.newPage();
    return this.#wrap(page);
  }

  async #wrap(page) {
    const { viewport, deviceScaleFactor = 1, isMobile = false, hasTouch = false } = this.#options;
    await page.setViewport({ ...(viewport || { width: 1280, height: 720 }), deviceScaleFactor,
      isMobile, hasTouch });
    const wrapped = new Page(this, new Driver(page));
    page.on('pageerror', (error) => wrapped.emit('pageerror', error));
    page.on('response', (response) => wrapped.emit('response', {
      url: () => response.url(),
      text: () => response.text(),
    }));
    page.on('popup', (popup) => {
      if (popup) this.#wrap(popup).then((other) => wrapped.emit('popup', other));
    });
    for (const script of this.#initScripts) await page.evaluateOnNewDocument(script);
    this.#pages.push(page);
    return wrapped;
  }

  async addInitScript(script) {
    this.#initScripts.push(script);
    for (const page of this.#pages) await page.evaluateOnNewDocument(script);
  }

  // As playwright's route, for the pages of this context and those they open: a request whose
  // address matches the glob is answered by the handler (route.fulfill).
  async route(glob, handler) {
    this.routes.push({ pattern: GlobToRegExp(glob), handler });
    await Intercept(this.#browser, this);
  }

  // Whether a page (a browsing context, by its BiDi id) is one of this context's: its user
  // context's pages and their frames, as puppeteer's BiDi layer (pinned) keeps them.
  Holds(id) {
    const within = (context) => context.id === id || [...context.children].some(within);
    return [...this.#userContext.userContext.browsingContexts].some(within);
  }

  async close() {
    await this.#userContext.close();
  }
}

class Browser {
  // One firefox for each set of preferences, started when first asked for.
  #launched = new Map();

  #launch(preferences) {
    const key = JSON.stringify(preferences);
    if (!this.#launched.has(key)) {
      this.#launched.set(key, puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        extraPrefsFirefox: preferences,
      }));
    }
    return this.#launched.get(key);
  }

  async newContext(options = {}) {
    const browser = await this.#launch(Preferences({
      locale: options.locale || 'en-US',
      colorScheme: options.colorScheme || 'light',
      serviceWorkers: options.serviceWorkers || 'allow',
      javaScriptEnabled: options.javaScriptEnabled ?? true,
      touch: options.hasTouch || options.isMobile || false,
    }));
    const context = new Context(browser, await browser.createBrowserContext(), options);
    return context;
  }

  async close() {
    const launched = [...this.#launched.values()];
    this.#launched.clear();
    for (const browser of launched) await (await browser).close();
  }
}

export async function Launch() {
  return new Browser();
}
