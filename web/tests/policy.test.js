// SPDX-License-Identifier: GPL-3.0-or-later
// The page's content security policy: strict, as a meta element that every host and a page
// opened from its folder get, and the page works within it. Every test's Open (harness.js)
// also fails on any breach while the page starts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import {
  AssertNoPolicyViolation, Choose, ChooseTab, ErrorBoxText, ServedPage, Text, Type, site,
} from './harness.js';

const OpenPage = ServedPage();

// The directives and their sources, as the policy names them.
function Policy(html) {
  const found = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html);
  assert.ok(found, 'the page carries no policy');
  return new Map(found[1].split(';').map((part) => part.trim().split(/\s+/))
    .map(([name, ...sources]) => [name, sources.join(' ')]));
}

describe('content security policy', () => {
  it('allows the page\'s own files and the compiling of its WebAssembly, nothing else', () => {
    const policy = Policy(fs.readFileSync(path.join(site, 'index.html'), 'utf8'));
    assert.deepEqual(Object.fromEntries(policy), {
      'default-src': "'self'",
      'script-src': "'self' 'wasm-unsafe-eval'",
      'object-src': "'none'",
      'base-uri': "'none'",
      'form-action': "'none'",
    });
  });

  it('lets all three pages compute and refuse without a breach', async () => {
    const page = await OpenPage();
    await Type(page, 'CB1', '12');
    await Type(page, 'CB2', '2');
    await Type(page, 'CB3', '20');
    await page.locator('#Button1').click();
    assert.equal(await Text(page, 'Label2'), '500,0 Ohm');
    await ChooseTab(page, 'Farbcode -> Widerstand');
    await page.locator('#Button2').click();
    assert.match(await ErrorBoxText(page), /.+/);
    await page.locator('#ErrorBoxOK').click();
    await ChooseTab(page, 'Widerstand -> Farbcode');
    await Type(page, 'Edit1', '4,7');
    await Choose(page, 'ComboBox1', 'K');
    await page.locator('#Button3').click();
    assert.equal(await Text(page, 'Label36'), '1. Ring = Gelb');
    await AssertNoPolicyViolation(page);
  });

  it('blocks a script written into the page, and the breach is seen', async () => {
    const page = await OpenPage();
    const ran = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'self.injected = true;';
      document.head.append(script);
      return self.injected === true;
    });
    assert.equal(ran, false);
    await assert.rejects(AssertNoPolicyViolation(page), /script-src/);
  });
});
