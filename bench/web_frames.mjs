// Frame cost of the browser game in headless Chromium on software WebGL:
// a bot draws the longest chain on a busy level, the game times each frame
// (simulation, drawing and the rasteriser's finish) and prints the figures.
//   node web_frames.mjs URL CHROMIUM [FRAMES] [LEVEL]
import { createRequire } from 'node:module';
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [url, executablePath, frames = '600', level = '11'] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath, headless: true,
  args: ['--use-angle=swiftshader', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
const lines = [];
const done = new Promise((resolve) => {
  page.on('console', (m) => {
    const t = m.text();
    if (t.startsWith('bench:') || /^\s+(simulation|drawing|frame|whole run)\s/.test(t)) { lines.push(t); console.log(t); }
    if (/^\s+whole run\s/.test(t)) resolve();
  });
});
await page.goto(`${url}?bench=${frames}&level=${level}`);
await Promise.race([done, page.waitForTimeout(240000)]);
await browser.close();
if (!lines.some((l) => /^\s+frame\s/.test(l))) { console.log('web bench: no figures came'); process.exit(1); }
