// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the web page, each against its target; exits with 1 when one is missed.
//   size     everything a first visit loads over the network (the service worker's copies
//            included), as sent, gzip-compressed where the server compresses: at most 150 kB,
//            on screens with 1, 2 and 3 device pixels to the pixel, with each file's share
//   engines  in Chromium, Firefox and WebKit (OHMRIX_ENGINES names fewer): the start after a
//            cold load, and Button1, Button2 and Button3 from the click to its result laid
//            out, median of 1000 clicks, against the floor of the same visible changes
//            (at most 1.4 times it), and a real click's next frame against a caption's
//            (engine_bench.js)
//   Lighthouse 12.2.3, mobile, against the served site with Debian's chromium: performance,
//            accessibility and best practices each 100, with First and Largest Contentful
//            Paint and Total Blocking Time
// Usage: node web_bench.js SITE_FOLDER
import { spawn, execFile } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const browserPath = process.env.OHMRIX_CHROMIUM || '/usr/bin/chromium';
let missed = false;

async function Serve(log) {
  const args = [path.join(root, 'web/serve.py'), '--port', '0'];
  if (log) args.push('--log', log);
  const server = spawn('python3', [...args, site], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(output);
      if (found) resolve(found[0]);
    });
    server.on('exit', () => reject(new Error('serve.py ended: ' + output)));
  });
  return { url, stop: () => new Promise((resolve) => { server.on('exit', resolve); server.kill(); }) };
}

function Verdict(ok) {
  if (!ok) missed = true;
  return ok ? 'ok' : 'MISSED';
}

async function Size(browser, scale) {
  const log = path.join(os.tmpdir(), `ohmrix-size-${process.pid}-${scale}.log`);
  fs.rmSync(log, { force: true });
  const server = await Serve(log);
  const context = await browser.newContext({ deviceScaleFactor: scale, serviceWorkers: 'allow' });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  // Until the service worker has kept the segments of this screen.
  await page.evaluate(async (wanted) => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 200; ++i) {
      // The version's cache, not the one where the page notes its scale.
      const names = (await caches.keys()).filter((name) => name.startsWith('ohmrix-'));
      if (names.length && await (await caches.open(names[0])).match(wanted)) return;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error('the service worker kept no segments');
  }, scale === 1 ? 'img/105.png' : `img/105@${scale}x.png`);
  await page.waitForLoadState('networkidle');
  await context.close();
  await server.stop();
  const files = new Map();
  for (const line of fs.readFileSync(log, 'utf8').trim().split('\n')) {
    const [file, bytes] = line.split(' ');
    files.set(file, (files.get(file) || 0) + Number(bytes));
  }
  fs.rmSync(log, { force: true });
  const total = [...files.values()].reduce((a, b) => a + b, 0);
  console.log(`\nSize of a first visit at ${scale}x (bytes as sent, gzip where compressed):`);
  const rows = [...files.entries()].sort((a, b) => b[1] - a[1]);
  const segments = rows.filter(([file]) => file.startsWith('/img/'));
  for (const [file, bytes] of rows.filter(([file]) => !file.startsWith('/img/'))) {
    console.log(`  ${file.padEnd(28)} ${String(bytes).padStart(7)}  ${(100 * bytes / total).toFixed(1).padStart(5)} %`);
  }
  const segmentBytes = segments.reduce((sum, [, bytes]) => sum + bytes, 0);
  console.log(`  ${`/img/ (${segments.length} segments)`.padEnd(28)} ${String(segmentBytes).padStart(7)}  ${(100 * segmentBytes / total).toFixed(1).padStart(5)} %`);
  console.log(`  total ${(total / 1000).toFixed(1)} kB, target <= 150 kB: ${Verdict(total <= 150000)}`);
}

// The start and the clicks in each engine, each in a node of its own (engine_bench.js).
async function Engines() {
  for (const engine of (process.env.OHMRIX_ENGINES || 'chromium firefox webkit').split(/\s+/)) {
    if (!engine) continue;
    const child = spawn(process.execPath, [path.join(here, 'engine_bench.js'), site],
      { stdio: 'inherit', env: { ...process.env, OHMRIX_ENGINE: engine } });
    const [code] = await once(child, 'exit');
    if (code !== 0) missed = true;
  }
}

async function Lighthouse(url) {
  const output = path.join(os.tmpdir(), `ohmrix-lighthouse-${process.pid}.json`);
  const cli = path.join(here, 'node_modules/lighthouse/cli/index.js');
  await promisify(execFile)(process.execPath, [cli, url, '--quiet', '--output=json',
    `--output-path=${output}`, '--only-categories=performance,accessibility,best-practices',
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu'],
  { env: { ...process.env, CHROME_PATH: browserPath }, maxBuffer: 1 << 26 });
  const report = JSON.parse(fs.readFileSync(output, 'utf8'));
  fs.rmSync(output, { force: true });
  console.log(`\nLighthouse ${report.lighthouseVersion}, ${report.configSettings.formFactor}, ${report.environment.hostUserAgent.match(/Chrome\/[\d.]+/)}:`);
  for (const id of ['performance', 'accessibility', 'best-practices']) {
    const score = Math.round(report.categories[id].score * 100);
    console.log(`  ${id.padEnd(16)} ${String(score).padStart(3)}  target 100  ${Verdict(score === 100)}`);
  }
  for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time']) {
    console.log(`  ${report.audits[id].title.padEnd(26)} ${report.audits[id].displayValue}`);
  }
  for (const category of ['performance', 'accessibility', 'best-practices']) {
    for (const ref of report.categories[category].auditRefs) {
      const audit = report.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`    below 1: ${ref.id} (${audit.score}) ${audit.displayValue || ''}`);
      }
    }
  }
}

const browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
try {
  for (const scale of [1, 2, 3]) await Size(browser, scale);
  await browser.close();
  await Engines();
  const server = await Serve();
  try {
    await Lighthouse(server.url);
  } finally {
    await server.stop();
  }
} finally {
  if (browser.isConnected()) await browser.close();
}
process.exit(missed ? 1 : 0);
