// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core finds no violation of WCAG 2.1 A or AA on any of the three pages, light or dark, on
// a wide screen or a phone, with results shown, and with the error box open; and each picture
// is described by its rings, as the window describes it to screen readers.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { ChooseTab, ServedPage } from './harness.js';

// axe-core is evaluated by the test's own channel to the browser: as a script written into the
// page it would be blocked by the page's content security policy, as it should be.
const axeSource = fs.readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const OpenPage = ServedPage();

async function Violations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.evaluate(axeSource);
  }
  const results = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  return results.violations.map((violation) =>
    `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

const kTabs = ['Ohmrix', 'Farbcode -> Widerstand', 'Widerstand -> Farbcode'];

describe('accessibility', () => {
  const variants = [
    { name: 'light, wide' },
    { name: 'dark, phone', colorScheme: 'dark', viewport: { width: 360, height: 640 },
      isMobile: true },
  ];
  for (const variant of variants) {
    it(`${variant.name}: no WCAG 2.1 A or AA violation on any page`, async () => {
      const page = await OpenPage(variant);
      // Results in every colour first: red and blue powers, ranges shown.
      await page.locator('#CB1').fill('24');
      await page.locator('#CB2').fill('3,6');
      await page.locator('#CB3').fill('20');
      await page.locator('#CheckBox1').check();
      await page.locator('#CB4').selectOption({ label: '20' });
      await page.locator('#Button1').click();
      for (const tab of kTabs) {
        await ChooseTab(page, tab);
        assert.deepEqual(await Violations(page), [], tab);
      }
      // And with the error box open.
      await ChooseTab(page, 'Widerstand -> Farbcode');
      await page.locator('#Button3').click();
      assert.equal(await page.locator('#ErrorBox').isVisible(), true);
      assert.deepEqual(await Violations(page), [], 'error box');
    });
  }

  it('names each picture and describes it by its rings', async () => {
    const page = await OpenPage();
    const description = (id) => page.locator('#' + id).evaluate((image) =>
      document.getElementById(image.getAttribute('aria-describedby')).textContent);
    await page.locator('#CB1').fill('12');
    await page.locator('#CB2').fill('2');
    await page.locator('#CB3').fill('20');
    await page.locator('#Button1').click();
    const image = page.getByRole('img', { name: 'Bild des empfohlenen Widerstands' });
    assert.equal(await image.getAttribute('id'), 'Image2');
    assert.equal(await description('Image2'), 'Ringe: Grün, Blau, Braun');
    await ChooseTab(page, 'Farbcode -> Widerstand');
    assert.equal(await description('Image4'), 'Ringe: keine');
  });
});
