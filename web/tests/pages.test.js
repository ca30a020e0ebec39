// SPDX-License-Identifier: GPL-3.0-or-later
// The three pages as a person uses them with a mouse and a keyboard: the results read from the
// page by the design's ids, every refusal with its dialog and where the focus goes after it.
// Expected values are worked out by hand (12 V - 2 V over 20 mA is 500 ohms; the next E12
// value 560 ohms gives 10 V / 560 ohms = 17.86 mA and 178.6 mW; 560 is green, blue, brown).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  Cannot, Choose, ChooseTab, ErrorBoxText, FocusedId, ServedPage, SetTicked, Text, Texts, Type,
} from './harness.js';

const OpenPage = ServedPage();

async function Calculator(page, { supply, drop, current, tolerance, fiveRings = false }) {
  await Type(page, 'CB1', supply);
  await Type(page, 'CB2', drop);
  await Type(page, 'CB3', current);
  await SetTicked(page, 'CheckBox1', tolerance !== undefined);
  if (tolerance) await Choose(page, 'CB4', tolerance);
  await SetTicked(page, 'CheckBox3', fiveRings);
  await page.locator('#Button1').click();
}

function Segments(page, ids) {
  return page.evaluate((list) => list.map((id) => document.getElementById(id).dataset.segment),
    ids);
}
const calculatorRings = ['RingImage1', 'RingImage2', 'RingImage3', 'RingImage4', 'RingImage5'];

describe('calculator page', () => {
  it('starts as the window does: zero results, no tolerance, the plain resistor', async (t) => {
    const page = await OpenPage();
    assert.equal(await page.title(), 'Ohmrix @ example.org');
    assert.deepEqual(await Texts(page, ['Label2', 'Label4', 'Label16', 'Label17', 'Label18']),
      { Label2: '0 Ohm', Label4: '0 mW', Label16: '0 Ohm', Label17: '0 mA', Label18: '0 mW' });
    assert.equal(await page.locator('#CB4').isDisabled(), true);
    assert.equal(await page.locator('#Label19').isVisible(), false);
    assert.deepEqual(await Segments(page, ['Image2', ...calculatorRings, 'Image3']),
      ['120', '112', '112', '112', '112', '112', '121']);
    assert.equal(await page.locator('#Image2Rings').textContent(), 'Ringe: keine');
    await t.test('without an uncaught error', { skip: Cannot('page errors') },
      () => assert.deepEqual(page.errors, []));
  });

  it('computes 12 V, 2 V, 20 mA with 10 % tolerance and paints 560 ohms', async () => {
    const page = await OpenPage();
    await Calculator(page, { supply: '12', drop: '2', current: '20', tolerance: '10' });
    assert.equal(await ErrorBoxText(page), null);
    assert.deepEqual(await Texts(page, ['Label2', 'Label4', 'Label16', 'Label17', 'Label18']),
      { Label2: '500,0 Ohm', Label4: '200,0 mW', Label16: '560,0 Ohm', Label17: '17,9 mA',
        Label18: '178,6 mW' });
    // 560 ohms at 10 %: from 560 / 1,1 to 560 x 1,1 ohms, so 16,2 to 19,6 mA.
    assert.equal(await Text(page, 'Label19'), '(509,1 Ohm..616,0 Ohm)');
    assert.equal(await Text(page, 'Label20'), '(16,2 mA..19,6 mA)');
    assert.equal(await page.locator('#Label19').isVisible(), true);
    assert.deepEqual(await Segments(page, calculatorRings), ['105', '106', '112', '101', '111']);
    assert.equal(await page.locator('#Image2Rings').textContent(),
      'Ringe: Grün, Blau, Braun, Silber');
    // 200 mW is close to a quarter watt: blue; 178.6 mW is not.
    assert.equal(await page.locator('#Label4').getAttribute('data-power'), '1');
    assert.equal(await page.locator('#Label18').getAttribute('data-power'), '0');
  });

  it('paints five rings when asked: 560 is green, blue, black, black', async () => {
    const page = await OpenPage();
    await Calculator(page, { supply: '12', drop: '2', current: '20', fiveRings: true });
    assert.deepEqual(await Segments(page, calculatorRings), ['105', '106', '100', '100', '112']);
    assert.equal(await page.locator('#Image2Rings').textContent(),
      'Ringe: Grün, Blau, Schwarz, Schwarz');
  });

  it('judges on the typed decimals: E12 values, the power classes and ties', async () => {
    // (5 - 2,3) / 0,015 is 180 ohms exactly, itself an E12 value; 2 V x 0,1 A is 0,2 W exactly,
    // which is marginal; 6,25 ohms and 12,95 mW are ties, which round away from zero.
    const cases = [
      [{ supply: '5', drop: '2,3', current: '15' },
        ['180,0 Ohm', '40,5 mW', '180,0 Ohm', '15,0 mA', '40,5 mW'], ['0', '0']],
      [{ supply: '3,6', drop: '3', current: '5' },
        ['120,0 Ohm', '3,0 mW', '120,0 Ohm', '5,0 mA', '3,0 mW'], ['0', '0']],
      [{ supply: '3,8', drop: '1,8', current: '100' },
        ['20,0 Ohm', '200,0 mW', '22,0 Ohm', '90,9 mA', '181,8 mW'], ['1', '0']],
      [{ supply: '1,7', drop: '1,6', current: '16' },
        ['6,3 Ohm', '1,6 mW', '6,8 Ohm', '14,7 mA', '1,5 mW'], ['0', '0']],
      [{ supply: '1,6', drop: '-0,99', current: '5' },
        ['518,0 Ohm', '13,0 mW', '560,0 Ohm', '4,6 mA', '12,0 mW'], ['0', '0']],
    ];
    const page = await OpenPage();
    const labels = ['Label2', 'Label4', 'Label16', 'Label17', 'Label18'];
    for (const [input, texts, powers] of cases) {
      await Calculator(page, input);
      assert.equal(await ErrorBoxText(page), null);
      assert.deepEqual(Object.values(await Texts(page, labels)), texts, JSON.stringify(input));
      assert.deepEqual([await page.locator('#Label4').getAttribute('data-power'),
        await page.locator('#Label18').getAttribute('data-power')], powers, JSON.stringify(input));
    }
  });

  it('refuses each unusable input with the window\'s message and focus', async () => {
    const cases = [
      [{ supply: '', drop: '', current: '' }, 'Eingabe für Eingangsspannung checken !', 'CB1'],
      [{ supply: '12 V', drop: '2', current: '20' }, 'Eingabe für Eingangsspannung checken !', 'CB1'],
      [{ supply: '12', drop: '2,0,0', current: '20' }, 'Eingabe für LED-Spannungabfall checken !', 'CB2'],
      [{ supply: '12', drop: '2', current: 'viel' }, 'Eingabe für LED-Strom checken !', 'CB3'],
      [{ supply: '3', drop: '3', current: '20' }, 'Spannungswerte passen nicht zusammen !', 'Button1'],
      [{ supply: '12', drop: '2', current: '0' }, 'Strom durch LED ist unsinnig !', 'CB3'],
      [{ supply: '12', drop: '2', current: '', tolerance: '' },
        'Bitte eine brauchbare Toleranz auswählen !', 'CB4'],
      [{ supply: '1E400', drop: '0', current: '20' }, 'Rechenfehler: Gleitkommaüberlauf', 'Button1'],
    ];
    const page = await OpenPage();
    for (const [input, message, focus] of cases) {
      await page.evaluate(() => { document.getElementById('CB4').selectedIndex = -1; });
      await Calculator(page, input);
      assert.equal(await ErrorBoxText(page), message, JSON.stringify(input));
      assert.equal(await page.locator('#ErrorBoxTitle').textContent(), 'Fehler');
      assert.equal(await page.locator('#ErrorBox').evaluate((box) => box.matches(':modal')), true);
      await page.getByRole('button', { name: 'OK' }).click();
      assert.equal(await ErrorBoxText(page), null);
      assert.equal(await FocusedId(page), focus, message);
    }
    // A refusal changed nothing.
    assert.equal(await Text(page, 'Label2'), '0 Ohm');
  });

  it('keeps the first stages shown when the E12 rounding overflows', async () => {
    const page = await OpenPage();
    await Calculator(page, { supply: '1000', drop: '0', current: '0,001' });
    assert.equal(await ErrorBoxText(page), 'Rechenfehler: Ganzzahlüberlauf');
    assert.equal(await Text(page, 'Label2'), '1,0 GOhm');
    assert.equal(await Text(page, 'Label16'), '0 Ohm');
    await page.keyboard.press('Escape');
    // The page goes on working.
    await Calculator(page, { supply: '12', drop: '2', current: '20' });
    assert.equal(await Text(page, 'Label16'), '560,0 Ohm');
  });

  it('opens the web address in a new tab without a handle on this one',
    { skip: Cannot('answer requests') }, async () => {
      const page = await OpenPage();
      const link = page.locator('#Label22');
      assert.equal(await link.textContent(), '(c) Ohmrix-Team - www.example.org');
      assert.equal(await link.getAttribute('href'), 'https://www.example.org/ohmrix/');
      assert.equal(await link.getAttribute('target'), '_blank');
      await page.context().route('https://www.example.org/**',
        (route) => route.fulfill({ body: '<title>x</title>', contentType: 'text/html' }));
      const [popup] = await Promise.all([page.waitForEvent('popup'), link.click()]);
      await popup.waitForURL('https://www.example.org/ohmrix/');
      assert.equal(await popup.evaluate(() => window.opener), null);
    });
});

describe('decoder page', () => {
  async function Decode(page, rings, colours) {
    await ChooseTab(page, 'Farbcode -> Widerstand');
    await page.locator(rings === 5 ? '#RB5' : '#RB4').check();
    for (const [index, colour] of colours.entries()) {
      if (colour) await Choose(page, `Ring${index + 1}`, colour);
    }
    await page.locator('#Button2').click();
  }

  it('reads yellow, violet, red, gold as 4,7 KOhm, 5%', async () => {
    const page = await OpenPage();
    await Decode(page, 4, ['Gelb', 'Violett', '', 'Rot', 'Gold']);
    assert.deepEqual(await Texts(page, ['Label28', 'Label29', 'Label31', 'Label33']),
      { Label28: 'Ring 1= 4', Label29: 'Ring 2= 7', Label31: 'Ring 4= x100',
        Label33: '4,7 KOhm, 5%' });
    assert.deepEqual(await Segments(page, ['Image5', 'Image6', 'Image7', 'Image8', 'Image9']),
      ['104', '107', '112', '102', '110']);
    assert.equal(await page.locator('#Image4Rings').textContent(), 'Ringe: Gelb, Violett, Rot, Gold');
  });

  it('enables the third ring with five rings and reads all three digits', async () => {
    const page = await OpenPage();
    await ChooseTab(page, 'Farbcode -> Widerstand');
    assert.equal(await page.locator('#Ring3').isDisabled(), true);
    await Decode(page, 5, ['Braun', 'Schwarz', 'Schwarz', 'Braun', 'Braun']);
    assert.equal(await page.locator('#Ring3').isDisabled(), false);
    assert.equal(await Text(page, 'Label30'), 'Ring 3= 0');
    assert.equal(await Text(page, 'Label33'), '1,0 KOhm, 1%');
    await page.locator('#RB4').check();
    assert.equal(await page.locator('#Ring3').isDisabled(), true);
  });

  it('refuses an incomplete code and leaves the focus where it was', async () => {
    const page = await OpenPage();
    await Decode(page, 4, ['Gelb', '', '', '', '']);
    assert.equal(await ErrorBoxText(page), 'Bitte nen gültigen Farbcode einstellen !');
    await page.keyboard.press('Enter');
    assert.equal(await ErrorBoxText(page), null);
    assert.equal(await FocusedId(page), 'Button2');
  });
});

describe('encoder page', () => {
  async function Encode(page, { value, prefix, rings = 4, tolerance }) {
    await ChooseTab(page, 'Widerstand -> Farbcode');
    await page.locator(rings === 5 ? '#RB51' : '#RB41').check();
    await Type(page, 'Edit1', value);
    if (prefix) await Choose(page, 'ComboBox1', prefix);
    await SetTicked(page, 'CheckBox2', tolerance !== undefined);
    if (tolerance) await Choose(page, 'ComboBox2', tolerance);
    await page.locator('#Button3').click();
  }

  it('gives yellow, violet, red, gold for 4,7 K at 5%', async () => {
    const page = await OpenPage();
    await Encode(page, { value: '4,7', prefix: 'K', tolerance: '5%' });
    assert.deepEqual(await Texts(page, ['Label36', 'Label37', 'Label38', 'Label39', 'Label40']),
      { Label36: '1. Ring = Gelb', Label37: '2. Ring = Violett', Label38: '3. Ring =',
        Label39: '4. Ring = Rot', Label40: '5. Ring = Gold' });
    assert.deepEqual(await Segments(page, ['Image12', 'Image13', 'Image14', 'Image15', 'Image16']),
      ['104', '107', '112', '102', '110']);
  });

  it('gives five rings for 4.7 M at 1%', async () => {
    const page = await OpenPage();
    await Encode(page, { value: '4.7', prefix: 'M', rings: 5, tolerance: '1%' });
    assert.deepEqual(await Texts(page, ['Label36', 'Label37', 'Label38', 'Label39', 'Label40']),
      { Label36: '1. Ring = Gelb', Label37: '2. Ring = Violett', Label38: '3. Ring = Schwarz',
        Label39: '4. Ring = Gelb', Label40: '5. Ring = Braun' });
  });

  it('refuses what it cannot show and puts the focus into the value', async () => {
    const cases = [
      [{ value: '' }, 'Widerstandswert sieht ungültig aus !'],
      [{ value: '4,7x', prefix: '(nix)' }, 'Widerstandswert sieht ungültig aus !'],
      [{ value: '0', prefix: '(nix)' }, 'Widerstandswert nicht darstellbar !'],
      [{ value: '1000', prefix: 'G' }, 'Widerstandswert nicht darstellbar !'],
    ];
    const page = await OpenPage();
    for (const [input, message] of cases) {
      await Encode(page, input);
      assert.equal(await ErrorBoxText(page), message, JSON.stringify(input));
      await page.locator('#ErrorBoxOK').click();
      assert.equal(await FocusedId(page), 'Edit1');
    }
  });

  it('greys the tolerance list until the box is ticked', async () => {
    const page = await OpenPage();
    await ChooseTab(page, 'Widerstand -> Farbcode');
    assert.equal(await page.locator('#ComboBox2').isDisabled(), true);
    await SetTicked(page, 'CheckBox2', true);
    assert.equal(await page.locator('#ComboBox2').isDisabled(), false);
  });
});
