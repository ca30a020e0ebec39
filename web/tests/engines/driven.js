// SPDX-License-Identifier: GPL-3.0-or-later
// The part of playwright's Page and Locator that the tests use, for a browser that playwright
// does not drive. Whatever a person does goes through the engine's own input (its clicks and
// keys, through puppeteer or WebDriver); what playwright itself does in the page's script
// (finding elements by CSS or by role, reading texts, choosing a list item) is done here in
// the page's script the same way. An engine gives each page a driver:
//   evaluate(source, arg, element) -> value: source is a function's text, called with arg
//     (with the element first where one is given), awaited;
//   run(script): a script's statements, run in the page;
//   elements(query) -> [element handles]: the elements kFind (below) gives for the query;
//   click(element), screenshot(element) -> PNG buffer, press(key), type(text);
//   goto(url), reload(), url(), close().
import { EventEmitter } from 'node:events';

const kTimeout = 30000;

export function Sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Runs in the page: roles, accessible names and the accessibility tree as playwright computes
// them itself (getByRole, ariaSnapshot), for what these pages have: explicit roles and the
// implicit ones of buttons, links, pictures, lists, fields, groups and text; hidden elements
// left out, elements hidden only from the eye (visually-hidden) kept.
function Accessibility() {
  const implicit = (element) => {
    const tag = element.localName;
    const named = () => element.hasAttribute('aria-label') ||
      element.hasAttribute('aria-labelledby');
    if (tag === 'button') return 'button';
    if (tag === 'a' && element.hasAttribute('href')) return 'link';
    if (tag === 'img') return element.getAttribute('alt') === '' ? 'presentation' : 'img';
    if (tag === 'select') return element.multiple || element.size > 1 ? 'listbox' : 'combobox';
    if (tag === 'option') return 'option';
    if (tag === 'dialog') return 'dialog';
    if (tag === 'fieldset') return 'group';
    if (tag === 'output') return 'status';
    if (tag === 'p') return 'paragraph';
    if (/^h[1-6]$/.test(tag)) return 'heading';
    if (tag === 'ul' || tag === 'ol') return 'list';
    if (tag === 'li') return 'listitem';
    if (tag === 'hr') return 'separator';
    if (tag === 'main') return 'main';
    if (tag === 'form' && named()) return 'form';
    if (tag === 'section' && named()) return 'region';
    if (tag === 'textarea') return 'textbox';
    if (tag === 'input') {
      const type = (element.getAttribute('type') || 'text').toLowerCase();
      if (['button', 'submit', 'reset', 'image'].includes(type)) return 'button';
      if (type === 'checkbox') return 'checkbox';
      if (type === 'radio') return 'radio';
      if (type === 'hidden') return null;
      return element.hasAttribute('list') ? 'combobox' : 'textbox';
    }
    return null;
  };
  const role = (element) => (element.getAttribute('role') || '').trim().split(/\s+/)[0] ||
    implicit(element);
  const hidden = (element) => element.closest('[aria-hidden="true"]') !== null ||
    !element.checkVisibility({ visibilityProperty: true });
  const squeeze = (text) => (text || '').replace(/\s+/g, ' ').trim();
  const name = (element) => {
    const labelledBy = element.getAttribute('aria-labelledby');
    if (labelledBy) {
      return squeeze(labelledBy.split(/\s+/).map((id) => document.getElementById(id))
        .filter(Boolean).map((label) => label.textContent).join(' '));
    }
    if (element.getAttribute('aria-label')) return squeeze(element.getAttribute('aria-label'));
    if (element.localName === 'img') return squeeze(element.getAttribute('alt') || element.title);
    if (element.localName === 'fieldset') {
      const legend = element.querySelector(':scope > legend');
      return squeeze(legend ? legend.textContent : element.title);
    }
    if (element.labels && element.labels.length) {
      return squeeze(Array.from(element.labels, (label) => label.textContent).join(' '));
    }
    if (element.localName === 'input' && ['button', 'submit', 'reset'].includes(element.type)) {
      return squeeze(element.value);
    }
    // Named by their content: the roles a person reads, not containers.
    if (['button', 'link', 'tab', 'option', 'heading', 'checkbox', 'radio', 'listitem',
      'menuitem', 'cell', 'columnheader', 'rowheader'].includes(role(element))) {
      return squeeze(element.textContent || element.title);
    }
    return squeeze(element.title);
  };
  // YAML's plain scalars, quoted where YAML would read them otherwise.
  const special = /^\s|\s$|: |\s#|^[-?:,[\]{}#&*!|>'"%@`]|^(true|false|null|~)$|^[-+]?[\d.]/i;
  const yaml = (text) => (text === '' || special.test(text) ? JSON.stringify(text) : text);
  const kinds = new Set(['generic', 'presentation', 'none', null, undefined]);
  // What the tree shows inside an element: texts and the elements with a role of their own.
  const inside = (element) => {
    const items = [];
    for (const child of element.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        items.push(child.data);
      } else if (child.nodeType === Node.ELEMENT_NODE && !hidden(child) &&
          !['script', 'style', 'template', 'noscript'].includes(child.localName)) {
        const block = !getComputedStyle(child).display.startsWith('inline');
        if (block) items.push(' ');
        if (kinds.has(role(child))) items.push(...inside(child));
        else items.push(child);
        if (block) items.push(' ');
      }
    }
    return items;
  };
  const render = (element, indent) => {
    const own = role(element);
    const label = name(element);
    const items = [];
    for (const item of inside(element)) {
      if (typeof item === 'string' && typeof items.at(-1) === 'string') {
        items[items.length - 1] += item;
      } else {
        items.push(item);
      }
    }
    const children = items.map((item) => (typeof item === 'string' ? squeeze(item) : item))
      .filter((item) => item !== '');
    if (children.length === 1 && children[0] === label) children.pop();
    const key = `${indent}- ${own}${label ? ' ' + JSON.stringify(label) : ''}`;
    if (!children.length) return [key];
    if (children.length === 1 && typeof children[0] === 'string') {
      return [`${key}: ${yaml(children[0])}`];
    }
    return [`${key}:`, ...children.flatMap((child) => (typeof child === 'string'
      ? [`${indent}  - text: ${yaml(child)}`] : render(child, indent + '  ')))];
  };
  const snapshot = (element) => {
    if (!kinds.has(role(element))) return render(element, '').join('\n');
    return inside(element).map((item) => (typeof item === 'string'
      ? (squeeze(item) ? `- text: ${yaml(squeeze(item))}` : '') : render(item, '').join('\n')))
      .filter(Boolean).join('\n');
  };
  return { role, name, hidden, snapshot };
}

// Runs in the page: the elements a query's steps lead to. A step is { css }, { nth } or
// { role, name, exact }.
function Find(steps, { role, name, hidden }) {
  let found = [document];
  for (const step of steps) {
    if ('nth' in step) {
      found = found.slice(step.nth, step.nth + 1);
      continue;
    }
    const inside = new Set();
    for (const scope of found) {
      for (const element of scope.querySelectorAll(step.css || '*')) inside.add(element);
    }
    found = Array.from(inside);
    if (step.role) {
      found = found.filter((element) => role(element) === step.role && !hidden(element) &&
        (step.name === undefined || (step.exact ? name(element) === step.name
          : name(element).toLowerCase().includes(step.name.toLowerCase()))));
    }
  }
  return found;
}

// The sources of the two, as functions of the page: the elements of a query, and the
// accessibility tree below an element as playwright's ariaSnapshot writes it.
export const kFind = `(steps) => (${Find})(steps, (${Accessibility})())`;
const kAriaSnapshot = `(element) => (${Accessibility})().snapshot(element)`;

// Runs in the page: what playwright's checks see of one element.
function State(element) {
  const box = element.getBoundingClientRect();
  const style = getComputedStyle(element);
  return {
    visible: box.width > 0 && box.height > 0 && style.visibility === 'visible',
    disabled: element.matches(':disabled') ||
      element.closest('[aria-disabled="true"]') !== null,
    checked: element.checked,
    box: { x: box.left, y: box.top, width: box.width, height: box.height },
  };
}

// Runs in the page: chooses a list's item by its text and says so as a person's choice would,
// as playwright's selectOption does.
function SelectByLabel(select, label) {
  const option = Array.from(select.options).find((item) => item.label === label ||
    item.textContent.trim() === label);
  if (!option) throw new Error(`no item "${label}" in #${select.id}`);
  option.selected = true;
  select.dispatchEvent(new Event('input', { bubbles: true, composed: true }));
  select.dispatchEvent(new Event('change', { bubbles: true }));
  return [option.value];
}

function Describe(steps) {
  return steps.map((step) => ('nth' in step ? `nth=${step.nth}`
    : step.role ? `role=${step.role}[name="${step.name}"]` : step.css)).join(' >> ');
}

export class Locator {
  #page;
  #steps;

  constructor(page, steps) {
    this.#page = page;
    this.#steps = steps;
  }

  locator(css) {
    return new Locator(this.#page, [...this.#steps, { css }]);
  }

  first() {
    return new Locator(this.#page, [...this.#steps, { nth: 0 }]);
  }

  async #all() {
    return this.#page.driver.elements(this.#steps);
  }

  // The one element, once there (and, for an action, once it can take it).
  async #one(ready = () => true) {
    const end = Date.now() + kTimeout;
    let why = 'no such element';
    for (;;) {
      const elements = await this.#all();
      if (elements.length > 1) {
        throw new Error(`${Describe(this.#steps)} matches ${elements.length} elements`);
      }
      if (elements.length === 1) {
        const state = await this.#page.driver.evaluate(State.toString(), undefined, elements[0]);
        why = ready(state);
        if (why === true) return elements[0];
      }
      if (Date.now() > end) throw new Error(`${Describe(this.#steps)}: ${why}`);
      await Sleep(50);
    }
  }

  #actionable() {
    return this.#one((state) => (!state.visible ? `not visible (${JSON.stringify(state.box)})`
      : state.disabled ? 'disabled' : true));
  }

  async count() {
    return (await this.#all()).length;
  }

  async evaluate(fn, arg) {
    return this.#page.driver.evaluate(fn.toString(), arg, await this.#one());
  }

  async evaluateAll(fn, arg) {
    return this.#page.driver.evaluate(`([steps, arg]) => (${fn})((${kFind})(steps), arg)`,
      [this.#steps, arg]);
  }

  async ariaSnapshot() {
    return this.#page.driver.evaluate(kAriaSnapshot, undefined, await this.#one());
  }

  async textContent() {
    return this.#page.driver.evaluate('(element) => element.textContent', undefined,
      await this.#one());
  }

  async getAttribute(name) {
    return this.#page.driver.evaluate('(element, name) => element.getAttribute(name)', name,
      await this.#one());
  }

  async isVisible() {
    const elements = await this.#all();
    if (elements.length !== 1) return false;
    return (await this.#page.driver.evaluate(State.toString(), undefined, elements[0])).visible;
  }

  async isDisabled() {
    const element = await this.#one();
    return (await this.#page.driver.evaluate(State.toString(), undefined, element)).disabled;
  }

  async boundingBox() {
    const elements = await this.#all();
    if (elements.length !== 1) return null;
    const state = await this.#page.driver.evaluate(State.toString(), undefined, elements[0]);
    return state.box.width || state.box.height ? state.box : null;
  }

  async focus() {
    await this.#page.driver.evaluate('(element) => element.focus()', undefined,
      await this.#one());
  }

  async click() {
    await this.#page.driver.click(await this.#actionable());
  }

  async check() {
    await this.setChecked(true);
  }

  async setChecked(checked) {
    const element = await this.#actionable();
    const state = await this.#page.driver.evaluate(State.toString(), undefined, element);
    if (state.checked === checked) return;
    await this.#page.driver.click(element);
    const after = await this.#page.driver.evaluate(State.toString(), undefined, element);
    if (after.checked !== checked) {
      const change = checked ? 'tick' : 'untick';
      throw new Error(`clicking ${Describe(this.#steps)} did not ${change} it`);
    }
  }

  // As playwright's fill: the field's text selected and replaced by what is typed, as one
  // insertion (or deleted, for an empty text).
  async fill(text) {
    const element = await this.#actionable();
    await this.#page.driver.evaluate('(element) => { element.focus(); element.select(); }',
      undefined, element);
    if (text) {
      await this.#page.driver.evaluate(
        '(element, text) => document.execCommand(\'insertText\', false, text)', text, element);
    } else {
      await this.#page.driver.press('Delete');
    }
  }

  async pressSequentially(text) {
    const element = await this.#actionable();
    await this.#page.driver.evaluate('(element) => element.focus()', undefined, element);
    await this.#page.driver.type(text);
  }

  async selectOption({ label }) {
    const element = await this.#actionable();
    return this.#page.driver.evaluate(SelectByLabel.toString(), label, element);
  }

  async screenshot() {
    const element = await this.#one((state) => (state.visible ? true : 'not visible'));
    return this.#page.driver.screenshot(element);
  }
}

export class Page extends EventEmitter {
  keyboard;
  #context;

  constructor(context, driver) {
    super();
    this.driver = driver;
    this.#context = context;
    this.keyboard = {
      press: (key) => driver.press(key),
      type: (text) => driver.type(text),
    };
  }

  context() {
    return this.#context;
  }

  locator(css) {
    return new Locator(this, [{ css }]);
  }

  getByRole(role, { name, exact = false } = {}) {
    return new Locator(this, [{ role, name, exact }]);
  }

  async evaluate(fn, arg) {
    if (typeof fn === 'string') return this.driver.run(fn);
    return this.driver.evaluate(fn.toString(), arg);
  }

  async title() {
    return this.driver.evaluate('() => document.title');
  }

  url() {
    return this.driver.url();
  }

  async goto(url) {
    await this.driver.goto(url);
  }

  async reload() {
    await this.driver.reload();
  }

  // Polls, as playwright does with { polling: 100 }; a page that is between two documents
  // is asked again.
  async waitForFunction(fn, arg, { timeout = kTimeout } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
      try {
        const value = await this.driver.evaluate(fn.toString(), arg);
        if (value) return value;
        last = null;
      } catch (error) {
        last = error;
      }
      if (Date.now() > end) {
        throw new Error(`waiting for ${fn} timed out after ${timeout} ms` +
          (last ? `: ${last.message}` : ''));
      }
      await Sleep(100);
    }
  }

  async waitForURL(url, { timeout = kTimeout } = {}) {
    const end = Date.now() + timeout;
    while (await this.url() !== url) {
      if (Date.now() > end) throw new Error(`the page stayed at ${await this.url()}, not ${url}`);
      await Sleep(100);
    }
  }

  waitForEvent(name, { timeout = kTimeout } = {}) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.off(name, resolve);
        reject(new Error(`no ${name} within ${timeout} ms`));
      }, timeout);
      this.once(name, (value) => {
        clearTimeout(timer);
        resolve(value);
      });
    });
  }

  async close() {
    await this.driver.close();
  }
}
