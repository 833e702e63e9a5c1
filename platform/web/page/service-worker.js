// Keeps one release of the page in one cache named after it, and answers from it first: the page starts
// with no network once it has been visited. The build puts the release's name and files above this line. A
// new release installs beside the old one and takes over at the next start, when no page of the old one is
// left; its cache then replaces the old.
'use strict';
/* global release */
const cacheName = 'pomelix-' + release.name;
const packagePart = /^pomelix-(base|large)\.(js|data)$/;

// The page's own files, the program and the common content; the picture set comes when a page asks for it,
// and a new release takes the sets that the old one kept.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const wanted = new Set(release.files.filter((file) => !packagePart.test(file)));
    for (const name of await caches.keys()) {
      if (!name.startsWith('pomelix-') || name === cacheName) continue;
      for (const request of await (await caches.open(name)).keys()) {
        const file = new URL(request.url).pathname.split('/').pop();
        if (packagePart.test(file) && release.files.includes(file)) wanted.add(file);
      }
    }
    const cache = await caches.open(cacheName);
    // Past the browser's HTTP cache, which may still hold the files of the release before.
    await cache.addAll([...wanted].map((file) => new Request(file, { cache: 'no-cache' })));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('pomelix-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  const files = (event.data && event.data.keep) || [];
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Only the newest release fetches: an older one would store the files of its successor.
    const newest = !self.registration.installing && !self.registration.waiting;
    for (const file of files.filter((name) => release.files.includes(name)))
      if (newest && !(await cache.match(file))) await cache.add(new Request(file, { cache: 'no-cache' }));
    const kept = await Promise.all(files.map((file) => cache.match(file)));
    event.ports[0].postMessage(kept.every(Boolean));
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // Pages are one page whatever their query (?test, ?host=none).
    const kept = request.mode === 'navigate' ? await cache.match('index.html') : await cache.match(request);
    return kept || fetch(request);
  })());
});
