// SPDX-License-Identifier: GPL-3.0-or-later
// ./scripts/web as the README has it: it builds the site (here: finds it built), serves it on
// 127.0.0.1 at the port asked for, says so in one line, and stops on Ctrl+C; and the server
// behind it and the tests.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import http from 'node:http';
import path from 'node:path';
import { describe, it } from 'node:test';
import { root, StartServer } from './harness.js';
import { FreePort } from './support.js';

const script = path.join(root, 'scripts/web');

describe('scripts/web', () => {
  it('serves the site on the port asked for until Ctrl+C, saying so in one line', async () => {
    const port = await FreePort();
    const web = spawn(script, ['--port', String(port)], { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    web.stdout.on('data', (chunk) => { output += chunk; });
    let errors = '';
    web.stderr.on('data', (chunk) => { errors += chunk; });
    const url = `http://127.0.0.1:${port}/`;
    try {
      for (let i = 0; i < 600 && !output.includes('\n'); ++i) {
        assert.equal(web.exitCode, null, `scripts/web ended: ${errors}`);
        await new Promise((resolve) => setTimeout(resolve, 500));
      }
      assert.match(output, new RegExp(`^Serving .*build-web/site on ${url} until Ctrl\\+C\\n$`));
      const page = await fetch(url);
      assert.equal(page.status, 200);
      assert.match(await page.text(), /<title>Ohmrix @ example\.org<\/title>/);
      const wasm = await fetch(url + 'ohmrix.wasm');
      assert.equal(wasm.headers.get('content-type'), 'application/wasm');
    } finally {
      web.kill('SIGINT');
      await once(web, 'exit');
    }
    assert.equal(web.exitCode, 0, errors);
    assert.equal(output.split('\n').filter(Boolean).length, 1, output);
    await assert.rejects(fetch(url));
  });

  it('refuses a port that is no number', () => {
    const result = spawnSync(script, ['--port', 'achtzig'], { encoding: 'utf8' });
    assert.equal(result.status, 2);
    assert.match(result.stderr, /--port takes a number/);
  });
});

// The test server stands for a plain static host: what no file answers gets a plain error, no
// folder is listed, and the server goes on answering.
describe('serve.py', () => {
  const requests = [
    ['/', 200],
    ['/img/', 404],
    ['/%00', 400],
    ['/page%00.js', 400],
    ['/nothing.js', 404],
    ['/%2e%2e/%2e%2e/etc/passwd', 404],
  ];
  it('answers odd requests plainly and lists no folder', async () => {
    const server = await StartServer();
    try {
      const origin = new URL(server.url);
      for (const [target, status] of requests) {
        // Sent as written: fetch would tidy up the dots of a path.
        const { statusCode, body } = await RawGet(origin, target);
        assert.equal(statusCode, status, target);
        assert.doesNotMatch(body, /Directory listing|Traceback/, target);
      }
      assert.equal((await fetch(server.url)).status, 200);
    } finally {
      await server.stop();
    }
  });
});

function RawGet(origin, target) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: origin.hostname, port: origin.port, path: target },
      (response) => {
        let body = '';
        response.setEncoding('utf8');
        response.on('data', (chunk) => { body += chunk; });
        response.on('end', () => resolve({ statusCode: response.statusCode, body }));
      });
    request.on('error', reject);
  });
}
