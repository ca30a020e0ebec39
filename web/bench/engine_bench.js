// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's speed in the browser engine that OHMRIX_ENGINE names (chromium, firefox or
// webkit, driven as the browser tests drive them: web/tests/engines.js), each against its
// target; exits with 1 when one is missed.
//   start    from a cold load (a new origin: nothing cached, no service worker) until the
//            page functions have started and the buttons compute, median of 5 loads
//   clicks   Button1, Button2 and Button3: from the click to its result laid out, median of
//            1000 clicks with alternating inputs so that every click changes what is shown,
//            against the 1 ms budget, as the window's click benchmark does. The page is
//            cross-origin isolated, where the engines give finer times.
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

// Runs in the page: 1050 clicks of one button, the first 50 a warm-up; gives the median and
// the step in which the engine's clock goes.
async function ClickTimes(id) {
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
  const times = [];
  let step = Infinity;
  for (let i = 0; i < 20; ++i) {
    const start = performance.now();
    let now;
    do now = performance.now(); while (now === start);
    step = Math.min(step, now - start);
  }
  for (let i = 0; i < 1000 + 50; ++i) {
    inputs[i % 2]();
    const before = results.map((result) => result.textContent).join('|');
    const start = performance.now();
    byId(id).click();
    void document.body.offsetHeight; // the result laid out
    const end = performance.now();
    if (document.getElementById('ErrorBox').open) throw new Error(id + ' was refused');
    // A click whose result came later would not have been timed.
    if (results.map((result) => result.textContent).join('|') === before) {
      throw new Error(id + ' showed nothing new at once');
    }
    if (i >= 50) times.push(end - start);
    await new Promise((resolve) => setTimeout(resolve, 0));
  }
  times.sort((a, b) => a - b);
  return { median: times[times.length >> 1], step };
}

async function Clicks(browser) {
  const server = await StartServer(site, { isolated: true });
  const page = await Open(browser, server.url);
  const isolated = await page.evaluate(() => self.crossOriginIsolated);
  for (const id of ['Button1', 'Button2', 'Button3']) {
    const { median, step } = await page.evaluate(ClickTimes, id);
    console.log(`  ${id}Click ${(median * 1000).toFixed(1).padStart(12)} µs  ratio ` +
      `${median.toFixed(2)}  ${Verdict(median < 1)}  (clock steps ${(step * 1000).toFixed(0)} µs` +
      `${isolated ? '' : ', not isolated'})`);
  }
  await page.context().close();
  await server.stop();
}

console.log(`\nIn ${engine}: start, and a click to its result laid out (median of 1000, budget 1 ms):`);
const browser = await Launch();
try {
  await Start(browser);
  await Clicks(browser);
} finally {
  await browser.close();
}
process.exit(missed ? 1 : 0);
