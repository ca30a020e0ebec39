// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: on the first visit it keeps every file the page needs, and from then on
// answers from what it kept, so the page works without a network. make_service_worker.py
// fills in the files with the SHA-256 of each and a version made of their contents.
//
// A new version is kept whole or not at all: every file is asked of the host past the
// freshness of the browser's HTTP cache (which on many hosts would still hold the old one for
// minutes or hours) and must have the contents this version names, before anything is stored. Should one file fail, the new
// version is dropped, the old one stays as it was and serves on, and the next visit tries
// again. A version kept whole takes over at once; a page open at that moment has its scripts
// already running and goes on with the new version's pictures, the same files by name.
//
// The resistor segments are drawn for 1, 2 and 3 device pixels to the pixel, and a screen uses
// one of these sets: the page notes its scale (in the cache SCALES, before it registers the
// worker, and by a keepScale message), and only the sets for the scales noted, or kept by the
// version before, are kept. Should the screen change, a segment not kept is answered with the
// same segment at another scale. ohmrix.wasm.js serves a page opened from a folder only, and
// is not kept.
const VERSION = 'ohmrix-@VERSION@';
const FILES = @FILES@;
const SEGMENTS = @SEGMENTS@;
// Outside the versions' names ("ohmrix-"), so that no version deletes it.
const SCALES = 'ohmrix.scales';
// A ring segment's address: what comes before its scale, and the scale (none at 1x).
const SEGMENT = /^(.*\/img\/\d+)(?:@(\d)x)?\.png$/;

function Hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The file from the host itself, once its contents are the ones named. The browser's copy
// serves when the host confirms it is current (no download twice on a first visit); should it
// still not be the file named (changed within the same second), the file is fetched whole.
async function Verified(file, sha256) {
  let failure;
  for (const cache of ['no-cache', 'reload']) {
    const response = await fetch(new Request(file, { cache }));
    if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
    const contents = await response.clone().arrayBuffer();
    if (Hex(await crypto.subtle.digest('SHA-256', contents)) === sha256) return response;
    failure = new Error(`${file}: not the file of version ${VERSION}`);
  }
  throw failure;
}

// Stores the files ({name: SHA-256}) in the cache once every one of them has been verified.
async function KeepWhole(cache, files) {
  const names = Object.keys(files);
  const responses = await Promise.all(names.map((name) => Verified(name, files[name])));
  await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
}

// The scales whose segments a new version keeps: those the pages noted and those an older
// version kept.
async function ScalesToKeep() {
  const scales = new Set();
  const noted = await caches.open(SCALES);
  for (const request of await noted.keys()) {
    scales.add(new URL(request.url).searchParams.get('scale'));
  }
  for (const name of await caches.keys()) {
    if (!name.startsWith('ohmrix-') || name === VERSION) continue;
    for (const request of await (await caches.open(name)).keys()) {
      const match = SEGMENT.exec(new URL(request.url).pathname);
      if (match) scales.add(match[2] || '1');
    }
  }
  return Array.from(scales).filter((scale) => SEGMENTS[scale]);
}

self.addEventListener('install', (event) => {
  // Takes over as soon as it is installed: a version that fails to install is dropped anyway.
  self.skipWaiting();
  event.waitUntil((async () => {
    const files = Object.assign({}, FILES, ...(await ScalesToKeep()).map((s) => SEGMENTS[s]));
    const fresh = !(await caches.has(VERSION));
    const cache = await caches.open(VERSION);
    try {
      await KeepWhole(cache, files);
    } catch (failure) {
      // Nothing half kept stays behind: the version before serves on.
      if (fresh) await caches.delete(VERSION);
      throw failure;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith('ohmrix-') && key !== VERSION)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  // A page that finds this version waiting asks it to take over (a browser may let a version
  // that asked to in its install wait on).
  if (event.data && event.data.activate) {
    event.waitUntil(self.skipWaiting());
    return;
  }
  const segments = SEGMENTS[String(event.data && event.data.keepScale)];
  if (!segments) return;
  event.waitUntil(caches.open(VERSION).then(async (cache) => {
    const missing = {};
    for (const file of Object.keys(segments)) {
      if (!(await cache.match(file))) missing[file] = segments[file];
    }
    await KeepWhole(cache, missing);
  }));
});

// The same segment at the other scales, finest first: img/105@2x.png -> img/105@3x.png, ...
function OtherScales(url) {
  const match = SEGMENT.exec(url.split('?')[0]);
  if (!match) return [];
  return ['3', '2', '1'].filter((scale) => scale !== (match[2] || '1'))
    .map((scale) => match[1] + (scale === '1' ? '' : `@${scale}x`) + '.png');
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page is kept under its folder's address only.
  const url = new URL(event.request.url);
  const request = url.pathname.endsWith('/index.html') && url.origin === location.origin
    ? new URL('./', url).href : event.request;
  event.respondWith(caches.open(VERSION).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    try {
      return await fetch(event.request);
    } catch (offline) {
      for (const other of OtherScales(event.request.url)) {
        const stand = await cache.match(other);
        if (stand) return stand;
      }
      throw offline;
    }
  }));
});
