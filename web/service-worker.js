// Keeps every file of the page, so that a page once opened starts again with no network.
// The build puts pageVersion (a digest of the files) and pageFiles (their names, relative
// to this script) in front of this text; a new build is thus a new worker with a new cache.
/* global pageVersion, pageFiles */
const cacheName = 'vistrano-' + pageVersion;

self.addEventListener('install', (event) => {
  // cache: 'reload' fetches past the browser's HTTP cache, so that the kept files are
  // those of this build.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(pageFiles.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const older = (name) => name.startsWith('vistrano-') && name !== cacheName;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept file first, whatever the page's address asks of it (index.html?g&p); the
// folder's own address is the page. Other requests go to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const isFolder = request.url.split(/[?#]/)[0] === self.registration.scope;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true })
      || (isFolder && await cache.match('index.html'));
    return kept || fetch(request);
  }));
});
