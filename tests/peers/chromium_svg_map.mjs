// Shows each seed's HTML map and SVG map in headless Chromium and reports where
// they disagree: the HTML map's page at the picture's own size answers every
// point of the job; the SVG map, inline in its page in a box of 100%, 50% and
// 37% of the picture's width, must answer the same point, scaled, with the
// same link. Each SVG link with a title must carry it as its accessible name.
//
// Usage: node chromium_svg_map.mjs JOBS.json RESULTS.json
//   JOBS.json: {"chromium": path, "jobs": [{"id", "folder"}]}, each folder
//   holding map.htm, svg.htm and job.json from svg_peer_generator.
//   RESULTS.json receives {"points": N, "named": N, "problems": [text, ...]}.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { runOnChromiumPage } from './chromium_page.mjs';

const SCALES = [1, 0.5, 0.37];
const SHOWN_PROBLEMS = 20;

// In the HTML map's page: the href of the area at each point, null for the
// picture or an area without href.
function askHtmlMap({ points, width, height }) {
  const img = document.querySelector('img');
  if (!img.complete || img.naturalWidth !== width || img.naturalHeight !== height) {
    return { error: `the picture is not loaded at ${width} x ${height}` };
  }
  document.body.style.margin = '0';
  img.style.cssText = 'position:absolute;left:0;top:0;margin:0;border:0;padding:0;display:block';
  window.scrollTo(0, 0);
  return {
    answers: points.map(([x, y]) => {
      const e = document.elementFromPoint(x, y);
      if (e === img) return null;
      if (e && e.tagName === 'AREA') return e.getAttribute('href');
      return e ? `<${e.tagName}>` : '<nothing>';
    }),
  };
}

// In the SVG map's page, its box `scale` times the picture's width: the href
// of the link at each point, scaled; null for the picture.
function askSvgMap({ points, width, height, scale }) {
  document.body.style.margin = '0';
  const box = document.getElementById('box');
  box.style.cssText = `position:absolute;left:0;top:0;margin:0;padding:0;width:${width * scale}px`;
  const svg = box.querySelector('svg');
  svg.style.display = 'block';
  window.scrollTo(0, 0);
  const shown = svg.getBoundingClientRect();
  // Layout keeps sizes in 64ths of a pixel.
  if (Math.abs(shown.width - width * scale) > 0.05 || Math.abs(shown.height - height * scale) > 0.05) {
    return { error: `the SVG is shown at ${shown.width} x ${shown.height}, not ${width * scale} x ${height * scale}` };
  }
  const sx = shown.width / width;
  const sy = shown.height / height;
  return {
    answers: points.map(([x, y]) => {
      const e = document.elementFromPoint(x * sx, y * sy);
      if (!e) return '<nothing>';
      if (e.tagName === 'image') return null;
      const link = e.closest('a');
      return link ? link.getAttribute('href') : `<${e.tagName}>`;
    }),
  };
}

// The accessible name and role of every link of the SVG, with its href.
async function svgLinkNames(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('Accessibility.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: 'svg a' });
  const links = [];
  for (const nodeId of nodeIds) {
    const { attributes } = await cdp.send('DOM.getAttributes', { nodeId });
    const href = attributes[attributes.indexOf('href') + 1];
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes.find((n) => !n.ignored) ?? nodes[0];
    links.push({ href, role: node?.role?.value, name: node?.name?.value ?? '' });
  }
  await cdp.detach();
  return links;
}

async function checkSeed(page, folder, result) {
  const job = JSON.parse(readFileSync(join(folder, 'job.json'), 'utf8'));
  await page.goto('file://' + join(folder, 'map.htm'), { waitUntil: 'load' });
  const html = await page.evaluate(askHtmlMap, job);
  if (html.error) throw new Error(`${folder}/map.htm: ${html.error}`);
  await page.goto('file://' + join(folder, 'svg.htm'), { waitUntil: 'load' });
  for (const scale of SCALES) {
    const svg = await page.evaluate(askSvgMap, { ...job, scale });
    if (svg.error) throw new Error(`${folder}/svg.htm: ${svg.error}`);
    job.points.forEach(([x, y], i) => {
      result.points += 1;
      if (svg.answers[i] !== html.answers[i]) {
        result.problems.push(`${folder} at ${x},${y} shown at ${scale * 100}%: the SVG map gives ` +
          `${JSON.stringify(svg.answers[i])}, the HTML map ${JSON.stringify(html.answers[i])}`);
      }
    });
  }
  for (const link of await svgLinkNames(page)) {
    const expected = job.titles[link.href];
    if (expected === undefined) continue;  // no alt text, or the Default URL
    result.named += 1;
    if (link.role !== 'link' || link.name !== expected) {
      result.problems.push(`${folder}: the link to ${link.href} is a ${link.role} named ${JSON.stringify(link.name)}, ` +
        `not a link named ${JSON.stringify(expected)}`);
    }
  }
}

runOnChromiumPage(async (page, jobs) => {
  const result = { points: 0, named: 0, problems: [] };
  for (const job of jobs) await checkSeed(page, job.folder, result);
  result.problemCount = result.problems.length;
  result.problems = result.problems.slice(0, SHOWN_PROBLEMS);
  return result;
});
