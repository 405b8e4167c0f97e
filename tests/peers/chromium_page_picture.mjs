// Opens each job's page in headless Chromium and reports the picture its
// <img usemap="#nav"> shows: the URL the browser resolved for it, as a file's
// path when it is a file: URL, and whether it loaded.
//
// Usage: node chromium_page_picture.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "jobs": [{"id", "page"}]}.
//   RESULTS.json receives [{"id", "path" (null for a URL that is not a file's), "loaded"}].
import { fileURLToPath, pathToFileURL } from 'node:url';
import { runOnChromiumPage } from './chromium_page.mjs';

runOnChromiumPage(async (page, jobs) => {
  const results = [];
  for (const job of jobs) {
    await page.goto(pathToFileURL(job.page).href, { waitUntil: 'load' });
    const shown = await page.evaluate(() => {
      const img = document.querySelector('img[usemap="#nav"]');
      return { src: img.src, loaded: img.complete && img.naturalWidth > 0 };
    });
    const url = new URL(shown.src);
    const path = url.protocol === 'file:' && url.host === '' ? fileURLToPath(url) : null;
    results.push({ id: job.id, path, loaded: shown.loaded });
  }
  return results;
});
