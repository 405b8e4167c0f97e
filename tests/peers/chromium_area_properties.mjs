// Opens the page that Area Properties changed and reports what Chromium reads
// of its map: each area's title, target, data-x, coords and shape, and the
// area (its href) under each point of the picture asked for.
//
// Usage: node chromium_area_properties.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "jobs": [{"page", "hits": [{"x", "y", "href"}]}]}.
//   RESULTS.json receives {"areas": [...], "hits": [{"x", "y", "href", "expected"}]}.
import { runOnChromiumPage } from './chromium_page.mjs';

runOnChromiumPage(async (page, jobs) => {
  const job = jobs[0];
  await page.goto('file://' + job.page, { waitUntil: 'load' });
  const areas = await page.evaluate(() =>
    [...document.querySelectorAll('map[name="nav"] area')].map((a) => ({
      title: a.title,
      target: a.target,
      dataX: a.dataset.x ?? null,
      coords: a.getAttribute('coords'),
      shape: a.getAttribute('shape'),
    })));
  const hits = [];
  for (const hit of job.hits) {
    const href = await page.evaluate(({ x, y }) => {
      const img = document.querySelector('img[usemap="#nav"]');
      const box = img.getBoundingClientRect();
      const element = document.elementFromPoint(box.left + x + 0.5, box.top + y + 0.5);
      return element && element.tagName === 'AREA' ? element.getAttribute('href') : null;
    }, hit);
    hits.push({ x: hit.x, y: hit.y, href, expected: hit.href });
  }
  return { areas, hits };
});
