// The browser version's budgets, measured in headless chromium on this machine: the site's size
// without the music, compressed; the time from navigation to the first frame on the canvas; and
// the longest task while the games animate. Prints the figures; exits 1 when one is over budget.
//
// usage: node bench/web_budgets.mjs SITE_DIR
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { launchChromium, serveSite } from "../tests/web/browser.mjs";

const siteDir = process.argv[2];
const budgets = { compressedBytes: 1.5 * 1024 * 1024, firstFrameMs: 1000, longestTaskMs: 50 };
let over = false;
function report(name, value, budget, unit) {
  const ok = value <= budget;
  over ||= !ok;
  console.log(`${name}: ${value.toFixed(unit === "bytes" ? 0 : 1)} ${unit} (budget ${budget} ${unit})${ok ? "" : "  OVER BUDGET"}`);
}

// 1. Size: every file but the tunes, each compressed as a server would send it.
function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
const shipped = files(siteDir).filter((f) => !path.relative(siteDir, f).startsWith("music"));
const compressed = shipped.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length, 0);
report("site without music, gzip -9", compressed, budgets.compressedBytes, "bytes");

const server = await serveSite(siteDir);
const idle = (page) => page.waitForFunction(() => started && !running && events.length === 0, { polling: 20 });

// 2. Tasks while the games animate: KAVUL's idle animation, then DROM's falling bricks and LOPRA's
// plates under a stream of presses. Start-up is over before the watch begins.
const browser = await launchChromium();
const page = await browser.newPage();
await page.setViewport({ width: 1000, height: 800 });
await page.goto(server.address);
await page.waitForFunction(() => document.getElementById("splash").open);
await page.click("#splash");
await page.waitForFunction(() => document.getElementById("tongue").open);
await page.click("#english");
await idle(page);
// The service worker keeps its copies of every file after the first visit; that once-only work
// is not the games'.
await page.evaluate(() => navigator.serviceWorker.ready);
await page.evaluate(() => {
  window.tasks = [];
  window.scripts = [];
  new PerformanceObserver((list) => window.tasks.push(...list.getEntries().map((e) => Math.round(e.duration))))
    .observe({ type: "longtask" });
  // Which code ran in a long frame: the page's own scripts (the module included), by duration.
  new PerformanceObserver((list) => {
    for (const frame of list.getEntries()) {
      window.scripts.push(...frame.scripts.map((s) => Math.round(s.duration)));
    }
  }).observe({ type: "long-animation-frame" });
});
const box = await page.$eval("#box", (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width / 500]; });
const click = async (x, y) => { await page.mouse.click(box[0] + x * box[2], box[1] + y * box[2]); await idle(page); };
await new Promise((r) => setTimeout(r, 3000)); // KAVUL's idle animation runs on the timer
for (const [button, cells] of [["#DrommBtn", [10, 20, 32, 12, 9]], ["#LopraBtn", [105, 81, 35, 5, 5]]]) {
  await page.click(button);
  await idle(page);
  const [left, top, pitch, columns, rows] = cells;
  for (let r = rows - 1; r >= 0; r--) {
    for (let c = 0; c < columns; c++) {
      await click(left + pitch * c + pitch / 2, top + pitch * r + pitch / 2);
      if (await page.evaluate(() => !!document.querySelector("dialog[open]"))) break;
    }
  }
}
const tasks = await page.evaluate(() => window.tasks);
const scripts = await page.evaluate(() => window.scripts);
report("longest run of the page's own code while the games animate", Math.max(0, ...scripts), budgets.longestTaskMs, "ms");
// Tasks of any kind, the browser's own included; on a loaded machine these also wait for a core.
console.log(`tasks of any kind over 50 ms: ${tasks.length}${tasks.length ? ` (${tasks.join(", ")} ms)` : ""}`);
await browser.close();
// 3. First frame, from a fresh profile each time (nothing cached): the median of five, as one start
// on a busy machine says little; the slowest is printed beside it.
const firstFrames = [];
for (let run = 0; run < 5; ++run) {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(server.address);
  await page.waitForFunction(() => firstFrameAt !== null, { polling: 10 });
  firstFrames.push(await page.evaluate(() => firstFrameAt));
  await browser.close();
}
firstFrames.sort((a, b) => a - b);
report(`first frame after navigation, median of 5 cold starts (slowest ${firstFrames[4].toFixed(0)} ms)`,
       firstFrames[2], budgets.firstFrameMs, "ms");

await server.stop();
process.exit(over ? 1 : 0);
