// Asks headless Chromium what it reads from pages: the document's mode, the
// names of its maps, the attributes of each area of the map a picture uses,
// and which of those areas each point of a grid over the picture hits.
//
// Usage: node chromium_pages.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "step": n, "jobs": [{"id", "url", "mapName" (or null)}]}
//   RESULTS.json receives {id: {"compatMode", "characterSet", "title", "text" (the
//   words of the body's innerText), "maps", "areas": [[[name, value], ...]],
//   "hits": [...]}}: a hit is the index of the area among the map's areas that
//   are not of shape default, "default" for a default area with href, "none"
//   where the picture itself (or a default area without href) takes the
//   point, or "<TAG>" for anything else.
import { runOnChromiumPage } from './chromium_page.mjs';

// Runs inside the page.
function readPage({ mapName, step }) {
  const result = {
    compatMode: document.compatMode,
    characterSet: document.characterSet,
    title: document.title,
    // The words of the body's text: a new picture adds a line break, no text.
    text: document.body ? document.body.innerText.replace(/\s+/g, ' ').trim() : '',
  };
  result.maps = [...document.querySelectorAll('map')]
    .map((m) => m.getAttribute('name') || m.getAttribute('id') || '')
    .filter((name) => name !== '');
  if (mapName === null) return result;
  const map = [...document.querySelectorAll('map')].find(
    (m) => m.getAttribute('name') === mapName || m.getAttribute('id') === mapName);
  if (!map) return { error: `no map ${mapName}` };
  const isDefault = (a) => (a.getAttribute('shape') || '').toLowerCase() === 'default';
  const areas = [...map.areas];
  const spots = areas.filter((a) => !isDefault(a));
  result.areas = spots.map((a) => a.getAttributeNames().map((n) => [n, a.getAttribute(n)]));
  const images = [...document.images].filter((img) => img.getAttribute('usemap') === '#' + mapName);
  if (images.length < 1) return { error: `no picture uses the map ${mapName}` };
  const img = images[0];
  if (!img.complete || img.naturalWidth === 0) return { error: 'the picture is not loaded' };
  const width = img.naturalWidth;
  const height = img.naturalHeight;
  document.documentElement.style.margin = '0';
  document.body.style.margin = '0';
  img.style.cssText = `position:absolute;left:0;top:0;margin:0;border:0;padding:0;` +
    `width:${width}px;height:${height}px;z-index:2147483647`;
  window.scrollTo(0, 0);
  result.hits = [];
  for (let y = 0; y < height; y += step) {
    for (let x = 0; x < width; x += step) {
      const e = document.elementFromPoint(x, y);
      if (e === img) result.hits.push('none');
      else if (e && e.tagName === 'AREA' && spots.includes(e)) result.hits.push(spots.indexOf(e));
      else if (e && e.tagName === 'AREA' && areas.includes(e)) result.hits.push(e.hasAttribute('href') ? 'default' : 'none');
      else result.hits.push(e ? `<${e.tagName}>` : '<nothing>');
    }
  }
  return result;
}

runOnChromiumPage(async (page, jobs, { step }) => {
  const results = {};
  for (const job of jobs) {
    await page.goto(job.url, { waitUntil: 'load', timeout: 60000 });
    const outcome = await page.evaluate(readPage, { mapName: job.mapName, step });
    if (outcome.error) throw new Error(`${job.url}: ${outcome.error}`);
    results[job.id] = outcome;
  }
  return results;
});
