// The browser version played without a mouse, zoomed, and read out: the window at 2x shows the 1x
// picture with every pixel doubled and is zoomed by Ctrl+Plus/Minus, ctrl+wheel and a pinch in
// place of the page; a DROM, a QUARN and a LOPRA board are each played to their end by keys alone
// (QUARN's moves found by tests/e2e/quarn_solver.py from the canvas); the tool buttons carry their
// names in both languages and the score is announced; KAVUL keeps its keys and the shortcuts come
// first; the zoom goes into the exported settings; and the page on a phone. Screenshots of every
// step stay in the output directory.
//
// usage: node keyboard_test.mjs SITE_DIR QUARN_PICTURE OUTPUT_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, playerIn, serveSite, verdicts, watchedPage } from "./browser.mjs";

const [siteDir, quarnPicture, outDir] = process.argv.slice(2);
const quarnSolver = path.join(path.dirname(fileURLToPath(import.meta.url)), "../e2e/quarn_solver.py");
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(path.join(outDir, "downloads"), { recursive: true });
const { check, finish } = verdicts();

const server = await serveSite(siteDir);
const browser = await launchChromium();
const errors = [];
// Room for the window at 2x, not at 3x.
const page = await watchedPage(browser, errors, { width: 1100, height: 900, hasTouch: true });
const { until, idle, settled, dialogOpen, isOpen, areaPixels, scoreText, at, touch, exportSettings } = playerIn(page, check);
let step = 0;
const shot = (name) => page.screenshot({ path: path.join(outDir, `${String(++step).padStart(2, "0")}-${name}.png`) });

// The smallest boards, so that playing them through is quick; English, no music; DROM first.
const SETTINGS = "[common]\ntongue=0\nmusic=0\nmode=1\ngmode=1\ngcmode=2\nimode=4\nsmode=4\n";
const preset = (item, text) => { if (!localStorage.getItem(item)) localStorage.setItem(item, text); };
await page.evaluateOnNewDocument(preset, "ZinkyGames/ZinkyPlok/V1", SETTINGS);

// Keys, each handled to its end before the next (or until a dialog takes over).
async function keys(...names) {
  for (const name of names) {
    const [modifier, key] = name.includes("+") && name.length > 1 ? name.split("+") : [null, name];
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
    await settled();
  }
}
const boxWidth = () => page.$eval("#box", (c) => c.getBoundingClientRect().width);
const dialogUp = () => page.evaluate(() => document.querySelector("dialog[open]") !== null);

await page.goto(server.address);
await dialogOpen("splash");
await until("the splash to close by itself", () => !document.getElementById("splash").open);
await idle();

// ---- Zoom: the largest whole factor that fits at first, then the player's ----
check("with no zoom chosen the window is as large as fits whole", (await boxWidth()) === 1000, String(await boxWidth()));
await keys("Control+-");
check("Ctrl+Minus shows the window at 1x", (await boxWidth()) === 500);
// A part of the page as it is on the screen, into a file.
const grab = async (name, selector) => {
  const r = await page.$eval(selector, (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  const file = path.join(outDir, `${name}.png`);
  await page.screenshot({ path: file, clip: { x: r[0], y: r[1], width: r[2], height: r[3] } });
  return file;
};
const doubled = (file) => {
  const out = file.replace(/\.png$/, "-doubled.png");
  execFileSync("convert", [file, "-scale", "200%", out]);
  return out;
};
// The number of pixels that differ between two pictures; with -subimage-search, where the second,
// smaller one fits best into the first. A glyph's soft edge laid on the face may round one step
// apart from our own flattening of it: 1% allows that, never another colour.
const differing = (a, b, search = false) => Number(execFileSync("sh", ["-c",
  `compare -metric AE ${search ? "-fuzz 1% -subimage-search" : ""} "${a}" "${b}" null: 2>&1 || true`]).toString().split(" ")[0]);
await page.mouse.move(0, 899); // no hover over the tool bar
const areaAt1x = await grab("area-1x", "#box"), buttonAt1x = await grab("button-1x", "#MixBtn");
await shot("window-1x");
await keys("Control+=");
check("Ctrl+Plus shows it at 2x", (await boxWidth()) === 1000);
const areaAt2x = await grab("area-2x", "#box"), buttonAt2x = await grab("button-2x", "#MixBtn");
await shot("window-2x");
check("the play area at 2x is the 1x picture with every pixel doubled", differing(doubled(areaAt1x), areaAt2x) === 0);
// The glyph lies centred, wherever that puts it: the site's own picture on the button's face.
const glyph = path.join(outDir, "glyph.png");
execFileSync("convert", [path.join(siteDir, "assets/mix.png"), "-background", "#d4d0c8", "-flatten", glyph]);
check("the glyph at 1x is its picture pixel for pixel", differing(buttonAt1x, glyph, true) === 0);
check("the glyph at 2x is its picture with every pixel doubled", differing(buttonAt2x, doubled(glyph), true) === 0);
await keys("Control+=");
check("Ctrl+Plus goes no larger than fits", (await boxWidth()) === 1000);

// Ctrl with the wheel and a pinch over the window zoom the window and leave the page's own zoom
// alone.
async function ctrlWheel(deltaY) {
  const middle = await at(250, 160);
  await page.mouse.move(middle.x, middle.y);
  await page.keyboard.down("Control");
  await page.mouse.wheel({ deltaY });
  await page.keyboard.up("Control");
  await idle();
}
async function pinch(from, to) {
  const c = await at(250, 160);
  const fingers = (d) => [{ x: c.x - d, y: c.y }, { x: c.x + d, y: c.y }];
  const steps = [0, 1, 2, 3, 4].map((i) => fingers(from + (to - from) * i / 4));
  await touch([steps.map((f) => f[0]), steps.map((f) => f[1])]);
  await idle();
}
await ctrlWheel(100);
check("ctrl+wheel down shows the window at 1x", (await boxWidth()) === 500);
await ctrlWheel(-100);
check("ctrl+wheel up shows it at 2x", (await boxWidth()) === 1000);
const boardBefore = await areaPixels();
await pinch(160, 80);
check("two fingers pinched together show the window at 1x", (await boxWidth()) === 500);
await pinch(60, 120);
check("two fingers spread apart show it at 2x", (await boxWidth()) === 1000);
check("a pinch presses nothing on the board", (await areaPixels()) === boardBefore);
check("the page itself is not zoomed", await page.evaluate(() => visualViewport.scale === 1 && devicePixelRatio === 1));
// The rules see their own pixels at 2x: the colour symbol (455, 16, 32 x 32) takes a press.
const symbol = await at(470, 30);
await page.mouse.click(symbol.x, symbol.y);
await idle();
check("a click at 2x lands on the rules' own pixel", (await areaPixels()) !== boardBefore);
await page.mouse.click(symbol.x, symbol.y, { button: "right" });
await idle();
// ---- The hint: a long touch on the score display ----
const scoreBefore = await scoreText();
const scoreAt = await page.$eval("#score", (e) => { const r = e.getBoundingClientRect(); return { x: r.left + 20, y: r.top + 10 }; });
await touch([[scoreAt]], 800);
await idle();
check("a long touch on the score display shows the hint's mark", (await scoreText()) !== scoreBefore);

// ---- DROM by keys: Enter on every cell, row by row, until the board is over ----
// A board is over when the solved or stuck message comes; its dialogs are answered with Enter.
async function finishBoard(name) {
  await shot(`${name}-end`);
  check(`${name.toUpperCase()}'s end message shows no empty button`,
        await page.$$eval("#message button", (all) => all.every((b) => b.offsetWidth === 0 || b.textContent.trim() !== "")));
  await keys("Enter");
  await page.waitForFunction(() => document.getElementById("highscore").open || (!running && events.length === 0),
                             { timeout: 30000, polling: 50 });
  if (await isOpen("highscore")) {
    await shot(`${name}-highscores`);
    await keys("Enter");
  }
  await idle();
  return check(`${name.toUpperCase()} is played to its end by keys`, !(await dialogUp()));
}
const toCorner = (n) => keys(...Array(n).fill(["ArrowUp", "ArrowLeft"]).flat());
await keys("ArrowDown"); // the first key shows the cursor
await shot("drom-cursor");
const spoken = () => page.$eval("#scoretext", (e) => e.textContent);
const spokenBefore = await spoken();
let over = false;
for (let sweep = 0; sweep < 30 && !over; ++sweep) {
  await toCorner(12);
  for (let r = 0; r < 9 && !over; ++r) {
    for (let c = 0; c < 6 && !over; ++c) {
      await keys("Enter");
      over = await dialogUp();
      if (!over) await keys("ArrowRight");
    }
    if (!over) await keys("ArrowDown", ...Array(6).fill("ArrowLeft"));
  }
}
const spokenAfter = await spoken();
check("DROM ends by keys", over);
await finishBoard("drom");
check("the score is read out as text when it changes", /^Score: \d+$/.test(spokenAfter) && spokenAfter !== spokenBefore &&
      (await page.$eval("#scoretext", (e) => e.getAttribute("aria-live"))) === "polite", `${spokenBefore} -> ${spokenAfter}`);

// ---- Switching the game in the tool bar: Shift+Tab goes back through the board strip (its Boards
// and Copy buttons and its line) to the tool bar's last button, the arrows walk round to the game's
// button, Space presses it, Escape goes back to the board ----
const INTO_TOOL_BAR = Array(4).fill("Shift+Tab");
async function switchTo(index, name) {
  await keys(...INTO_TOOL_BAR, "ArrowRight", ...Array(index).fill("ArrowRight"));
  const focused = await page.evaluate(() => document.activeElement.id);
  await shot(`focus-${focused}`);
  check(`Shift+Tab and the arrows reach ${name}'s button`, focused === name);
  await keys(" ", "Escape");
}

// ---- QUARN by keys, as a player who thinks: the board is read off the canvas, quarn_solver.py
// gives the keys of a move that leads to its end (Tab to the palette and back, arrows, Enter) ----
const XDOTOOL_KEYS = { Tab: "Tab", Return: "Enter", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight" };
async function canvasPpm() {
  const rgba = await page.evaluate(() =>
    Array.from(document.getElementById("box").getContext("2d").getImageData(0, 0, 500, 333).data));
  const rgb = Buffer.alloc(500 * 333 * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4) { rgb[j++] = rgba[i]; rgb[j++] = rgba[i + 1]; rgb[j++] = rgba[i + 2]; }
  return Buffer.concat([Buffer.from("P6\n500 333\n255\n"), rgb]);
}
await switchTo(9, "QuarnBtn");
await keys("ArrowDown"); // shows the cursor
await shot("quarn-cursor");
over = false;
for (let move = 0; move < 80 && !over; ++move) {
  let plan;
  try {
    plan = execFileSync("python3", [quarnSolver, quarnPicture, "4"], { input: await canvasPpm() }).toString().trim();
  } catch (e) {
    check("a way to solve the QUARN board on the canvas", false, e.message);
    break;
  }
  if (!plan) break;
  if (move === 1) await shot("quarn-move");
  await keys(...Array(4).fill(["ArrowUp", "ArrowLeft"]).flat(), ...plan.split(" ").slice(1).map((k) => XDOTOOL_KEYS[k]));
  over = await dialogUp();
}
check("QUARN ends by keys", over);
await finishBoard("quarn");

// ---- LOPRA by keys: Enter takes a plate up, an arrow pushes it; every plate every way ----
await switchTo(10, "LopraBtn");
over = false;
let held = false;
for (let round = 0; round < 20 && !over; ++round) {
  for (let r = 0; r < 4 && !over; ++r) {
    for (let c = 0; c < 4 && !over; ++c) {
      for (const direction of ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp"]) {
        await toCorner(4);
        await keys(...Array(r).fill("ArrowDown"), ...Array(c).fill("ArrowRight"), "Enter");
        if (!held) {
          await shot("lopra-cursor-holding");
          held = true;
        }
        await keys(direction);
        if ((over = await dialogUp())) break;
      }
    }
  }
}
check("LOPRA ends by keys", over);
await finishBoard("lopra");

// ---- KAVUL keeps its arrow keys; Ctrl+Z and F1 reach the tool buttons' handlers first ----
await switchTo(7, "KavulBtn");
const kavulStart = await spoken();
// A refused move changes nothing; an accepted one raises the score as the piece eats its way.
for (const arrow of ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp"]) {
  await keys(arrow);
  const moved = await page.waitForFunction((before) => document.getElementById("scoretext").textContent !== before,
                                           { timeout: 5000, polling: 50 }, kavulStart).then(() => true, () => false);
  if (moved) break;
}
check("the arrow keys move KAVUL", (await spoken()) !== kavulStart, kavulStart);
// The piece runs on the timer: the move is over once the score has stood still for half a second.
await until("KAVUL's move to end", () => {
  const now = document.getElementById("scoretext").textContent;
  window.steady = now === window.last ? (window.steady || 0) + 1 : 0;
  window.last = now;
  return window.steady >= 10;
});
await shot("kavul-moved");
await keys("Control+z");
check("Ctrl+Z takes the move back", (await spoken()) === kavulStart, await spoken());
await keys("F1");
const help = await browser.waitForTarget((t) => t.url().includes("help.html"), { timeout: 30000 }).catch(() => null);
check("F1 opens the help", help !== null && help.url().endsWith("#The_game"), help ? help.url() : "");
if (help) await (await help.page()).close();
await page.bringToFront();

// ---- Screen readers: every tool button's name and description, in both languages ----
async function toolButtonWords() {
  const words = {};
  for (const id of await page.$$eval("#toolbar button", (b) => b.map((e) => e.id))) {
    const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`), interestingOnly: false });
    words[id] = { name: node.name, description: node.description };
  }
  return words;
}
const languages = [
  { code: "en", mix: "New game", oops: "(Ctrl+Z)", board: "Board", field: "Your name",
    settingsFile: ["Export the settings, high scores and statistics", "Import settings, high scores and statistics"] },
  { code: "de", mix: "Neues Spiel", oops: "(Strg+Z)", board: "Spielfeld", field: "Dein Name",
    settingsFile: ["Einstellungen, Bestenliste und Statistik exportieren", "Einstellungen, Bestenliste und Statistik importieren"] },
];
let previous = null;
for (const language of languages) {
  if (previous) {
    // The language dialog from the tool bar, by keys: into the tool bar, Left past the three
    // buttons after it, Enter; there Tab from English to German.
    await keys(...INTO_TOOL_BAR, "ArrowLeft", "ArrowLeft", "ArrowLeft", "Enter");
    await dialogOpen("tongue");
    await keys("Tab", "Enter");
    await idle();
    await shot(`language-${language.code}`);
  }
  const words = await toolButtonWords();
  const all = Object.values(words);
  check(`[${language.code}] every tool button has its own name and a description`,
        all.length === 15 && new Set(all.map((w) => w.name)).size === 15 && all.every((w) => w.name && w.description),
        JSON.stringify(words));
  check(`[${language.code}] the new-board button is named and its hint names F2`,
        words.MixBtn.name === language.mix && words.MixBtn.description.endsWith("(F2)") &&
        (await page.$eval("#MixBtn", (b) => b.title)) === words.MixBtn.description, JSON.stringify(words.MixBtn));
  check(`[${language.code}] Oops names its key`, words.OopsBtn.description.endsWith(language.oops), words.OopsBtn.description);
  check(`[${language.code}] the board and the page speak the language`,
        (await page.$eval("#box", (b) => b.getAttribute("aria-label"))) === language.board &&
        (await page.evaluate(() => document.documentElement.lang)) === language.code);
  const settingsFile = await page.$$eval("#export, #import", (all) => all.map((e) => e.getAttribute("aria-label")));
  check(`[${language.code}] the settings file's export and import are named`,
        JSON.stringify(settingsFile) === JSON.stringify(language.settingsFile), JSON.stringify(settingsFile));
  check(`[${language.code}] the names changed with the language`, previous === null || words.MixBtn.name !== previous.MixBtn.name);
  previous = words;
}

// ---- The zoom is a setting of its own, carried in the exported file ----
const exported = await exportSettings(path.join(outDir, "downloads"));
const common = exported ? fs.readFileSync(exported, "utf8").split(/^\[/m).find((part) => part.startsWith("common]")) : "";
check("the exported settings carry the zoom", /^zoom=2\r?$/m.test(common || ""), common);

// ---- A phone, upright and on its side: the window fits ----
for (const [width, height] of [[360, 640], [640, 360]]) {
  const phone = await watchedPage(browser, errors, { width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await phone.goto(server.address);
  await playerIn(phone, check).idle();
  await phone.screenshot({ path: path.join(outDir, `${String(++step).padStart(2, "0")}-phone-${width}x${height}.png`) });
  const r = await phone.$eval("#window", (w) => { const b = w.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; });
  check(`on a ${width} x ${height} phone the window fits`, r[0] >= 0 && r[1] >= 0 && r[2] <= width && r[3] <= height, JSON.stringify(r));
}

check("no script errors in the page", errors.length === 0, errors.join("; "));
await browser.close();
await server.stop();
finish();
