// The browser game on a phone: 390 x 844 CSS pixels at pixel ratio 3, by
// touch. Waits for a board, draws a real chain with touch events, sees the
// moves go down, reloads and finds the progress kept, then plays offline.
//   node phone_test.mjs URL CHROMIUM SHOT_DIR
import { createRequire } from 'node:module';
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [url, executablePath, shots] = process.argv.slice(2);
const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' — ' + detail : ''}`);
}

const browser = await chromium.launch({
  executablePath,
  headless: true,
  // ANGLE's software back end presents a phone-size WebGL canvas at 60 Hz.
  args: ['--use-angle=swiftshader', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
});
const context = await browser.newContext({
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
});
const page = await context.newPage();
const logs = [];
page.on('console', (m) => logs.push(m.text()));
page.on('pageerror', (e) => logs.push('page error: ' + e.message));

const state = () => page.evaluate(() => (window.fruitWeave ? window.fruitWeave.state() : null));

async function waitFor(pred, what, ms = 90000) {
  const t0 = Date.now();
  let s = null;
  while (Date.now() - t0 < ms) {
    s = await state().catch(() => null);
    if (s && pred(s)) return s;
    await page.waitForTimeout(200);
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(s)}; log tail:\n${logs.slice(-15).join('\n')}`);
}

// Canvas pixels to CSS pixels of the page.
async function toCss(points) {
  return page.evaluate((pts) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return pts.map(([x, y]) => [r.left + x * r.width / c.width, r.top + y * r.height / c.height]);
  }, points);
}

async function touchChain(cdp, chain, { release = true } = {}) {
  const pts = await toCss(chain);
  const tp = (p) => [{ x: p[0], y: p[1], id: 1, radiusX: 8, radiusY: 8, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: tp(pts[0]) });
  for (let i = 1; i < pts.length; ++i) {
    // A finger slides: several moves between cells, a little off the line.
    for (let k = 1; k <= 4; ++k) {
      const t = k / 4;
      const x = pts[i - 1][0] + (pts[i][0] - pts[i - 1][0]) * t + (k === 2 ? 3 : 0);
      const y = pts[i - 1][1] + (pts[i][1] - pts[i - 1][1]) * t - (k === 2 ? 2 : 0);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: tp([x, y]) });
      await page.waitForTimeout(16);
    }
  }
  if (release) await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function playOneMove(cdp, label, shotMid) {
  const before = await waitFor((s) => s.ready && s.chain && s.chain.length >= 3, `a board with a chain (${label})`);
  await touchChain(cdp, before.chain, { release: !shotMid });
  if (shotMid) {
    await page.waitForTimeout(150);
    await page.screenshot({ path: `${shots}/web_phone_mid_chain.png`, scale: 'css' });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  const after = await waitFor((s) => s.moves < before.moves, `the moves counter to go down (${label})`, 20000)
    .catch((e) => { check(`${label}: a touch chain costs a move`, false, e.message); return null; });
  if (after) check(`${label}: a ${before.chain.length}-fruit touch chain costs a move`, true, `moves ${before.moves} -> ${after.moves}`);
  return after;
}

let exitCode = 0;
try {
  await page.goto(url);
  const s0 = await waitFor((s) => s.ready, 'the game to show a board');
  check('the game starts in the page and shows a board', true, `scene ${s0.scene}, ${s0.moves} moves`);
  const dims = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height, devicePixelRatio]; });
  check('the drawing buffer is the CSS size times the pixel ratio capped at 2', dims[0] === 780 && dims[1] === 1688, dims.join(' x '));
  await page.screenshot({ path: `${shots}/web_phone_rest.png`, scale: 'css' });

  const cdp = await context.newCDPSession(page);
  const scrollBefore = await page.evaluate(() => [scrollX, scrollY]);
  const s1 = await playOneMove(cdp, 'online', true);
  const scrollAfter = await page.evaluate(() => [scrollX, scrollY]);
  check('the page does not scroll while a chain is drawn', scrollBefore.join() === scrollAfter.join(), scrollAfter.join());
  await page.screenshot({ path: `${shots}/web_phone_after_move.png`, scale: 'css' });

  // Saved progress survives a reload (the store lives in IndexedDB).
  await page.waitForTimeout(800);
  const stored = await page.evaluate(() => window.fruitWeave.stored());
  await page.reload();
  const s2 = await waitFor((s) => s.ready, 'the board after a reload');
  const storedAgain = await page.evaluate(() => window.fruitWeave.stored());
  const found = await page.evaluate(() => FruitWeaveStore.foundOnLoad === true);
  check('a reload finds the store in IndexedDB', found);
  check('a reload keeps the stored progress', JSON.stringify(stored) === JSON.stringify(storedAgain) && Object.keys(stored).length > 0,
    JSON.stringify(storedAgain));

  // Offline: the service worker's copy starts and plays the game.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await context.setOffline(true);
  await page.reload();
  await waitFor((s) => s.ready, 'the board offline');
  check('with the network off the game starts from its offline copy', true);
  const cdp2 = await context.newCDPSession(page);
  await playOneMove(cdp2, 'offline', false);
  await context.setOffline(false);

  // Landscape: the game keeps a phone-shaped column in the middle.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.width, r.height]; });
  check('in landscape the canvas is a centred portrait column', box[1] < box[2] && Math.abs(box[0] * 2 + box[1] - 844) < 2, box.map(Math.round).join(', '));
  const broken = logs.filter((l) => /Cannot load|CLIP NULL|cannot be loaded|page error/.test(l));
  check('every asset loads in the page', broken.length === 0, broken.slice(0, 3).join(' | '));
} catch (e) {
  check('the phone test ran to its end', false, e.message);
}
await browser.close();
const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
