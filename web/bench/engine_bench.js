// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's speed in the browser engine that OHMRIX_ENGINE names (chromium, firefox or
// webkit, driven as the browser tests drive them: web/tests/engines.js), each against its
// target; exits with 1 when one is missed.
//   start    from a cold load (a new origin: nothing cached, no service worker) until the
//            page functions have started and the buttons compute, median of 5 loads
//   clicks   Button1, Button2 and Button3: from the click to its result laid out, median of
//            1000 clicks with alternating inputs so that every click changes what is shown
//            (the typed inputs laid out and a frame drawn before the clock starts), against
//            the floor of the same visible changes on the same page in the same run, median
//            of 1000 too, the two in turns of 50: each changed text written into its
//            existing text node, each changed attribute set, each ring switched by one
//            attribute to its segment as a CSS background decoded beforehand, and the same
//            layout read. Target: each click at most 1.4 times its floor. The page is cross-origin isolated, where the
//            engines give finer times.
//   frames   from a real pointer click (the engine's own input) on each button to the next
//            frame, against the same for a group's caption that has no listener, median of
//            30 each: the button adds at most 4 ms.
// Usage: OHMRIX_ENGINE=firefox node engine_bench.js SITE_FOLDER
import { engine, Launch, Open, StartServer } from '../tests/harness.js';

const site = process.argv[2];
let missed = false;

function Verdict(ok) {
  if (!ok) missed = true;
  return ok ? 'ok' : 'MISSED';
}

async function Start(browser) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const server = await StartServer(site);
    const page = await Open(browser, server.url);
    times.push(await page.evaluate(() => performance.getEntriesByName('ohmrix-ready')[0].startTime));
    await page.context().close();
    await server.stop();
  }
  times.sort((a, b) => a - b);
  console.log(`  start after a cold load   ${times[2].toFixed(0).padStart(5)} ms  ` +
    `(of ${times.map((time) => time.toFixed(0)).join(', ')})`);
}

// Runs in the page: readies the page of one button for its clicks and their floor, and
// leaves what the rounds need in self.ohmrixBench. Two sets of inputs take turns, so that
// every click changes what is shown; the two states a click shows are written down, and the
// floor is what it takes to write the one state over the other by hand: each changed text into
// its existing text node, each changed attribute (the power's class, hidden, greyed, a
// tooltip) set, each ring switched by one attribute to its segment as a CSS background
// decoded beforehand; nothing read from the controls, nothing computed. Gives the step in
// which the engine's clock goes.
async function Prepare(id) {
  const byId = (name) => document.getElementById(name);
  const choose = (name, index) => { byId(name).selectedIndex = index; };
  // Inputs for each button, two sets in turn; what a click changes depends on them.
  const inputs = {
    Button1: [() => { byId('CB1').value = '12'; byId('CB2').value = '2'; byId('CB3').value = '20'; },
      () => { byId('CB1').value = '24'; byId('CB2').value = '3,6'; byId('CB3').value = '15'; }],
    Button2: [() => { choose('Ring1', 3); choose('Ring2', 6); choose('Ring4', 2); choose('Ring5', 5); },
      () => { choose('Ring1', 0); choose('Ring2', 0); choose('Ring4', 3); choose('Ring5', 0); }],
    Button3: [() => { byId('Edit1').value = '4,7'; choose('ComboBox1', 1); },
      () => { byId('Edit1').value = '820'; choose('ComboBox1', 0); }],
  }[id];
  const page = byId(id).closest('[role="tabpanel"]');
  document.querySelector(`[role="tab"][aria-controls="${page.id}"]`).click();
  if (id === 'Button1') {
    if (!byId('CheckBox1').checked) byId('CheckBox1').click();
    choose('CB4', 5);
  }
  const results = Array.from(page.querySelectorAll('[data-caption]'));
  const shown = () => results.map((result) => result.textContent).join('|');
  const kAttributes = ['class', 'hidden', 'title', 'data-power', 'disabled'];
  const ownText = (element) => Array.from(element.childNodes)
    .filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join('');
  // What the page shows, by element: its own text, the attributes that show, its segment.
  const State = () => new Map(Array.from(page.querySelectorAll('[id]')).map((element) => [
    element.id, {
      text: ownText(element),
      attributes: Object.fromEntries(kAttributes.map((name) => [name, element.getAttribute(name)])),
      segment: element.dataset.segment,
    }]));
  const states = [];
  for (const set of [0, 1]) {
    inputs[set]();
    byId(id).click();
    states.push(State());
  }
  // The writes that turn the other state into each: [id, kind, name, value].
  const writes = [0, 1].map((set) => {
    const list = [];
    for (const [element, now] of states[set]) {
      const other = states[1 - set].get(element);
      if (!other) continue;  // made or removed by a click (a power's tip): not on both
      if (now.text !== other.text) list.push([element, 'text', null, now.text]);
      for (const name of kAttributes) {
        if (now.attributes[name] !== other.attributes[name]) {
          list.push([element, 'attribute', name, now.attributes[name]]);
        }
      }
      if (now.segment !== other.segment) list.push([element, 'ring', null, now.segment]);
    }
    return list;
  });
  // The segments as CSS backgrounds, each at the screen's scale, as a page that drew its rings
  // so would have them; a sheet of the benchmark's own (adopted: no markup, no inline style),
  // whose background is the one drawn, whatever the page's own style gives the element.
  const segments = new Set(writes.flat().filter(([, kind]) => kind === 'ring').map((w) => w[3]));
  const sheet = new CSSStyleSheet();
  for (const segment of segments) {
    const name = `img/${segment}`;
    sheet.insertRule(`[data-floor="${segment}"]{background-image:image-set(url("${name}.png") 1x,` +
      ` url("${name}@2x.png") 2x, url("${name}@3x.png") 3x) !important}`);
  }
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  // Each state's segments drawn once, so that they are decoded before the clock runs.
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50)));
  for (const set of [0, 1]) {
    for (const [element, kind, , value] of writes[set]) {
      if (kind === 'ring') byId(element).dataset.floor = value;
    }
    await frame();
    await frame();
  }
  for (const element of page.querySelectorAll('[data-floor]')) delete element.dataset.floor;
  let step = Infinity;
  for (let i = 0; i < 20; ++i) {
    const start = performance.now();
    let now;
    do now = performance.now(); while (now === start);
    step = Math.min(step, now - start);
  }
  self.ohmrixBench = { id, inputs, shown, writes, ownText, clicks: [], floors: [] };
  return step;
}

// Runs in the page: one round of count clicks and count floors of the same changes (the
// first round only warms up). Each begins from the state of the second set of inputs and
// ends in it, so that the click after a floor shows something new again.
async function Round({ count, warmUp }) {
  const bench = self.ohmrixBench;
  const byId = (name) => document.getElementById(name);
  // A frame drawn: what came before is laid out and painted, also what an engine lays out
  // only for its next frame (WebKit a list's new item), which would fall into the click.
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  for (let i = 0; i < count; ++i) {
    bench.inputs[i % 2]();
    void document.body.offsetHeight; // the typed inputs laid out before the clock starts
    await frame();
    const before = bench.shown();
    const start = performance.now();
    byId(bench.id).click();
    void document.body.offsetHeight; // the result laid out
    const end = performance.now();
    if (byId('ErrorBox').open) throw new Error(bench.id + ' was refused');
    // A click whose result came later would not have been timed.
    if (bench.shown() === before) throw new Error(bench.id + ' showed nothing new at once');
    if (!warmUp) bench.clicks.push(end - start);
  }
  // The floor's writes, each to its element, the texts to the text node each has now (a
  // click gave it a new one).
  const resolved = bench.writes.map((list) => list.map(([id, kind, name, value]) => {
    const element = byId(id);
    if (kind !== 'text') return [element, kind, name, value];
    let node = Array.from(element.childNodes).find((child) => child.nodeType === Node.TEXT_NODE);
    if (!node) node = element.insertBefore(document.createTextNode(''), element.firstChild);
    return [node, kind, name, value];
  }));
  for (let i = 0; i < count; ++i) {
    const writes = resolved[i % 2];
    await frame();
    const start = performance.now();
    for (const [target, kind, name, value] of writes) {
      if (kind === 'text') target.data = value;
      else if (kind === 'ring') target.dataset.floor = value;
      else if (value === null) target.removeAttribute(name);
      else target.setAttribute(name, value);
    }
    void document.body.offsetHeight; // the same layout read
    const end = performance.now();
    if (!warmUp) bench.floors.push(end - start);
  }
  for (const element of document.querySelectorAll('[data-floor]')) delete element.dataset.floor;
}

function Medians() {
  const median = (times) => [...times].sort((a, b) => a - b)[times.length >> 1];
  const { clicks, floors } = self.ohmrixBench;
  return { click: median(clicks), floor: median(floors), count: clicks.length };
}

// Runs in the page: from the engine's own click on an element (its click event) to the next
// frame, the end of which a message posted from the frame's callback marks. Gives the times.
function WatchFrames() {
  self.ohmrixFrames = [];
  addEventListener('click', (event) => {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => self.ohmrixFrames.push(performance.now() - event.timeStamp);
      channel.port2.postMessage(null);
    });
  }, true);
}

const kFrameClicks = 30;
// The next frame after a real pointer click on the button and on its page's first group
// caption, which has no listener; the two take turns. Gives the two medians.
async function NextFrames(page, id) {
  await page.evaluate(WatchFrames);
  const caption = await page.evaluate((button) => {
    const title = document.getElementById(button).closest('[role="tabpanel"]')
      .querySelector('.box > .title');
    return title.id;
  }, id);
  const times = { button: [], caption: [] };
  const wait = () => page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(resolve, 30))));
  for (let i = 0; i < kFrameClicks; ++i) {
    for (const [kind, target] of [['button', id], ['caption', caption]]) {
      await page.evaluate((set) => { self.ohmrixBench.inputs[set](); void document.body.offsetHeight; }, i % 2);
      await wait();
      const before = await page.evaluate(() => self.ohmrixFrames.length);
      await page.locator('#' + target).click();
      await page.waitForFunction((count) => self.ohmrixFrames.length > count, before);
      times[kind].push(await page.evaluate(() => self.ohmrixFrames.at(-1)));
    }
  }
  const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
  return { button: median(times.button), caption: median(times.caption) };
}

const kRounds = 20;
const kRoundClicks = 50;
// One button in a page of its own (in WebKit a session of its own): its clicks against their
// floor, then the next frames.
async function OneButton(browser, url, id) {
  const page = await Open(browser, url);
  try {
    const isolated = await page.evaluate(() => self.crossOriginIsolated);
    const step = await page.evaluate(Prepare, id);
    for (let round = 0; round <= kRounds; ++round) {
      await page.evaluate(Round, { count: kRoundClicks, warmUp: round === 0 });
    }
    const medians = await page.evaluate(Medians);
    const frames = await NextFrames(page, id);
    return { ...medians, frames, step, isolated };
  } finally {
    await page.context().close();
  }
}

// WebKit's web process may die in a long automated run ("Could not parse script result"):
// the button is measured again in a new session, up to three times.
async function Measure(browser, url, id) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await OneButton(browser, url, id);
    } catch (error) {
      if (attempt === 3 || !/WebDriverError|session|target closed/i.test(String(error))) throw error;
      console.log(`  (${id}: ${String(error.message || error).split('\n')[0]}; measured again in a new session)`);
    }
  }
}

const kTarget = 1.4;
const kFrameGuard = 4;
async function Clicks(browser) {
  const server = await StartServer(site, { isolated: true });
  try {
    for (const id of ['Button1', 'Button2', 'Button3']) {
      const { click, floor, count, frames, step, isolated } = await Measure(browser, server.url, id);
      const ratio = click / floor;
      console.log(`  ${id}Click ${(click * 1000).toFixed(0).padStart(6)} µs  floor ` +
        `${(floor * 1000).toFixed(0).padStart(5)} µs  ratio ${ratio.toFixed(2)}  ` +
        `${Verdict(ratio <= kTarget)}  (median of ${count}; clock steps ${(step * 1000).toFixed(0)} µs` +
        `${isolated ? '' : ', not isolated'})`);
      const added = frames.button - frames.caption;
      console.log(`  ${id} next frame ${frames.button.toFixed(1).padStart(6)} ms  a caption's ` +
        `${frames.caption.toFixed(1).padStart(5)} ms  adds ${added.toFixed(1)} ms  ` +
        `${Verdict(added <= kFrameGuard)}  (median of ${kFrameClicks} real clicks each)`);
    }
  } finally {
    await server.stop();
  }
}

console.log(`\nIn ${engine}: start; a click to its result laid out against the floor of the same changes ` +
  `(median of 1000 each, target ratio <= ${kTarget}); a real click's next frame against a caption's:`);
const browser = await Launch();
try {
  await Start(browser);
  await Clicks(browser);
} finally {
  await browser.close();
}
process.exit(missed ? 1 : 0);
