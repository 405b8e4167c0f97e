// Asks headless Chromium which <area> of an image map each pixel of the
// picture hits, for pages that the editor wrote.
//
// Usage: node chromium_areas.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "jobs": [{"id", "url", "mapName", "width", "height"}]}
//   RESULTS.json receives {id: [answer of pixel (x, y) at y * width + x, ...]}, where an
//   answer is the href of the area hit, null where the point hits no area or
//   an area without href, or "<TAG>" when it hits some other element.
import { runOnChromiumPage } from './chromium_page.mjs';

// Runs inside the page: puts the picture of the map at the top-left corner at
// its own size and asks every pixel. One call for the whole grid.
function hitEveryPixel({ mapName, width, height }) {
  const images = [...document.images].filter((img) => img.getAttribute('usemap') === '#' + mapName);
  if (images.length !== 1) return { error: `${images.length} pictures use the map ${mapName}` };
  const img = images[0];
  if (!img.complete || img.naturalWidth !== width || img.naturalHeight !== height) {
    return { error: `the picture is not loaded at ${width} x ${height} (${img.naturalWidth} x ${img.naturalHeight})` };
  }
  document.documentElement.style.margin = '0';
  document.body.style.margin = '0';
  img.style.cssText = `position:absolute;left:0;top:0;margin:0;border:0;padding:0;` +
    `width:${width}px;height:${height}px;z-index:2147483647`;
  window.scrollTo(0, 0);
  const box = img.getBoundingClientRect();
  if (box.left !== 0 || box.top !== 0 || box.width !== width || box.height !== height) {
    return { error: `the picture stands at ${box.left},${box.top} size ${box.width} x ${box.height}` };
  }
  const answers = [];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const e = document.elementFromPoint(x, y);
      if (e === img) answers.push(null);
      else if (e && e.tagName === 'AREA') answers.push(e.getAttribute('href'));
      else answers.push(e ? `<${e.tagName}>` : '<nothing>');
    }
  }
  return { answers };
}

runOnChromiumPage(async (page, jobs) => {
  const results = {};
  for (const job of jobs) {
    await page.goto(job.url, { waitUntil: 'load', timeout: 60000 });
    const outcome = await page.evaluate(hitEveryPixel, job);
    if (outcome.error) throw new Error(`${job.url}: ${outcome.error}`);
    results[job.id] = outcome.answers;
  }
  return results;
});
