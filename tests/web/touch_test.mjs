// The site on a phone's screen, upright and on its side: the window laid out for touch (the play
// area as large as the screen allows, tool buttons a finger can hit, in their order, the score
// display at least at its own size), and a DROM board played to its end by touch alone at each
// size; and a hint where the solver's worker cannot run. Screenshots of each layout, high-score table
// and finished board stay in the output directory.
//
// usage: node touch_test.mjs SITE_DIR OUTPUT_DIR
import fs from "node:fs";
import path from "node:path";
import { launchChromium, playerIn, serveSite, verdicts, watchedPage } from "./browser.mjs";

const [siteDir, outDir] = process.argv.slice(2);
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const { check, finish } = verdicts();
const server = await serveSite(siteDir);
const browser = await launchChromium();
const errors = [];

const screens = [
  { width: 360, height: 640, deviceScaleFactor: 1 },
  { width: 640, height: 360, deviceScaleFactor: 1 },
  { width: 390, height: 844, deviceScaleFactor: 2 },
];

// The tool bar's items and the play area as the page lays them out, in CSS pixels.
const layout = (page) => page.evaluate(() => {
  const rect = (e) => { const r = e.getBoundingClientRect(); return { id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
  return {
    items: Array.from(document.getElementById("toolbar").children, rect),
    titles: Array.from(document.querySelectorAll("#toolbar button"), (b) => b.title),
    glyphs: Array.from(document.querySelectorAll("#toolbar button img"), (i) => i.getAttribute("src")),
    box: rect(document.getElementById("box")),
    pageWidth: document.documentElement.scrollWidth,
  };
});
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// Taps the middle of an element.
async function tapOn(page, selector) {
  const r = await page.$eval(selector, (e) => { const b = e.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; });
  await page.touchscreen.tap(r[0], r[1]);
}

// The desktop's layout, for the page turned back to a screen where 1x fits.
const desktopScreen = { width: 1000, height: 800 };
const desktopLayout = (page) => page.evaluate(() => {
  const origin = document.getElementById("window").getBoundingClientRect();
  return JSON.stringify(Array.from(document.querySelectorAll("#toolbar > *, #box, #window"), (e) => {
    const r = e.getBoundingClientRect();
    return [e.id, r.left - origin.left, r.top - origin.top, r.width, r.height];
  }));
});
let desktop;
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(desktopScreen);
  await page.goto(server.address);
  await playerIn(page, check).until("the splash", () => document.getElementById("splash").open);
  desktop = await desktopLayout(page);
  await context.close();
}

for (const screen of screens) {
  const name = `${screen.width}x${screen.height}`;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on("pageerror", (e) => errors.push(`${name}: ${e.message}`));
  await page.setViewport({ ...screen, hasTouch: true, isMobile: true });
  const { until, idle, at, touch } = playerIn(page, check);
  await page.goto(server.address);
  await until("the splash", () => document.getElementById("splash").open);
  await tapOn(page, "#splash");
  await until("the language question", () => document.getElementById("tongue").open);
  await tapOn(page, "#english");
  await idle();

  // ---- The layout ----
  const shown = await layout(page);
  await page.screenshot({ path: path.join(outDir, `${name}.png`) });
  const buttons = shown.items.filter((item) => item.id !== "score");
  const score = shown.items.find((item) => item.id === "score");
  check(`${name}: every tool button is at least 40 CSS pixels square`,
        buttons.every((b) => b.right - b.left >= 40 && b.bottom - b.top >= 40), JSON.stringify(buttons));
  check(`${name}: the tool bar and the play area are on the screen`,
        shown.pageWidth <= screen.width && [...shown.items, shown.box].every((r) => r.left >= 0 && r.right <= screen.width + 0.5 &&
                                                                                r.top >= 0 && r.bottom <= screen.height + 0.5));
  const order = [...shown.items].sort((a, b) => (Math.abs(a.top - b.top) > 20 ? a.top - b.top : a.left - b.left));
  check(`${name}: the tool bar keeps its order, row after row`,
        order.map((r) => r.id).join() === shown.items.map((r) => r.id).join(), order.map((r) => r.id).join());
  check(`${name}: nothing overlaps`, shown.items.every((a, i) => [...shown.items.slice(i + 1), shown.box].every((b) => !overlap(a, b))));
  check(`${name}: each button keeps its glyph and hint`,
        shown.glyphs.every((g) => g.startsWith("assets/")) && shown.titles.length === 15 && shown.titles.every((t) => t.length > 0));
  check(`${name}: the score display at least at its own size`, score.bottom - score.top >= 26 && score.right - score.left >= 120,
        JSON.stringify(score));
  // Scaled as a whole, the window would take this much of the screen's width.
  const whole = Math.min(screen.width / 500, (screen.height - 40) / 390) * 500;
  const playWidth = shown.box.right - shown.box.left;
  if (screen.width < screen.height) {
    check(`${name}: the play area is as wide as the screen`, Math.abs(playWidth - screen.width) <= 1, String(playWidth));
  } else {
    check(`${name}: the play area is larger than the window scaled as a whole`, playWidth > whole + 50, `${playWidth} vs ${whole}`);
  }

  // ---- DROM to its end: two colours, the smallest field, taps only ----
  await tapOn(page, "#DrommBtn");
  await idle();
  const held = async (point) => { await touch([[point]], 800); await idle(); };
  const answerYes = async () => {
    if (await page.$eval("#message", (d) => d.open)) { await tapOn(page, "#messageyes"); await idle(); }
  };
  await held(await at(470, 30)); // the colour symbol, held: one colour less
  await answerYes();
  const sizeButton = await page.$eval("#SizeBtn", (e) => { const r = e.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
  await held(sizeButton); // held: the smaller field
  await answerYes();
  const ended = () => page.evaluate(() => document.getElementById("message").open);
  for (let pass = 0; pass < 12 && !(await ended()); ++pass) {
    for (let r = 8; r >= 0 && !(await ended()); r--) {
      for (let c = 0; c < 12 && !(await ended()); c++) {
        const p = await at(10 + 32 * c + 16, 20 + 32 * r + 16);
        await page.touchscreen.tap(p.x, p.y);
        await page.waitForFunction(() => (!running && events.length === 0) || document.querySelector("dialog[open]"),
                                   { timeout: 30000, polling: 50 });
      }
    }
  }
  const finished = await ended();
  check(`${name}: a DROM board played to its end by touch`, finished);
  if (finished) {
    await tapOn(page, "#messageyes");
    await until("the high-score table", () => document.getElementById("highscore").open);
    await page.screenshot({ path: path.join(outDir, `${name}-highscore.png`) });
    await tapOn(page, "#hsok");
    await idle();
    await page.screenshot({ path: path.join(outDir, `${name}-drom-finished.png`) });
  }
  await page.setViewport(desktopScreen);
  await until("the desktop layout", () => !document.getElementById("window").classList.contains("touch"));
  check(`${name}: on a screen where 1x fits again, the desktop's layout is back`, (await desktopLayout(page)) === desktop);
  await context.close();
}

// ---- A browser where the solver's worker cannot run: the page works the line out itself ----
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on("pageerror", (e) => errors.push(`no worker: ${e.message}`));
  await page.evaluateOnNewDocument(() => {
    window.Worker = class {
      constructor() { setTimeout(() => this.onerror(new Event("error"))); }
      postMessage() {}
      terminate() {}
    };
  });
  await page.setViewport({ width: 1000, height: 800 });
  const { until, idle, scoreText } = playerIn(page, check);
  await page.goto(server.address);
  await until("the splash", () => document.getElementById("splash").open);
  await page.click("#splash");
  await until("the language question", () => document.getElementById("tongue").open);
  await page.click("#english");
  await idle();
  const before = await scoreText();
  await page.focus("#box");
  await page.keyboard.press("h");
  await until("the hint's mark", (b) => Array.from(document.getElementById("scorecanvas").getContext("2d")
    .getImageData(0, 0, 117, 24).data).join() !== b, before);
  check("without the worker, H still shows a hint", (await scoreText()) !== before);
  await context.close();
}

check("no script errors in the pages", errors.length === 0, errors.join("; "));
await browser.close();
await server.stop();
finish();
