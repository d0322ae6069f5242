// The page's offline copy: its files are kept in a cache when the service
// worker is installed, and each request is answered from the network when
// it answers (the copy kept up to date with it) and from the copy when it
// does not, so that a page once visited opens and plans with no network.
// The list of files and the copy's name (a digest of their contents) are
// written in by the build.
"use strict";

const copyName = "vantrill-@PAGE_DIGEST@";
const pageFiles = [@PAGE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(copyName).then((copy) => copy.addAll(pageFiles)).then(() => self.skipWaiting()));
});

// Copies of other builds go once this one serves.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("vantrill-") && name !== copyName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A file is kept once, whatever parameters its address carries.
function withoutSearch(address) {
  const url = new URL(address);
  url.search = "";
  return url.href;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const copy = await caches.open(copyName);
    try {
      const response = await fetch(request);
      if (response.ok) await copy.put(withoutSearch(request.url), response.clone());
      return response;
    } catch (error) {
      // The page's address with its parameters (?site=...) is the page.
      const kept = await copy.match(withoutSearch(request.url));
      if (kept) return kept;
      throw error;
    }
  })());
});
