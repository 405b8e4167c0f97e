// Asks headless Chromium where the parts of a page are: the document's mode,
// each element of the head (its markup), and whether the map of a name and the
// picture that uses it are in the body.
//
// Usage: node chromium_new_map.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "mapName": name, "jobs": [{"id", "url"}]}
//   RESULTS.json receives {id: {"compatMode", "head": [outerHTML, ...],
//   "body": tag name of document.body, "maps": n, "mapInBody", "pictureInBody",
//   "scriptsRan"}}
import { runOnChromiumPage } from './chromium_page.mjs';

// Runs inside the page.
function readPage(mapName) {
  const maps = [...document.querySelectorAll('map')].filter((m) => m.getAttribute('name') === mapName);
  const picture = [...document.images].find((img) => img.getAttribute('usemap') === '#' + mapName);
  const inBody = (e) => Boolean(e && document.body && document.body.contains(e));
  return {
    compatMode: document.compatMode,
    head: document.head ? [...document.head.children].map((e) => e.outerHTML) : [],
    body: document.body ? document.body.tagName : null,
    maps: maps.length,
    mapInBody: inBody(maps[0]),
    pictureInBody: inBody(picture),
    // The pages' scripts set window.ran; a Content-Security-Policy <meta> that
    // still applies keeps them from running.
    scriptsRan: window.ran === true,
  };
}

runOnChromiumPage(async (page, jobs, { mapName }) => {
  const results = {};
  for (const job of jobs) {
    await page.goto(job.url, { waitUntil: 'load', timeout: 60000 });
    results[job.id] = await page.evaluate(readPage, mapName);
  }
  return results;
});
