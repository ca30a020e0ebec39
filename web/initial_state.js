// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the page functions once at build time, as the page does when it opens (Start), and
// writes what they show first: the segment of every picture image and each picture's
// description. make_page.py writes them into index.html, so that the resistors are drawn before
// the WebAssembly has arrived; the page sets the same again when it starts.
// Usage: node initial_state.js OHMRIX_JS OHMRIX_WASM OUT_JSON
'use strict';
const fs = require('fs');
const path = require('path');

const [script, wasm, out] = process.argv.slice(2);
const OhmrixModule = require(path.resolve(script));
OhmrixModule({ wasmBinary: fs.readFileSync(wasm) }).then((ohmrix) => {
  // The number items of the lists do not matter here: only the pictures are taken.
  const start = ohmrix.Start({}, ',');
  fs.writeFileSync(out, JSON.stringify({ rings: start.rings, descriptions: start.descriptions },
    null, 2) + '\n');
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
