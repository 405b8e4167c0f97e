// Asks headless Chromium which <area> of an image map each pixel of the
// picture hits, by its place in the map, and whether that area is a link: what
// the editor's test mode must show.
//
// Usage: node chromium_test_mode.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "mapName", "width", "height", "jobs": [{"id", "url"}]}
//   RESULTS.json receives {id: {"answers": [...], "links": [...], "hrefs": [...]}}, per pixel
//   (x, y) at y * width + x: the index of the area hit among the map's areas in
//   document order (-1 where the picture itself is hit), and 1 where the
//   element hit is a link (:any-link), else 0. Anything but the picture or an
//   area of the map is an error. "hrefs": each area's href property (the URL
//   the browser follows), null for an area without href.
import { runOnChromiumPage } from './chromium_page.mjs';

// Runs inside the page: puts the picture at the top-left corner at its own
// size and asks every pixel. One call for the whole grid.
function hitEveryPixel({ mapName, width, height }) {
  const images = [...document.images].filter((img) => img.getAttribute('usemap') === '#' + mapName);
  const map = [...document.querySelectorAll('map')].find((m) => m.getAttribute('name') === mapName);
  if (images.length !== 1 || !map) return { error: `${images.length} pictures use the map ${mapName}` };
  const img = images[0];
  if (!img.complete || img.naturalWidth !== width || img.naturalHeight !== height) {
    return { error: `the picture is not loaded at ${width} x ${height}` };
  }
  document.documentElement.style.margin = '0';
  document.body.style.margin = '0';
  img.style.cssText = `position:absolute;left:0;top:0;margin:0;border:0;padding:0;` +
    `width:${width}px;height:${height}px;z-index:2147483647`;
  window.scrollTo(0, 0);
  const areas = [...map.querySelectorAll('area')];
  const answers = [];
  const links = [];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const e = document.elementFromPoint(x, y);
      if (e === img) {
        answers.push(-1);
        links.push(0);
        continue;
      }
      const index = areas.indexOf(e);
      if (index < 0) return { error: `(${x}, ${y}) hits <${e ? e.tagName : 'nothing'}>` };
      answers.push(index);
      links.push(e.matches(':any-link') ? 1 : 0);
    }
  }
  const hrefs = areas.map((a) => (a.hasAttribute('href') ? a.href : null));
  return { answers, links, hrefs };
}

runOnChromiumPage(async (page, jobs, settings) => {
  const results = {};
  for (const job of jobs) {
    await page.goto(job.url, { waitUntil: 'load', timeout: 60000 });
    const outcome = await page.evaluate(hitEveryPixel, settings);
    if (outcome.error) throw new Error(`${job.url}: ${outcome.error}`);
    results[job.id] = outcome;
  }
  return results;
});
