// What the Chromium drivers of the agreement tests share: the command line
// JOBS.json RESULTS.json, and one page of headless Chromium to work in.
//
// The browser is the one named in the jobs (Debian's chromium), never one that
// Playwright downloads; it gets a new empty profile and no network of its own.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const chromiumFlags = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
// Chromium refuses to start as root with its sandbox on.
if (process.getuid?.() === 0) chromiumFlags.push('--no-sandbox');

// Reads {"chromium": path, "jobs": [...], ...} from the first argument, hands
// one page of that browser, the jobs and the whole request (for settings beside
// the jobs) to `work`, and writes what it gives back as JSON to the second
// argument. Any error ends the process with status 1,
// with no results written.
export function runOnChromiumPage(work) {
  const drive = async () => {
    const [jobsFile, resultsFile] = process.argv.slice(2);
    const request = JSON.parse(readFileSync(jobsFile, 'utf8'));
    const { chromium: executablePath, jobs } = request;
    const profile = mkdtempSync(join(tmpdir(), 'quorvel-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath,
      headless: true,
      args: chromiumFlags,
      viewport: { width: 1280, height: 960 },
      timeout: 60000,
    });
    let results;
    try {
      const page = context.pages()[0] ?? (await context.newPage());
      results = await work(page, jobs, request);
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
    writeFileSync(resultsFile, JSON.stringify(results));
  };
  drive().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
  });
}
