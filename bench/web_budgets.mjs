// The browser version's budgets, measured in headless chromium on this machine: the site's size
// without the music, compressed; the time from navigation to the first frame on the canvas; and
// the longest task while the games animate, at H right after a deal on the largest boards and at a
// board's end. Prints the figures; exits 1 when one is over budget.
//
// usage: node bench/web_budgets.mjs SITE_DIR
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import { launchChromium, serveSite } from "../tests/web/browser.mjs";

const siteDir = process.argv[2];
const budgets = { compressedBytes: 1024 * 1024, firstFrameMs: 1000, longestTaskMs: 50 };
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
// Waits until the program has handled every event, or a dialog holds one.
const idle = (page) => page.waitForFunction(
  () => (started && !running && events.length === 0) || !!document.querySelector("dialog[open]"), { polling: 20 });

// From now on the page keeps the durations of its long tasks of any kind (window.tasks) and of its
// own scripts that ran in a long frame (window.scripts): the site's own, the module included, not
// the driver's polling.
function watchTasks() {
  window.tasks = [];
  window.scripts = [];
  new PerformanceObserver((list) => window.tasks.push(...list.getEntries().map((e) => Math.round(e.duration))))
    .observe({ type: "longtask" });
  new PerformanceObserver((list) => {
    for (const frame of list.getEntries()) {
      const own = frame.scripts.filter((s) => s.sourceURL.startsWith(location.origin));
      window.scripts.push(...own.map((s) => Math.round(s.duration)));
    }
  }).observe({ type: "long-animation-frame" });
}

// 2. Tasks while the games animate: KAVUL's idle animation, then DROM's falling bricks and LOPRA's
// plates under a stream of presses. Start-up is over before the watch begins. Returns the longest
// run of the page's own code (the module included) and the durations of tasks of any kind over
// 50 ms.
// A first start in a fresh browser, the language chosen, the watch on.
async function startWatched() {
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
  await page.evaluate(watchTasks);
  return { browser, page };
}

async function animate() {
  const { browser, page } = await startWatched();
  const began = Date.now();
  const box = await page.$eval("#box", (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width / 500]; });
  const click = async (x, y) => { await page.mouse.click(box[0] + x * box[2], box[1] + y * box[2]); await idle(page); };
  await new Promise((r) => setTimeout(r, 3000)); // KAVUL's idle animation runs on the timer
  for (const [button, cells] of [["#DrommBtn", [10, 20, 32, 12, 9]], ["#LopraBtn", [105, 81, 35, 5, 5]]]) {
    await page.click(button);
    await idle(page);
    const [left, top, pitch, columns, rows] = cells;
    presses: for (let r = rows - 1; r >= 0; r--) {
      for (let c = 0; c < columns; c++) {
        await click(left + pitch * c + pitch / 2, top + pitch * r + pitch / 2);
        if (await page.evaluate(() => !!document.querySelector("dialog[open]"))) break presses;
      }
    }
  }
  const result = await page.evaluate(() => ({ longest: Math.max(0, ...window.scripts), tasks: window.tasks }));
  result.seconds = (Date.now() - began) / 1000;
  await browser.close();
  return result;
}
// One session's longest run says more about the machine's other work at that moment than about
// ours: three sessions, and their median is the figure.
const sessions = [];
for (let run = 0; run < 3; ++run) sessions.push(await animate());
const longest = sessions.map((s) => s.longest).sort((a, b) => a - b);
report(`longest run of the page's own code while the games animate, median of 3 sessions (${longest.join(", ")} ms)`,
       longest[1], budgets.longestTaskMs, "ms");
// Tasks of any kind, the browser's own included; on a loaded machine these also wait for a core.
const tasks = sessions.flatMap((s) => s.tasks);
console.log(`tasks of any kind over 50 ms in the 3 sessions: ${tasks.length}${tasks.length ? ` (${tasks.join(", ")} ms)` : ""}`);
// What the machine alone adds: the same watch over a page that only does a step's work every 50 ms,
// for as long as a session lasts.
const floorServer = await serveSite(path.join(path.dirname(fileURLToPath(import.meta.url)), "web-floor"));
const floors = [];
for (let run = 0; run < 3; ++run) {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 800 });
  await page.goto(floorServer.address);
  await page.evaluate(watchTasks);
  await new Promise((r) => setTimeout(r, sessions[run].seconds * 1000));
  floors.push(await page.evaluate(() => Math.max(0, ...window.scripts)));
  await browser.close();
}
await floorServer.stop();
floors.sort((a, b) => a - b);
console.log(`the machine's floor: the longest run of a page doing 3 ms every 50 ms, median of 3 (${floors.join(", ")} ms): ${floors[1]} ms`);

// 3. The pars and the hints' searches, which the worker works out: H right after a deal on the
// largest board of each game, and a DROM board (two colours, the smallest field) played to its end,
// the high-score table closed and the par shown. The longest run of the page's own code from the
// deal until the hint has flashed, and over the whole board.
async function solverSession() {
  const { browser, page } = await startWatched();
  const longestSince = async (start) => {
    if (start) await page.evaluate(() => { window.scripts = []; });
    return page.evaluate(() => Math.max(0, ...window.scripts));
  };
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  const hints = {};
  // SizeBtn steps to the largest board from each game's default difficulty.
  for (const [game, button, steps] of [["KAVUL", "#KavulBtn", 1], ["DROM", "#DrommBtn", 2], ["QUARN", "#QuarnBtn", 1],
                                       ["LOPRA", "#LopraBtn", 3]]) {
    await page.click(button);
    await idle(page);
    for (let i = 0; i < steps; ++i) {
      await page.click("#SizeBtn");
      await idle(page);
    }
    await pause(500);
    await longestSince(true);
    await page.click("#MixBtn");
    await page.focus("#box");
    await page.keyboard.press("h");
    await idle(page);
    await pause(1500); // the answer comes, the hint flashes for a second
    hints[game] = await longestSince(false);
  }
  await page.click("#DrommBtn");
  await idle(page);
  const box = await page.$eval("#box", (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width / 500]; });
  const click = async (x, y, button = "left") => {
    await page.mouse.click(box[0] + x * box[2], box[1] + y * box[2], { button });
    await idle(page);
  };
  const answer = async () => {
    if (await page.evaluate(() => document.getElementById("message").open)) { await page.click("#messageyes"); await idle(page); }
  };
  await click(470, 30, "right"); // one colour less
  await answer();
  for (let i = 0; i < 3; ++i) { // the smallest field
    await page.click("#SizeBtn", { button: "right" });
    await answer();
    await idle(page);
  }
  await longestSince(true);
  const ended = () => page.evaluate(() => document.getElementById("message").open);
  for (let pass = 0; pass < 12 && !(await ended()); ++pass) {
    for (let r = 8; r >= 0 && !(await ended()); r--) {
      for (let c = 0; c < 12 && !(await ended()); c++) await click(10 + 32 * c + 16, 20 + 32 * r + 16);
    }
  }
  let end = null;
  if (await ended()) {
    await page.click("#messageyes");
    await page.waitForFunction(() => document.getElementById("highscore").open, { polling: 20 });
    await page.click("#hsok");
    await idle(page);
    await pause(1000);
    end = await longestSince(false);
  }
  await browser.close();
  return { hints, end };
}
const solverRuns = [];
for (let run = 0; run < 3; ++run) solverRuns.push(await solverSession());
const hintFigures = solverRuns.map((r) => Math.max(...Object.values(r.hints))).sort((a, b) => a - b);
console.log(`H right after a deal on the largest boards, per session: ${solverRuns.map((r) =>
  Object.entries(r.hints).map(([game, ms]) => `${game} ${ms}`).join(", ")).join(" | ")} ms`);
report(`longest run of the page's own code at H right after a deal on the largest boards, median of 3 sessions (${hintFigures.join(", ")} ms)`,
       hintFigures[1], budgets.longestTaskMs, "ms");
const endFigures = solverRuns.map((r) => r.end ?? Infinity).sort((a, b) => a - b);
report(`longest run of the page's own code over a DROM board played to its end, par shown, median of 3 sessions (${endFigures.join(", ")} ms)`,
       endFigures[1], budgets.longestTaskMs, "ms");

// 4. First frame, from a fresh profile each time (nothing cached): the median of five, as one start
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
