// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: on the first visit it keeps every file the page needs, and from then on
// answers from what it kept, so the page works without a network. make_service_worker.py
// fills in the files and a version made of their contents; a new version replaces the old
// copy once all of it is kept.
//
// The resistor segments are drawn for 1, 2 and 3 device pixels to the pixel, and a screen uses
// one of these sets: the page says which (keepScale), and only that set is kept. Should the
// screen change, a segment not kept is answered with the same segment at another scale.
// ohmrix.wasm.js serves a page opened from a folder only, and is not kept.
const VERSION = 'ohmrix-@VERSION@';
const FILES = @FILES@;
const SEGMENTS = @SEGMENTS@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION)
    .then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith('ohmrix-') && key !== VERSION)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const segments = SEGMENTS[String(event.data && event.data.keepScale)];
  if (!segments) return;
  event.waitUntil(caches.open(VERSION).then(async (cache) => {
    const missing = [];
    for (const file of segments) {
      if (!(await cache.match(file))) missing.push(file);
    }
    await cache.addAll(missing);
  }));
});

// The same segment at the other scales, finest first: img/105@2x.png -> img/105@3x.png, ...
function OtherScales(url) {
  const match = /^(.*\/img\/\d+)(@\dx)?\.png$/.exec(url.split('?')[0]);
  if (!match) return [];
  return ['@3x', '@2x', ''].filter((scale) => scale !== (match[2] || ''))
    .map((scale) => match[1] + scale + '.png');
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
