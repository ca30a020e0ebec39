// SPDX-License-Identifier: GPL-3.0-or-later
// The page for every visitor: a screen reader hears what a click computed and a power's class
// in words, once; who does not tell the colours apart reads a coloured power's class and a
// picture's rings in words (a tooltip in the window's layout, beside the power and under the
// picture in the one-column one); a touch screen gets the flowing layout at any width (a phone held sideways, a
// tablet) with text fields large enough that iOS does not zoom in; phone keyboards are told
// what Enter does and leave the numbers alone; an installed page has an icon without
// transparent parts and a German description.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Cannot, Choose, ChooseTab, Open, ServedSite, SetTicked, Type } from './harness.js';

const served = ServedSite();
const OpenPage = (options) => Open(served.browser, served.server.url, options);

// What the screen reader hears of the page's status line once the click's results are in.
async function Heard(page, pageId) {
  const region = page.locator(`#${pageId}Said`);
  await page.waitForFunction((id) => document.getElementById(id).textContent !== '',
    `${pageId}Said`);
  return (await region.ariaSnapshot()).replace(/^- status:\s*/, '').replace(/^"|"$/g, '');
}

async function Calculate(page, supply, drop, current) {
  await Type(page, 'CB1', supply);
  await Type(page, 'CB2', drop);
  await Type(page, 'CB3', current);
  await page.locator('#Button1').click();
}

describe('a screen reader', () => {
  const clicks = [
    ['the calculator, a marginal power', 'TabSheet1', async (page) => {
      await Calculate(page, '12', '2,0', '20');
    }, ['Berechneter Widerstand: 500,0 Ohm.',
      'Berechnete Leistung des Widerstands: 200,0 mW, knapp unter der Grenze von 0,25 W.',
      'Empfohlener Widerstand: 560,0 Ohm.',
      'Leistung des empfohlenen Widerstands: 178,6 mW.']],
    ['the calculator, an overload', 'TabSheet1', async (page) => {
      await Calculate(page, '12', '2', '30');
    }, ['Berechnete Leistung des Widerstands: 300,0 mW, an oder über der Grenze von 0,25 W.']],
    ['the decoder', 'TabSheet2', async (page) => {
      await ChooseTab(page, 'Farbcode -> Widerstand');
      for (const [ring, colour] of [['Ring1', 'Gelb'], ['Ring2', 'Violett'], ['Ring4', 'Rot'],
        ['Ring5', 'Gold']]) await Choose(page, ring, colour);
      await page.locator('#Button2').click();
    }, ['1. Ziffer: Ring 1= 4.', 'Multiplikator: Ring 4= x100.',
      'Widerstandswert und Toleranz: 4,7 KOhm, 5%.']],
    ['the encoder', 'TabSheet3', async (page) => {
      await ChooseTab(page, 'Widerstand -> Farbcode');
      await Type(page, 'Edit1', '4,7');
      await Choose(page, 'ComboBox1', 'K');
      await SetTicked(page, 'CheckBox2', true);
      await Choose(page, 'ComboBox2', '5%');
      await page.locator('#Button3').click();
    }, ['Farbe der 1. Ziffer: 1. Ring = Gelb.', 'Farbe der Toleranz: 5. Ring = Gold.']],
  ];
  for (const [what, pageId, click, expected] of clicks) {
    it(`hears the results of ${what} after the click`, async () => {
      const page = await OpenPage();
      await click(page);
      const heard = await Heard(page, pageId);
      for (const sentence of expected) assert.ok(heard.includes(sentence), heard);
      await page.context().close();
    });
  }

  it('hears a power\'s class beside the power, not in its colour alone', async () => {
    const page = await OpenPage();
    await Calculate(page, '12', '2', '30');
    const results = await page.locator('#GroupBox1').ariaSnapshot();
    assert.match(results, /300,0 mW[\s\S]*\(an oder über der Grenze von 0,25 W\)/);
    // A normal power later takes the words back.
    await Calculate(page, '12', '2', '10');
    assert.ok(!(await page.locator('#GroupBox1').ariaSnapshot()).includes('Grenze'));
    await page.context().close();
  });

  it('hears the same result again after a second click, and nothing new after a refusal',
    async () => {
      const page = await OpenPage();
      await Calculate(page, '12', '2,0', '20');
      await Heard(page, 'TabSheet1');
      const first = await page.locator('#TabSheet1Said').textContent();
      // What the status line says from here on, each change in turn: the page empties it after
      // the click and fills it a moment later, which a read at one moment may miss.
      await page.evaluate(() => {
        const region = document.getElementById('TabSheet1Said');
        self.said = [];
        new MutationObserver(() => self.said.push(region.textContent))
          .observe(region, { childList: true, characterData: true, subtree: true });
      });
      await page.locator('#Button1').click();
      await page.waitForFunction(() => self.said.length >= 2);
      assert.deepEqual(await page.evaluate(() => self.said), ['', first]);
      await Type(page, 'CB1', 'x');
      await page.locator('#Button1').click();
      await page.keyboard.press('Enter');
      // A result would be said within a tenth of a second; nothing is, in three tenths.
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
      assert.deepEqual(await page.evaluate(() => self.said), ['', first]);
      await page.context().close();
    });
});

describe('a visitor who does not tell the colours apart', () => {
  const kMarginal = 'knapp unter der Grenze von 0,25 W';
  const kRings = 'Ringe: Grün, Blau, Braun';

  // What the page shows of the words: the tooltip at the middle of each element (the title the
  // browser shows when the mouse rests there), and each element's box and colours.
  async function Shown(page) {
    return page.evaluate(() => {
      const byId = (id) => document.getElementById(id);
      const tooltip = (id) => {
        const box = byId(id).getBoundingClientRect();
        const under = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        const titled = under && under.closest('[title]');
        return titled ? titled.title : '';
      };
      const look = (id) => {
        const element = byId(id);
        const box = element.getBoundingClientRect();
        return { text: element.textContent, width: box.width, top: box.top, left: box.left,
          bottom: box.bottom, colour: getComputedStyle(element).color };
      };
      return {
        tooltips: Object.fromEntries(['Label4', 'Label18', 'Image2', 'RingImage3', 'Image3']
          .map((id) => [id, tooltip(id)])),
        words: look('Label4Load'), power: look('Label4'), rings: look('Image2Rings'),
        picture: look('Image2'), text: getComputedStyle(byId('Label2')).color,
      };
    });
  }

  it('reads a coloured power\'s class and the rings as tooltips in the window\'s layout',
    async () => {
      const page = await OpenPage();
      await Calculate(page, '12', '2,0', '20');
      const shown = await Shown(page);
      // 200,0 mW is marginal, 178,6 mW normal: a tooltip for the one, none for the other.
      assert.deepEqual(shown.tooltips,
        { Label4: kMarginal, Label18: '', Image2: kRings, RingImage3: kRings, Image3: kRings });
      // Beside the power and under the picture the words are hidden but for screen readers.
      assert.ok(shown.words.width <= 1 && shown.rings.width <= 1, JSON.stringify(shown));
      // A normal power later takes the tooltip back.
      await Calculate(page, '12', '2,0', '10');
      assert.equal((await Shown(page)).tooltips.Label4, '');
      await page.context().close();
    });

  it('reads them beside the power and under the picture on a phone, in the text\'s colour',
    async () => {
      const page = await OpenPage({ viewport: { width: 360, height: 640 }, isMobile: true });
      await Calculate(page, '12', '2,0', '20');
      const shown = await Shown(page);
      assert.equal(shown.words.text, `(${kMarginal})`);
      assert.equal(shown.rings.text, kRings);
      assert.ok(shown.words.width > 100 && shown.rings.width > 100, JSON.stringify(shown));
      // The words follow the power (beside it, or on the next line where it does not fit)
      // and stand under the picture, both in the page's normal text colour.
      assert.ok(shown.words.top >= shown.power.top - 1 && shown.words.top < shown.power.bottom + 30,
        JSON.stringify(shown));
      assert.ok(shown.rings.top >= shown.picture.bottom - 1, JSON.stringify(shown));
      assert.equal(shown.words.colour, shown.text);
      assert.equal(shown.rings.colour, shown.text);
      await page.context().close();
    });

  for (const [what, options] of [['in the window\'s layout', {}],
    ['on a phone', { viewport: { width: 360, height: 640 }, isMobile: true }]]) {
    it(`leaves a screen reader hearing the class and the rings once, ${what}`, async () => {
      const page = await OpenPage(options);
      await Calculate(page, '12', '2,0', '20');
      // The status line says what a click computed once, as it arrives, a moment after the
      // click; apart from that announcement the page says each text once.
      await page.waitForFunction(
        () => document.querySelector('#TabSheet1 [role="status"]').textContent !== '');
      const snapshot = await page.locator('#TabSheet1').ariaSnapshot();
      const lines = snapshot.split('\n');
      const said = lines.filter((line) => line.trimStart().startsWith('- status:'));
      assert.equal(said.length, 1, snapshot);
      assert.equal(said[0].split(kMarginal).length - 1, 1, snapshot);
      const heard = lines.filter((line) => !line.trimStart().startsWith('- status:')).join('\n');
      const times = (words) => heard.split(words).length - 1;
      assert.equal(times(kMarginal), 1, heard);
      assert.equal(times(kRings), 1, heard);
      // The tooltips' titles are on tips hidden from screen readers, so that no element is
      // described by them as well.
      const titled = await page.evaluate(() => Array.from(document.querySelectorAll('[title]'),
        (element) => `${element.id} ${element.closest('[aria-hidden="true"]') !== null}`));
      assert.ok(titled.length >= 4, titled.join(', '));
      assert.deepEqual(titled.filter((entry) => entry.endsWith('false')), []);
      await page.context().close();
    });
  }
});

describe('a touch screen', () => {
  // The layout by the screen's size and its pointer: the window's (11 px text, every control
  // where the design puts it) or the flowing one (16 px text, 44 x 44 targets).
  const screens = [
    ['a desktop', { width: 1024, height: 768 }, false, 'window'],
    ['a phone held upright', { width: 360, height: 640 }, true, 'flowing'],
    ['a phone held sideways', { width: 844, height: 390 }, true, 'flowing'],
    ['a tablet', { width: 1024, height: 768 }, true, 'flowing'],
  ];
  for (const [what, viewport, touch, layout] of screens) {
    // Narrower than the window, the width alone decides; wider, only a touch screen does.
    const skip = touch && viewport.width > 648 ? Cannot('touch') : undefined;
    it(`gives ${what} at ${viewport.width} x ${viewport.height} the ${layout} layout`, { skip },
      async () => {
        const page = await OpenPage({ viewport, isMobile: touch });
        const found = await page.evaluate(() => {
          const boxes = Array.from(document.querySelectorAll(
            '#TabSheet1 .field, #TabSheet1 .button, #TabSheet1 .choice input, [role="tab"]'))
            .map((element) => ({ id: element.id, box: element.getBoundingClientRect() }));
          return {
            placed: getComputedStyle(document.getElementById('CB1')).position,
            fieldText: parseFloat(getComputedStyle(document.getElementById('CB1')).fontSize),
            small: boxes.filter(({ box }) => box.width < 44 || box.height < 44)
              .map(({ id }) => id),
            past: boxes.filter(({ box }) => box.right > document.documentElement.clientWidth)
              .map(({ id }) => id),
          };
        });
        assert.deepEqual(found.past, []);
        if (layout === 'window') {
          assert.equal(found.placed, 'absolute');
          assert.equal(found.fieldText, 11);
        } else {
          assert.equal(found.placed, 'static');
          assert.ok(found.fieldText >= 16, `text fields at ${found.fieldText} px`);
          assert.deepEqual(found.small, []);
        }
        await page.context().close();
      });
  }

  it('tells a phone keyboard what Enter does and keeps it from changing the numbers',
    async () => {
      const page = await OpenPage();
      const fields = await page.evaluate(() => Array.from(
        document.querySelectorAll('input[type="text"]'), (field) => [field.id,
          ['inputmode', 'enterkeyhint', 'autocapitalize', 'autocorrect', 'spellcheck']
            .map((name) => field.getAttribute(name)).join(' ')]));
      assert.equal(fields.length, 4);
      for (const [id, attributes] of fields) {
        assert.equal(attributes, 'decimal go off off false', id);
      }
      await page.context().close();
    });
});

describe('an installed page', () => {
  it('has an id, a German description and icons a home screen can cut or show whole',
    async () => {
      const page = await OpenPage();
      const found = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href))
          .json();
        return {
          manifest,
          description: document.querySelector('meta[name="description"]').content,
          touchIcon: document.querySelector('link[rel="apple-touch-icon"]').href,
        };
      });
      const { manifest } = found;
      assert.equal(manifest.id, './');
      assert.equal(manifest.lang, 'de');
      assert.equal(manifest.description, found.description);
      assert.match(manifest.description, /Vorwiderstand/);
      // The page's theme colours follow the light or dark scheme; the manifest names none.
      assert.equal(manifest.theme_color, undefined);
      const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable');
      assert.deepEqual(maskable.map((icon) => icon.sizes), ['192x192', '512x512']);
      // Drawn on a canvas, every pixel of these icons is opaque.
      const sources = [...maskable.map((icon) => icon.src), found.touchIcon];
      const seeThrough = await page.evaluate(async (sources) => {
        const counts = {};
        for (const source of sources) {
          const image = new Image();
          image.src = source;
          await image.decode();
          const canvas = document.createElement('canvas');
          canvas.width = image.naturalWidth;
          canvas.height = image.naturalHeight;
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
          counts[source] = 0;
          for (let i = 3; i < data.length; i += 4) if (data[i] !== 255) ++counts[source];
        }
        return counts;
      }, sources);
      assert.equal(Object.keys(seeThrough).length, 3);
      for (const [source, count] of Object.entries(seeThrough)) {
        assert.equal(count, 0, `${source}: ${count} pixels not opaque`);
      }
      await page.context().close();
    });
});
