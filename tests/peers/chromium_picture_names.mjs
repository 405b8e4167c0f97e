// Opens each job's HTML map and SVG map in headless Chromium and reports what
// it asked for: the picture (the only file in the folder besides the maps)
// must load in both, and no request may fail. The title job's SVG map must
// give its alt text back, carriage returns included, as its <title> text.
//
// Usage: node chromium_picture_names.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "jobs": [{"id", "folder", "width", "height"}],
//   "titleJob": {"folder", "title"}}.
//   RESULTS.json receives {"loaded": N, "problems": [text, ...]}.
import { join } from 'node:path';
import { runOnChromiumPage } from './chromium_page.mjs';

function isPicture(url) {
  return !url.endsWith('/map.htm') && !url.endsWith('/map.svg');
}

// Opens `file` and gives the requests for pictures that finished and those
// that failed.
async function requestsOf(page, file) {
  const finished = [];
  const failed = [];
  const onFinished = (r) => { if (isPicture(r.url())) finished.push(r.url()); };
  const onFailed = (r) => failed.push(`${r.url()} (${r.failure()?.errorText})`);
  page.on('requestfinished', onFinished);
  page.on('requestfailed', onFailed);
  try {
    await page.goto('file://' + file, { waitUntil: 'load' });
    await page.waitForLoadState('networkidle');
  } finally {
    page.off('requestfinished', onFinished);
    page.off('requestfailed', onFailed);
  }
  return { finished, failed };
}

async function checkJob(page, job, result) {
  for (const file of ['map.htm', 'map.svg']) {
    const { finished, failed } = await requestsOf(page, join(job.folder, file));
    for (const f of failed) result.problems.push(`${job.id} ${file}: the request for ${f} failed`);
    if (file === 'map.htm') {
      const shown = await page.evaluate(() => {
        const img = document.querySelector('img');
        return { complete: img.complete, width: img.naturalWidth, height: img.naturalHeight };
      });
      if (!shown.complete || shown.width !== job.width || shown.height !== job.height) {
        result.problems.push(`${job.id} map.htm: the picture is not shown (${JSON.stringify(shown)})`);
        continue;
      }
    }
    if (finished.length === 1 && failed.length === 0) result.loaded += 1;
    else result.problems.push(`${job.id} ${file}: asked for ${JSON.stringify(finished)}`);
  }
}

runOnChromiumPage(async (page, jobs, request) => {
  const result = { loaded: 0, problems: [] };
  for (const job of jobs) await checkJob(page, job, result);
  const { folder, title } = request.titleJob;
  await page.goto('file://' + join(folder, 'map.svg'), { waitUntil: 'load' });
  const shown = await page.evaluate(() => document.querySelector('title').textContent);
  if (shown !== title) {
    result.problems.push(`the SVG title reads ${JSON.stringify(shown)}, not ${JSON.stringify(title)}`);
  }
  return result;
});
