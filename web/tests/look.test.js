// SPDX-License-Identifier: GPL-3.0-or-later
// How the page looks: the ring colours read from screenshots of the pictures at 1, 2 and 3
// device pixels to the pixel; at 1280 x 800 every control where the window's design puts it;
// at 1280 x 800 and 360 x 640 no two controls overlapping and none past the screen, with
// default text and with text spaced wider, on a phone every control at least 44 x 44; the
// coloured powers readable (4.5:1) light and dark.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  ChooseTab, Contrast, DecodePng, DesignWidgets, PicturesShown, ServedPage,
} from './harness.js';

const OpenPage = ServedPage();

async function Compute(page, supply, drop, current, tolerance) {
  await page.locator('#CB1').fill(supply);
  await page.locator('#CB2').fill(drop);
  await page.locator('#CB3').fill(current);
  if (tolerance) {
    await page.locator('#CheckBox1').check();
    await page.locator('#CB4').selectOption({ label: tolerance });
  }
  await page.locator('#Button1').click();
}

// The colours of the window's bitmap generator at a band's middle, where it is painted plain.
const kBand = {
  Braun: [104, 57, 23], Gruen: [24, 159, 49], Blau: [36, 73, 118], Silber: [107, 99, 97],
  Gelb: [217, 210, 54], Violett: [156, 60, 183], Rot: [215, 36, 36], Gold: [193, 175, 101],
};
const kBody = [166, 116, 80];

describe('pictures', () => {
  for (const scale of [1, 2, 3]) {
    it(`shows the exact ring colours at ${scale}x`, async () => {
      const page = await OpenPage({ scale });
      await Compute(page, '12', '2', '20', '10');
      await PicturesShown(page);
      const expected = [kBand.Gruen, kBand.Blau, kBody, kBand.Braun, kBand.Silber];
      for (const [index, colour] of expected.entries()) {
        const image = page.locator(`#RingImage${index + 1}`);
        // The segment drawn for this pixel ratio, not an enlarged one: its file was fetched
        // at this scale only.
        const sources = await image.evaluate((img) => performance.getEntriesByType('resource')
          .map((entry) => entry.name).filter((name) => name.includes(`/img/${img.dataset.segment}`)));
        assert.ok(sources.length > 0, `ring ${index + 1}: no segment fetched`);
        for (const source of sources) {
          assert.match(source, scale === 1 ? /\/\d+\.png$/ : new RegExp(`@${scale}x\\.png$`));
        }
        const png = DecodePng(await image.screenshot());
        assert.equal(png.width, 21 * scale);
        assert.equal(png.height, 112 * scale);
        // The band's middle: column 6, row 50 of the 1x segment.
        assert.deepEqual(png.at(6 * scale + (scale >> 1), 50 * scale + (scale >> 1)), colour,
          `ring ${index + 1}`);
      }
      // The decoder's and encoder's pictures come from the same segments.
      await ChooseTab(page, 'Widerstand -> Farbcode');
      await page.locator('#Edit1').fill('4,7');
      await page.locator('#ComboBox1').selectOption({ label: 'K' });
      await page.locator('#CheckBox2').check();
      await page.locator('#ComboBox2').selectOption({ label: '5%' });
      await page.locator('#Button3').click();
      await PicturesShown(page);
      const encoder = [kBand.Gelb, kBand.Violett, kBody, kBand.Rot, kBand.Gold];
      for (const [index, colour] of encoder.entries()) {
        const png = DecodePng(await page.locator(`#Image${12 + index}`).screenshot());
        assert.deepEqual(png.at(6 * scale + (scale >> 1), 50 * scale + (scale >> 1)), colour);
      }
    });
  }
});

// The boxes of the controls a person sees on the page shown: every caption, field, choice,
// button, line and picture image, and the tabs.
function VisibleControls(page) {
  return page.evaluate(() => {
    const controls = document.querySelectorAll('[role="tab"], .page:not([hidden]) :is(.label, '
      + '.field, .choice, .button, .bevel, .picture img)');
    return Array.from(controls).map((element) => {
      const box = element.getBoundingClientRect();
      return { id: element.id || element.textContent, left: box.left, top: box.top,
        right: box.right, bottom: box.bottom };
    }).filter((box) => box.right > box.left && box.bottom > box.top);
  });
}

function Overlaps(boxes) {
  const found = [];
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = i + 1; j < boxes.length; ++j) {
      const a = boxes[i];
      const b = boxes[j];
      if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
          b.top < a.bottom - 0.5) found.push(`${a.id} / ${b.id}`);
    }
  }
  return found;
}

const kTabs = ['Ohmrix', 'Farbcode -> Widerstand', 'Widerstand -> Farbcode'];
const kSizes = [
  { name: '1280 x 800', viewport: { width: 1280, height: 800 } },
  { name: '360 x 640', viewport: { width: 360, height: 640 }, isMobile: true },
];

describe('layout', () => {
  for (const size of kSizes) {
    it(`${size.name}: no two controls overlap and none reaches past the screen`, async () => {
      const page = await OpenPage(size);
      // Everything the calculator page can show: the ranges too.
      await Compute(page, '24', '3,6', '20', '20');
      for (const tab of kTabs) {
        await ChooseTab(page, tab);
        const boxes = await VisibleControls(page);
        assert.ok(boxes.length > 10, tab);
        assert.deepEqual(Overlaps(boxes), [], tab);
        const past = boxes.filter((box) => box.left < 0 || box.right > size.viewport.width + 0.5);
        assert.deepEqual(past.map((box) => box.id), [], tab);
        const width = await page.evaluate(() => document.scrollingElement.scrollWidth);
        assert.ok(width <= size.viewport.width, `${tab}: the page scrolls sideways (${width})`);
      }
    });
  }

  // Text spaced as a visitor's own style may space it (WCAG's text spacing): the window's
  // layout gives way to the one column where the text no longer fits, nothing overlaps, is
  // cut or reaches past the screen, and without the style the window's layout comes back.
  const kSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
  const Layout = (page) => page.evaluate(
    () => getComputedStyle(document.getElementById('TabSheet1')).position);
  for (const size of kSizes) {
    it(`${size.name}: text spaced wider overlaps nothing and is cut nowhere`, async () => {
      const page = await OpenPage(size);
      const usual = await Layout(page);
      await Compute(page, '24', '3,6', '20', '20');
      await page.evaluate((css) => {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(css);
        document.adoptedStyleSheets = [sheet];
      }, kSpacing);
      await page.waitForFunction(
        () => getComputedStyle(document.getElementById('TabSheet1')).position === 'static');
      for (const tab of kTabs) {
        await ChooseTab(page, tab);
        const boxes = await VisibleControls(page);
        assert.deepEqual(Overlaps(boxes), [], tab);
        const past = boxes.filter((box) => box.left < 0 || box.right > size.viewport.width + 0.5);
        assert.deepEqual(past.map((box) => box.id), [], tab);
        const cut = await page.evaluate(() => Array.from(document.querySelectorAll(
          '[role="tab"], .page:not([hidden]) :is(.button, .box > .title, .choice label, .label)'))
          .filter((text) => text.scrollWidth > text.clientWidth + 1 ||
            text.scrollHeight > text.clientHeight + 1)
          .map((text) => text.id || text.textContent));
        assert.deepEqual(cut, [], tab);
      }
      await page.evaluate(() => { document.adoptedStyleSheets = []; });
      await page.waitForFunction((usual) =>
        getComputedStyle(document.getElementById('TabSheet1')).position === usual, usual);
    });
  }

  it('360 x 640: every control is at least 44 x 44 to touch', async () => {
    const page = await OpenPage(kSizes[1]);
    await page.locator('#CheckBox1').check();
    for (const tab of kTabs) {
      await ChooseTab(page, tab);
      const small = await page.evaluate(() => Array.from(document.querySelectorAll(
        '[role="tab"], .page:not([hidden]) :is(input, select, button, a[href])'))
        .map((control) => ({ id: control.id, box: control.getBoundingClientRect() }))
        .filter(({ box }) => box.width > 0 && (box.width < 44 || box.height < 44))
        .map(({ id, box }) => `${id} ${box.width} x ${box.height}`));
      assert.deepEqual(small, [], tab);
    }
    await ChooseTab(page, 'Ohmrix');
    await page.locator('#Button1').click();
    const ok = await page.locator('#ErrorBoxOK').boundingBox();
    assert.ok(ok.width >= 44 && ok.height >= 44);
  });

  it('1280 x 800: every control where the window\'s design puts it', async () => {
    const design = DesignWidgets();
    const page = await OpenPage();
    await page.locator('#CheckBox1').check();
    const misplaced = [];
    for (const [index, tab] of kTabs.entries()) {
      await ChooseTab(page, tab);
      const origin = await page.evaluate((id) => {
        const sheet = document.getElementById(id);
        const box = sheet.getBoundingClientRect();
        const style = getComputedStyle(sheet);
        return { x: box.left + parseFloat(style.borderLeftWidth),
          y: box.top + parseFloat(style.borderTopWidth) };
      }, `TabSheet${index + 1}`);
      for (const widget of design.values()) {
        // Widgets of this page that the page shows, in page coordinates.
        let sheet = widget.parent;
        let x = widget.geometry?.x;
        let y = widget.geometry?.y;
        while (sheet && sheet.cls !== 'QWidget') {
          x += sheet.geometry?.x ?? 0;
          y += sheet.geometry?.y ?? 0;
          sheet = sheet.parent;
        }
        if (!widget.geometry || !sheet || sheet.name !== `TabSheet${index + 1}`) continue;
        // The pictures close up their images, as the window does: only the left end keeps
        // the design's place.
        if (/^(Ring)?Image\d+$/.test(widget.name) && !/^Image(2|4|11)$/.test(widget.name)) continue;
        const choice = widget.cls === 'QCheckBox' || widget.cls === 'QRadioButton';
        const id = choice ? `${widget.name}Box` : widget.name;
        const box = await page.locator('#' + id).boundingBox();
        if (!box) {
          if (!['Label1', 'Label3', 'Label44', 'Label19', 'Label20', 'Label21'].includes(id)) {
            misplaced.push(`${id} missing`);
          }
          continue;
        }
        const where = [box.x - origin.x, box.y - origin.y];
        if (Math.abs(where[0] - x) > 0.5 || Math.abs(where[1] - y) > 0.5) {
          misplaced.push(`${id} at ${where} instead of ${x},${y}`);
        }
        // Text labels and choices take their content's size, as in the window; the rest keep
        // the design's.
        const sized = (widget.cls !== 'QLabel' && !choice) ||
          /^Label33$|^(Ring)?Image\d+$/.test(widget.name);
        if (sized && (Math.abs(box.width - widget.geometry.width) > 0.5 ||
            Math.abs(box.height - widget.geometry.height) > 0.5)) {
          misplaced.push(`${id} is ${box.width} x ${box.height}`);
        }
      }
    }
    assert.deepEqual(misplaced, []);
  });
});

describe('colours of the powers', () => {
  for (const colorScheme of ['light', 'dark']) {
    it(`${colorScheme}: blue and red powers reach 4.5:1 against the page`, async () => {
      const page = await OpenPage({ colorScheme });
      const colour = (id) => page.locator('#' + id).evaluate(
        (element) => getComputedStyle(element).color);
      const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      const plain = await colour('Label4');
      // 200 mW: blue; 408 mW: red.
      await Compute(page, '12', '2', '20');
      const blue = await colour('Label4');
      await Compute(page, '24', '3,6', '20');
      const red = await colour('Label4');
      for (const shown of [plain, blue, red]) {
        assert.ok(Contrast(shown, background) >= 4.5, `${shown} on ${background}`);
      }
      const channels = (text) => text.match(/\d+/g).map(Number);
      const [br, bg, bb] = channels(blue);
      const [rr, rg, rb] = channels(red);
      assert.ok(bb > br + 60 && bb > bg + 60, `blue is ${blue}`);
      assert.ok(rr > rg + 60 && rr > rb + 60, `red is ${red}`);
    });
  }
});
