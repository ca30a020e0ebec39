// SPDX-License-Identifier: GPL-3.0-or-later
// The page by keyboard alone, and in the browser's language: the Tab order through each page,
// Enter on a page computes, Space ticks and presses, the arrow keys change pages and pick list
// items; a German browser writes and reads the decimal comma, an English one the point, and a
// typed point is always taken.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { engine, ErrorBoxText, FocusedId, ServedPage, Text } from './harness.js';

const OpenPage = ServedPage();

// The ids the focus visits from the page's start, pressing Tab count times.
async function TabStops(page, count) {
  const stops = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press('Tab');
    stops.push(await FocusedId(page));
  }
  return stops;
}

describe('keyboard', () => {
  it('tabs through each page in reading order, skipping what is greyed', async () => {
    const page = await OpenPage();
    // The tab bar is one stop; after the page's last control the focus leaves the page (to the
    // browser's own controls), or starts over at the first stop where the browser has none to
    // take it (WebKit's MiniBrowser).
    const afterLast = engine === 'webkit' ? 'TabSheet1Tab' : '';
    assert.deepEqual(await TabStops(page, 9), ['TabSheet1Tab', 'CB1', 'CB2', 'CB3', 'CheckBox1',
      'CheckBox3', 'Button1', 'Label22', afterLast]);

    await page.locator('#TabSheet1Tab').focus();
    await page.keyboard.press('ArrowRight');
    assert.equal(await FocusedId(page), 'TabSheet2Tab');
    // Of two radio buttons only the chosen one is a stop; the third ring is greyed.
    assert.deepEqual(await TabStops(page, 6),
      ['RB4', 'Ring1', 'Ring2', 'Ring4', 'Ring5', 'Button2']);

    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await FocusedId(page), 'TabSheet2Tab');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await TabStops(page, 5), ['RB41', 'Edit1', 'ComboBox1', 'CheckBox2', 'Button3']);
  });

  it('computes with Enter, ticks with Space and moves the focus after a refusal', async () => {
    const page = await OpenPage();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.type('12');
    await page.keyboard.press('Tab');
    await page.keyboard.type('2.0');
    await page.keyboard.press('Tab');
    await page.keyboard.type('20');
    await page.keyboard.press('Enter');
    assert.equal(await Text(page, 'Label16'), '560,0 Ohm');

    // Space on CheckBox1 makes the tolerance list usable and reachable.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    assert.equal(await page.locator('#CB4').isDisabled(), false);
    await page.keyboard.press('Tab');
    assert.equal(await FocusedId(page), 'CB4');
    // With no tolerance chosen Enter is refused; OK by Enter puts the focus on CB4.
    await page.keyboard.press('Enter');
    assert.equal(await ErrorBoxText(page), 'Bitte eine brauchbare Toleranz auswählen !');
    assert.equal(await FocusedId(page), 'ErrorBoxOK');
    await page.keyboard.press('Enter');
    assert.equal(await ErrorBoxText(page), null);
    assert.equal(await FocusedId(page), 'CB4');
    // An arrow key picks the first item (0,1 %), Space on the button computes.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await FocusedId(page), 'Button1');
    await page.keyboard.press('Space');
    assert.equal(await ErrorBoxText(page), null);
    assert.equal(await Text(page, 'Label19'), '(559,4 Ohm..560,6 Ohm)');
  });

  it('decodes a colour code picked with the arrow keys', async () => {
    const page = await OpenPage();
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Tab'); // RB4
    for (const steps of [1, 1, 3, 1]) { // Braun, Schwarz, Rot, Braun
      await page.keyboard.press('Tab');
      for (let i = 0; i < steps; ++i) await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Enter');
    assert.equal(await ErrorBoxText(page), null);
    assert.equal(await Text(page, 'Label33'), '1,0 KOhm, 1%');
  });
});

describe('decimal separator of the browser\'s language', () => {
  const cases = [
    { locale: 'de-DE', item: '1,6', typed: '2,0', result: '500,0 Ohm' },
    { locale: 'en-US', item: '1.6', typed: '2.0', result: '500.0 Ohm' },
    { locale: 'de-DE', item: '1,6', typed: '2.0', result: '500,0 Ohm' },
  ];
  for (const { locale, item, typed, result } of cases) {
    it(`${locale}: offers ${item}, reads ${typed}, shows ${result}`, async () => {
      const page = await OpenPage({ locale });
      const items = await page.locator('#CB2Items option').evaluateAll(
        (options) => options.map((option) => option.value));
      assert.equal(items[0], item);
      await page.locator('#CB1').fill('12');
      await page.locator('#CB2').fill(typed);
      await page.locator('#CB3').fill('20');
      await page.locator('#Button1').click();
      assert.equal(await ErrorBoxText(page), null);
      assert.equal(await Text(page, 'Label2'), result);
    });
  }

  it('en-US: a typed comma is refused as the window refuses it', async () => {
    const page = await OpenPage({ locale: 'en-US' });
    await page.locator('#CB1').fill('12');
    await page.locator('#CB2').fill('2,0');
    await page.locator('#CB3').fill('20');
    await page.locator('#Button1').click();
    assert.equal(await ErrorBoxText(page), 'Eingabe für LED-Spannungabfall checken !');
    assert.equal(await page.locator('#ComboBox2 option').first().textContent(), '0.1%');
  });
});
