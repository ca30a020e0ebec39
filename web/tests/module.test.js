// SPDX-License-Identifier: GPL-3.0-or-later
// The page functions as the page's script calls them, under node: values that none of the
// page's controls can hold are refused with the window's German guard message, and the module
// goes on working: the next ordinary click shows what it always shows.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { before, describe, it } from 'node:test';
import { site } from './harness.js';

const require = createRequire(import.meta.url);

// 12 V, 2 V, 20 mA: 500 ohms, as worked out by hand.
const ordinary = { CB1: '12', CB2: '2', CB3: '20', CheckBox1: false, CB4: -1, CheckBox3: false };

const hostile = [
  ['an id that is no text', [42, ordinary, ',']],
  ['an id that no control has', ['Button9', ordinary, ',']],
  ['no controls at all', ['Button1', null, ',']],
  ['controls that are no JSON', ['Button1', 'CB1=12', ',']],
  ['controls that are no JSON object', ['Button1', '["12", "2", "20"]', ',']],
  ['controls cut short', ['Button1', JSON.stringify(ordinary).slice(0, -1), ',']],
  ['a control twice', ['Button1', '{"CB1":"12","CB1":"12","CB2":"2","CB3":"20"}', ',']],
  ['a number where a text belongs', ['Button1', { ...ordinary, CB1: 12 }, ',']],
  ['a text longer than any box takes', ['Button1', { ...ordinary, CB1: '1'.repeat(40000) }, ',']],
  ['a pasted text of megabytes', ['Button1', { ...ordinary, CB3: '9'.repeat(5_000_000) }, ',']],
  ['characters beyond 65536 that count twice', ['Button1', { ...ordinary, CB1: '😀'.repeat(16384) }, ',']],
  ['an item index that is no whole number', ['Button3', { Edit1: '47', ComboBox1: 2.5 }, ',']],
  ['an item index that is not a number', ['Button3', { Edit1: '47', ComboBox1: NaN }, ',']],
  ['an item index beyond any list', ['Button3', { Edit1: '47', ComboBox1: 1e9 }, ',']],
  ['an item index beyond its list', ['Button3', { Edit1: '47', ComboBox1: 7 }, ',']],
  ['a tick that is a text', ['Button1', { ...ordinary, CheckBox1: 'ja' }, ',']],
  ['a separator that is none', ['Button1', ordinary, ';']],
  ['no separator', ['Button1', ordinary, undefined]],
  ['a segment that is no segment', ['Button1', { ...ordinary, RingImage5: 0.5 }, ',']],
];

const hostileStarts = [
  ['no lists', [null, '.']],
  ['a list that is a text', [{ CB1: '5,0' }, '.']],
  ['a list of numbers', [{ CB1: [5, 12] }, '.']],
  ['a separator that is none', [{}, 'x']],
];

describe('the page functions refuse what no control holds', () => {
  let ohmrix;
  before(async () => {
    const OhmrixModule = require(path.join(site, 'ohmrix.js'));
    ohmrix = await OhmrixModule({ wasmBinary: fs.readFileSync(path.join(site, 'ohmrix.wasm')) });
  });

  function AssertGuarded(result, name) {
    assert.match(result.message ?? '', /^Unerwarteter Fehler/, name);
    // German only: no text of a library's own exception comes through.
    assert.doesNotMatch(result.message, /\b(index|range|invalid|error|the)\b/i, name);
    assert.deepEqual(result.texts, {}, name);
  }

  // The controls go in as one JSON text, as the page writes them, and a click's changes come
  // back as JSON, as the page parses them; a text stands for controls the page did not write.
  const Click = (id, controls, separator) => JSON.parse(ohmrix.Click(id,
    controls !== null && typeof controls === 'object' ? JSON.stringify(controls) : controls,
    separator));

  function AssertOrdinaryClickWorks(name) {
    const result = Click('Button1', ordinary, ',');
    assert.equal(result.message, undefined, name);
    assert.equal(result.texts.Label2, '500,0 Ohm', name);
  }

  for (const [name, args] of hostile) {
    it(`Click: ${name}`, () => {
      AssertGuarded(Click(...args), name);
      AssertOrdinaryClickWorks(name);
    });
  }
  for (const [name, args] of hostileStarts) {
    it(`Start: ${name}`, () => {
      AssertGuarded(ohmrix.Start(...args), name);
      AssertOrdinaryClickWorks(name);
    });
  }

  // A box takes 32767 characters, counted as the page counts them; a lone half of a character
  // is read as U+FFFD, which is no number: the page's own refusal, not the guard's.
  it('Click reads a box at its longest and a pasted half of a character', () => {
    const longest = Click('Button1', { ...ordinary, CB1: '😀'.repeat(16383) + '1' }, ',');
    assert.equal(longest.message, 'Eingabe für Eingangsspannung checken !');
    const half = Click('Button1', { ...ordinary, CB1: '12\uD83D' }, ',');
    assert.equal(half.message, 'Eingabe für Eingangsspannung checken !');
    assert.equal(half.focus, 'CB1');
  });

  it('Start with the page\'s own lists rewrites their items for a decimal point', () => {
    const result = ohmrix.Start({ CB1: ['4,5', '12'] }, '.');
    assert.equal(result.message, undefined);
    assert.deepEqual(result.items.CB1, ['4.5', '12']);
  });
});
