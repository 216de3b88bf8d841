// Keeps every file of the site, so that after the first visit the program starts and plays with
// no network. scripts/build-web.sh fills in the list and the version.
const VERSION = "@VERSION@";
const FILES = [@FILES@];

// Every file of a new version comes from the server: the browser's own cache may still hold the
// old one under the same address.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

// A new version waits until the player starts it from the page ("start"), never in the middle
// of a game.
self.addEventListener("message", (event) => {
  if (event.data === "start") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== VERSION).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The kept copy first: the site changes only with a new version, which brings a new list. What
// goes to another origin (the world board the player chose) is none of the site's files: the
// browser sends it as it is, untouched and unkept here.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request)));
});
