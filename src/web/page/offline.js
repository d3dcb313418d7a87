// Keeps the page's files in the browser, so that the page opens again
// without a network. The network comes first, so a newer build is taken
// as soon as it is there; the kept copy answers only when it is not.

const CACHE = 'rixam-page';
const FILES = ['./', 'index.html', 'rixam.css', 'page.js', 'face.js', 'history.js', 'keys.js', 'knowledge.js',
               'startup-texts.js', 'rixam.js', 'rixam.wasm', 'rixam-view.js', 'rixam-view.wasm'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith((async () => {
        try {
            const response = await fetch(request);
            if (response.ok) {
                const cache = await caches.open(CACHE);
                await cache.put(request, response.clone());
            }
            return response;
        } catch (error) {
            const kept = await caches.match(request, {ignoreSearch: true});
            if (kept) {
                return kept;
            }
            throw error;
        }
    })());
});
