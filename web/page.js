// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one script: it reads the controls, hands them to the C++ of the window's pages
// (ohmrix.js, built from web/page_glue.cpp), and carries out what that returns: texts, power
// classes, ring segments, what is enabled and shown, and a refusal's message with the control
// that takes the focus after it. It decides nothing of its own about what a click shows.
//
// A classic script, not an ES module: browsers refuse module scripts on a page opened from a
// folder (file://), and the page must work there too.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  // The decimal separator of the browser's language, as the window takes the desktop's: a
  // comma for German, a point for English. The C++ reads a typed point in any case.
  function DecimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.languages && navigator.languages.length
        ? navigator.languages : undefined).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      return decimal && decimal.value === ',' ? ',' : '.';
    } catch (error) {
      return '.';
    }
  }
  const separator = DecimalSeparator();

  // What each control of a page holds, by id: typed text, a list's item index (-1 for none),
  // or whether a box is ticked; and the segment each picture image shows. As one JSON text,
  // which crosses into the WebAssembly at once (page_glue.cpp). The controls of a page are
  // looked up once.
  const pageControls = new Map();
  function ReadControls(page) {
    let found = pageControls.get(page);
    if (!found) {
      found = {
        controls: Array.from(page.querySelectorAll('input[id], select[id]')),
        images: Array.from(page.querySelectorAll('img[data-segment]')),
      };
      pageControls.set(page, found);
    }
    const controls = {};
    for (const control of found.controls) {
      if (control.type === 'checkbox' || control.type === 'radio') {
        controls[control.id] = control.checked;
      } else if (control.tagName === 'SELECT') {
        controls[control.id] = control.selectedIndex;
      } else {
        controls[control.id] = control.value;
      }
    }
    for (const image of found.images) controls[image.id] = Number(image.dataset.segment);
    return JSON.stringify(controls);
  }

  // The items of a list: a choice's options, or those an editable list offers.
  function ListOptions(control) {
    return Array.from(control.tagName === 'SELECT' ? control.options : control.list.options);
  }

  // A segment is drawn as its image's background, chosen by the segment the image names
  // (design.css, at the screen's pixel ratio): one attribute, no image to load or decode.
  function ShowSegment(image, segment) {
    if (image.dataset.segment !== String(segment)) image.dataset.segment = segment;
  }

  // A result's new text goes into the text node it has, which lays out less than a new node
  // (a power's tip after it stays: ShowPowerWords keeps it).
  function ShowText(element, text) {
    const node = element.firstChild;
    if (node && node.nodeType === Node.TEXT_NODE) {
      if (node.data !== text) node.data = text;
    } else {
      element.textContent = text;
    }
  }

  // A control is greyed as the browser greys it; a caption or result by its colour. What
  // stays as it is is not written again: an attribute set to the value it has still makes the
  // engine look at the page's style and layout again.
  function Enable(element, enabled) {
    if (element.matches('input, select, button')) {
      if (element.disabled === enabled) element.disabled = !enabled;
    } else if (element.classList.contains('greyed') === enabled) {
      element.classList.toggle('greyed', !enabled);
    }
  }

  const errorBox = byId('ErrorBox');
  let focusAfterError = null;

  // A browser without <dialog> (Safari before 15.4) shows the box as a part of the page.
  const dialogs = typeof errorBox.showModal === 'function';
  if (!dialogs) errorBox.classList.add('no-dialog');

  function ShowErrorBox(message, focus) {
    byId('ErrorBoxText').textContent = message;
    focusAfterError = focus || null;
    if (dialogs) errorBox.showModal();
    else errorBox.setAttribute('open', '');
    byId('ErrorBoxOK').focus();
  }

  // Closed with OK or Escape, the box gives the focus to the control its message names; without
  // one the focus goes back where it was. It moves at once, not when the close event comes.
  function CloseErrorBox() {
    if (dialogs) errorBox.close();
    else errorBox.removeAttribute('open');
    const target = focusAfterError && byId(focusAfterError);
    focusAfterError = null;
    if (target) target.focus();
  }
  byId('ErrorBoxOK').addEventListener('click', CloseErrorBox);
  errorBox.addEventListener('cancel', (event) => {
    event.preventDefault();
    CloseErrorBox();
  });
  // A close the page did not ask for (the browser may close a box on its own).
  errorBox.addEventListener('close', () => {
    const target = focusAfterError && byId(focusAfterError);
    focusAfterError = null;
    if (target) target.focus();
  });

  // A power's class in words beside its coloured text, for whoever does not see the colour:
  // shown there in the one-column layout, and the power's tooltip in the window's, where the
  // words beside it are hidden but for screen readers, which hear them there once. The tooltip
  // is the title of a tip laid over the power and hidden from screen readers: as the power's
  // own title they would hear the words again, as its description. The tip stays while the
  // power has words (a new text of the power comes with them) and goes with a normal power.
  function ShowPowerWords(label, words) {
    let said = byId(label.id + 'Load');
    if (!said) {
      said = document.createElement('span');
      said.id = label.id + 'Load';
      said.className = 'power-words';
      label.after(said);
    }
    if (label.dataset.powerWords !== words) label.dataset.powerWords = words;
    ShowText(said, words ? `(${words})` : '');
    const tip = byId(label.id + 'Tip');
    if (!words) tip?.remove();
    else if (!tip) label.append(Tip(label.id + 'Tip', words));
    else if (tip.title !== words) tip.title = words;
  }

  function Tip(id, words) {
    const tip = document.createElement('span');
    tip.id = id;
    tip.className = 'tip';
    tip.setAttribute('aria-hidden', 'true');
    tip.title = words;
    return tip;
  }

  // What a click computed, said once to a screen reader: every result the page shows, each
  // with its caption ("Empfohlener Widerstand: 560,0 Ohm."). The region is emptied first and
  // filled a moment later, so that the same result after a second click is said again; both
  // after the click, whose result is then shown already.
  let announcement = 0;
  function Announce(page) {
    const region = page.querySelector('[role="status"]');
    clearTimeout(announcement);
    announcement = setTimeout(() => {
      region.textContent = '';
      announcement = setTimeout(Fill, 100);
    }, 0);
    const Fill = () => {
      region.textContent = Array.from(page.querySelectorAll('[data-caption]'))
        .filter((result) => !result.closest('[hidden]'))
        .map((result) => `${result.dataset.caption}: ${result.textContent}` +
          `${result.dataset.powerWords ? ', ' + result.dataset.powerWords : ''}.`)
        .join(' ');
    };
  }

  // Carries out what the C++ returned for a click, in the window's order: results first, then
  // the message of a refusal or an arithmetic error.
  function CarryOut(effects) {
    for (const [id, text] of Object.entries(effects.texts || {})) ShowText(byId(id), text);
    for (const [id, power] of Object.entries(effects.power || {})) {
      const label = byId(id);
      if (label.dataset.power !== String(power)) label.dataset.power = power;
    }
    for (const [id, words] of Object.entries(effects.powerWords || {})) {
      ShowPowerWords(byId(id), words);
    }
    for (const [id, segment] of Object.entries(effects.rings || {})) ShowSegment(byId(id), segment);
    for (const [id, enabled] of Object.entries(effects.enabled || {})) Enable(byId(id), enabled);
    for (const [id, shown] of Object.entries(effects.visible || {})) {
      const element = byId(id);
      if (element.hidden === shown) element.hidden = !shown;
    }
    for (const [id, text] of Object.entries(effects.descriptions || {})) {
      ShowText(byId(id + 'Rings'), text);
      const tip = byId(id + 'Tip');
      if (tip.title !== text) tip.title = text;
    }
    for (const [id, items] of Object.entries(effects.items || {})) {
      const options = ListOptions(byId(id));
      items.forEach((item, index) => {
        if (options[index].parentElement.tagName === 'DATALIST') options[index].value = item;
        else options[index].textContent = item;
      });
    }
    if (effects.message) ShowErrorBox(effects.message, effects.focus);
  }

  function LoadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(source + ' did not load'));
      document.head.append(script);
    });
  }

  // The page functions. Over the web the browser fetches ohmrix.wasm itself; a page opened
  // from a folder may not, and takes the same bytes from a script instead.
  function LoadPageFunctions() {
    if (typeof OhmrixModule !== 'function') throw new Error('ohmrix.js did not load');
    if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
    return location.protocol === 'file:'
      ? LoadScript('ohmrix.wasm.js').then(() => OhmrixModule({
        wasmBinary: Uint8Array.from(atob(self.OhmrixWasm), (c) => c.charCodeAt(0)),
      }))
      : OhmrixModule();
  }
  // A failure to load or start, thrown at once or later, ends up as the promise's rejection.
  const ready = new Promise((resolve) => resolve(LoadPageFunctions()));

  function Compute(ohmrix, control) {
    const page = control.closest('[role="tabpanel"]');
    // A click's changes come as one JSON text (page_glue.cpp).
    const effects = JSON.parse(ohmrix.Click(control.id, ReadControls(page), separator));
    CarryOut(effects);
    // A refusal speaks through its box; new results through the page's status line.
    if (!effects.message && Object.keys(effects.texts || {}).length) Announce(page);
  }
  // Once the page functions have started, a click shows its result before the click's event
  // ends, as in the window; a click before that waits for them.
  let started = null;
  function Run(control) {
    // A radio button reports becoming checked only.
    if (control.type === 'radio' && !control.checked) return;
    if (started) Compute(started, control);
    else ready.then((ohmrix) => Compute(ohmrix, control), () => {});  // a failure is said once
  }
  // The controls whose events the pages handle carry the event's name. A button's click has no
  // default action of its own (its type is "button"); saying so spares WebKit the default
  // handling of a form's control, which lays the whole page out once more within the click.
  for (const control of document.querySelectorAll('[data-event]')) {
    control.addEventListener(control.dataset.event, (event) => {
      if (control.type === 'button') event.preventDefault();
      Run(control);
    });
  }

  // The design shows no item chosen in its lists at start.
  for (const list of document.querySelectorAll('select[data-unselected]')) list.selectedIndex = -1;

  ready.then((ohmrix) => {
    const lists = {};
    for (const list of document.querySelectorAll('select[id], input[list]')) {
      lists[list.id] = ListOptions(list).map((option) => option.value || option.textContent);
    }
    CarryOut(ohmrix.Start(lists, separator));
    started = ohmrix;
    document.documentElement.dataset.ready = 'true';
    // When the page could first compute, for anyone who measures its start.
    performance.mark('ohmrix-ready');
  }, (error) => {
    // A page that cannot compute must not look as if it could: it says what happened and what
    // helps, where a screen reader hears it at once, and its compute buttons are greyed.
    const notice = document.createElement('p');
    notice.className = 'notice';
    notice.setAttribute('role', 'alert');
    notice.textContent = 'Die Rechenfunktionen dieser Seite konnten nicht starten. Bitte die ' +
      'Seite neu laden; hilft das nicht, einen anderen, aktuellen Browser verwenden.';
    document.body.prepend(notice);
    for (const button of document.querySelectorAll('button[data-event]')) button.disabled = true;
    document.documentElement.dataset.ready = 'failed';
    console.error(error);
  });

  // The three pages as tabs: a click or the arrow keys choose one; only the chosen tab is a
  // tab stop, as in the window, whose tab bar is one stop too.
  const tabs = Array.from(document.querySelectorAll('[role="tab"]'));
  function ChooseTab(tab, focus) {
    for (const other of tabs) {
      const chosen = other === tab;
      other.setAttribute('aria-selected', String(chosen));
      other.tabIndex = chosen ? 0 : -1;
      byId(other.getAttribute('aria-controls')).hidden = !chosen;
    }
    if (focus) tab.focus();
  }
  for (const tab of tabs) {
    tab.addEventListener('click', () => ChooseTab(tab, true));
    tab.addEventListener('keydown', (event) => {
      const at = tabs.indexOf(tab);
      const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 }[event.key];
      if (to === undefined) return;
      event.preventDefault();
      ChooseTab(tabs[(to + tabs.length) % tabs.length], true);
    });
  }

  // The window's layout places every control where the design puts it, sized for the
  // window's text. Text that a visitor's own style spaces wider (letters, words, lines) or a
  // larger minimum font size may no longer fit there: then the page takes the one-column
  // layout it has for phones, by switching the two layouts' media rules, and takes the
  // window's layout back once the text fits again. Results do not count: a long one stands
  // over its neighbour in the window too, and a click must not change the layout. The build
  // (make_page.py) writes the window's width into the two patterns below and into the queries
  // they find.
  const layouts = [];
  for (const sheet of document.styleSheets) {
    let rules = [];
    try {
      rules = sheet.cssRules;
    } catch (error) {
      continue;  // a sheet of another origin (none of the page's own)
    }
    for (const rule of rules) {
      if (!(rule instanceof CSSMediaRule)) continue;
      const media = rule.media.mediaText;
      if (/min-width:\s*@WINDOW_WIDTH@px/.test(media)) layouts.push({ rule, media, window: true });
      else if (/max-width:\s*@FLOWING_MAX_WIDTH@px/.test(media)) {
        layouts.push({ rule, media, window: false });
      }
    }
  }
  const windowLayout = layouts.find((layout) => layout.window);
  let flowing = false;
  function Flow(flow) {
    for (const layout of layouts) {
      layout.rule.media.mediaText = flow ? (layout.window ? 'not all' : 'all') : layout.media;
    }
    flowing = flow;
  }
  const kSteady = '[role="tab"], .box > .title, .page :is(.label:not([data-caption]), .field, ' +
    '.choice, .button, .bevel, .picture img)';
  // Whether, in the window's layout, two controls of a page overlap, one reaches past its
  // group or page, or a tab's, a button's or a caption's text is cut. Every page is measured,
  // shown for that moment only, so that the layout does not change with the tab.
  function Crowded() {
    const pages = Array.from(document.querySelectorAll('[role="tabpanel"]'));
    const hidden = pages.map((page) => page.hidden);
    for (const page of pages) page.hidden = false;
    const over = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
      a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const within = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 &&
      a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    let crowded = false;
    for (const group of [document.querySelector('.tab-bar'), ...pages]) {
      const boxes = Array.from(group.querySelectorAll(kSteady))
        .map((control) => [control, control.getBoundingClientRect()])
        .filter(([, box]) => box.width > 0 && box.height > 0);
      // On a page each control stays within its group, or the page.
      const bounds = (control) => (control.closest('.box') || control.closest('.page'));
      crowded = boxes.some(([control, box], i) =>
        boxes.slice(i + 1).some(([, other]) => over(box, other)) ||
        (bounds(control) && !within(box, bounds(control).getBoundingClientRect())));
      if (crowded) break;
    }
    crowded = crowded || Array.from(document.querySelectorAll(
      '[role="tab"], .button, .box > .title, .choice label')).some((text) =>
      text.scrollWidth > text.clientWidth + 1 || text.scrollHeight > text.clientHeight + 1);
    pages.forEach((page, i) => { page.hidden = hidden[i]; });
    return crowded;
  }
  let fitting = 0;
  function FitLayout() {
    if (flowing) Flow(false);
    const flow = matchMedia(windowLayout.media).matches && Crowded();
    if (flow) Flow(true);
  }
  if (windowLayout && typeof ResizeObserver === 'function') {
    // A size that changed is looked at once the changes of the moment are over.
    const watch = new ResizeObserver(() => {
      clearTimeout(fitting);
      fitting = setTimeout(FitLayout, 50);
    });
    for (const control of document.querySelectorAll(kSteady)) watch.observe(control);
  }

  // Enter on a page clicks that page's compute button, as in the window; on a button or a
  // link Enter keeps its own meaning.
  for (const page of document.querySelectorAll('[role="tabpanel"]')) {
    page.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey ||
          event.isComposing) return;
      if (event.target.closest('button, a, [role="tab"]')) return;
      const button = page.querySelector('.button.default');
      if (!button || button.disabled) return;
      event.preventDefault();
      button.click();
    });
  }
  // No form is ever sent anywhere.
  byId('PageControl1').addEventListener('submit', (event) => event.preventDefault());

  // After the first visit every file of the site comes from the browser's cache, so the page
  // works without a network: the service worker keeps the page at once, and the resistor
  // segments drawn for this screen's pixel ratio. The page notes that ratio where every
  // version of the worker finds it (a new one too, while it installs) and tells the running
  // worker, in case the screen changed. A page opened from a folder has no service worker and
  // needs none. It starts once the page has loaded, so that its downloads leave the page's own
  // alone.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    const scale = Math.min(3, Math.max(1, Math.ceil(window.devicePixelRatio || 1)));
    // A new version that has kept all of itself takes over at once, so that the next load is
    // all new; it asks for that itself, and the page asks it again (Chromium may let it wait).
    const takeOver = (worker) => worker && worker.postMessage({ activate: true });
    const watch = (worker) => worker && worker.addEventListener('statechange', () => {
      if (worker.state === 'installed') takeOver(worker);
    });
    const keep = () => caches.open('ohmrix.scales')
      .then((noted) => noted.put(`ohmrix-scale?scale=${scale}`, new Response('')))
      .catch(() => {})
      .then(() => navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }))
      .then((registration) => {
        takeOver(registration.waiting);
        watch(registration.installing);
        registration.addEventListener('updatefound', () => watch(registration.installing));
        return navigator.serviceWorker.ready;
      })
      .then((registration) => registration.active.postMessage({ keepScale: scale }))
      .catch(() => {});
    if (document.readyState === 'complete') keep();
    else window.addEventListener('load', keep, { once: true });
  }
})();
