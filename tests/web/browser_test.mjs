// Plays the browser version in Debian's headless chromium as a player would, against the site
// served on localhost: first start (Escape and the close box on the language question, the game
// pictures as they were made), a move in each game by mouse and by touch, a finished DROM board
// with a name stored, the table after a reload, the exported settings file read back by the
// Linux headless driver, an import that keeps its settings through the restart, loses no stored
// row and tells what it took, a second page that sees what the first stores, the board strip (the
// code shown and copied, a mistyped code refused, the table of known codes dealing the boards the
// Linux program deals), the statistics dialog with a fixture view, and a start with the server
// stopped. Waits for conditions, never for
// fixed times; screenshots of every step stay in the output directory.
//
// usage: node browser_test.mjs SITE_DIR HEADLESS_DRIVER OUTPUT_DIR PROGRAM_DIR
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { launchChromium, playerIn, serveSite, verdicts, watchedPage } from "./browser.mjs";

const [siteDir, driver, outDir, programDir] = process.argv.slice(2);
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(path.join(outDir, "downloads"), { recursive: true });
let step = 0;
const { check, finish } = verdicts();

const server = await serveSite(siteDir);
const site = server.address;
const browser = await launchChromium();
const errors = [];
const page = await watchedPage(browser, errors, { width: 1000, height: 800, hasTouch: true });
const { until, idle, settled, dialogOpen, isOpen, areaPixels, scoreText, at, press, tool, touch, exportSettings } =
  playerIn(page, check);
const session = await page.createCDPSession();

const shot = (name) => page.screenshot({ path: path.join(outDir, `${String(++step).padStart(2, "0")}-${name}.png`) });
// Presses the points in turn until one changes the play area (a move may be refused on a random board).
// Whether `read` gives something other than `before` within `ms`: the solver's worker shares the
// machine with the page, and a busy machine may draw a move's end a little after the event.
async function changesWithin(read, before, ms) {
  for (const end = Date.now() + ms; ; await new Promise((r) => setTimeout(r, 50))) {
    if ((await read()) !== before) return true;
    if (Date.now() > end) return false;
  }
}
async function somePressChanges(name, points) {
  for (const [x, y] of points) {
    const before = await areaPixels();
    await press(x, y);
    if (await changesWithin(areaPixels, before, 1000)) return check(`${name} changes the board`, true);
  }
  return check(`${name} changes the board`, false);
}
const cells = (left, top, pitch, columns, rows) => {
  const points = [];
  for (let r = rows - 1; r >= 0; r--) for (let c = 0; c < columns; c++) points.push([left + pitch * c + pitch / 2, top + pitch * r + pitch / 2]);
  return points;
};
async function swipe(x, y, dx, dy) {
  const p = await at(x, y);
  await touch([[0, 1, 2, 3, 4, 5].map((i) => ({ x: p.x + dx * i / 5, y: p.y + dy * i / 5 }))]);
  await idle();
}

// ---- First start: splash, then the language question ----
await page.goto(site);
await dialogOpen("splash");
const firstFrame = await page.evaluate(() => firstFrameAt);
check("the first frame is on the canvas", firstFrame !== null, String(firstFrame));
await shot("splash");
await page.click("#splash");
await dialogOpen("tongue");
await shot("language-question");
// Escape leaves the question open; its close box dismisses it without a choice, so it comes
// again at the next start.
await page.keyboard.press("Escape");
await page.keyboard.press("Escape");
check("Escape leaves the language question open", await page.$eval("#tongue", (d) => d.open));
await page.click("#tongueclose");
await idle();
check("the close box dismisses it with English texts", !(await page.$eval("#tongue", (d) => d.open)) &&
      (await page.evaluate(() => document.documentElement.lang)) === "en");
await page.reload();
await dialogOpen("splash");
await page.click("#splash");
await dialogOpen("tongue");
await page.click("#english");
await idle();
// The site brings the game pictures as WebP; the program reads the very BMP files they were made as.
for (const name of ["b1", "b2", "b3", "b4"]) {
  const made = crypto.createHash("sha256").update(fs.readFileSync(path.join(programDir, `${name}.bmp`))).digest("hex");
  const read = await page.evaluate(async (file) => {
    const digest = await crypto.subtle.digest("SHA-256", Module.FS.readFile(file));
    return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
  }, `/program/${name}.bmp`);
  check(`${name}.bmp reaches the program unchanged`, read === made);
}
check("the hints are English", (await page.$eval("#MixBtn", (b) => b.title)).length > 0 &&
      (await page.$eval("#KavulBtn", (b) => b.getAttribute("aria-pressed"))) === "true");

// ---- KAVUL: keys by mouse-free swipe, then presses ----
let score = await scoreText();
for (const [dx, dy] of [[80, 0], [0, 80], [-80, 0], [0, -80], [80, 0], [0, 80]]) {
  await swipe(250, 160, dx, dy);
  if (await changesWithin(scoreText, score, 2000)) break;
}
check("a swipe moves KAVUL and raises the score", (await scoreText()) !== score);
await somePressChanges("a KAVUL press", cells(56, 54, 32, 9, 7));
await shot("kavul");

// ---- DROM by mouse and by touch; a long touch replays the board ----
await tool("DrommBtn");
await idle();
await shot("drom");
await somePressChanges("a DROM press", cells(10, 20, 32, 12, 9));
await tool("MixBtn");
await dialogOpen("message"); // a board in play: asked first
await page.click("#messageyes");
await idle();
const dealt = await areaPixels();
let tapped = false;
for (const [x, y] of cells(10, 20, 32, 12, 9)) {
  const p = await at(x, y);
  await page.touchscreen.tap(p.x, p.y);
  await idle();
  if ((await areaPixels()) !== dealt) { tapped = true; break; }
}
check("a tap removes DROM bricks", tapped);
// Long touch on MixBtn = right button: the same board again.
const mix = await page.$eval("#MixBtn", (e) => { const r = e.getBoundingClientRect(); return { x: r.left + 10, y: r.top + 10 }; });
await touch([[mix]], 800);
await dialogOpen("message");
await page.click("#messageyes");
await idle();
check("a long touch on the new-board button deals the same board again", (await areaPixels()) === dealt);

// ---- QUARN and LOPRA by mouse ----
await tool("QuarnBtn");
await idle();
await somePressChanges("a QUARN palette press", [[385, 44], [435, 44]]);
await somePressChanges("a QUARN move", cells(46, 41, 42, 6, 6));
await shot("quarn");
await tool("LopraBtn");
await idle();
await somePressChanges("a LOPRA move", cells(105, 81, 35, 5, 5));
await shot("lopra");

// ---- A finished DROM board: two colours, the smallest field, pressed until it is over ----
await tool("DrommBtn");
await idle();
await press(470, 30, "right"); // the colour symbol, right button: one colour less
if (await page.$eval("#message", (d) => d.open)) { await page.click("#messageyes"); await idle(); }
await tool("SizeBtn", "right");
if (await page.$eval("#message", (d) => d.open)) { await page.click("#messageyes"); await idle(); }
await idle();
let named = false;
for (let board = 0; board < 20 && !named; ++board) {
  for (let pass = 0; pass < 12; ++pass) {
    for (const [x, y] of cells(10, 20, 32, 12, 9)) {
      const p = await at(x, y);
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction(() => (!running && events.length === 0) || document.querySelector("dialog[open]"),
                                 { timeout: 30000, polling: 50 });
      if (await page.$eval("#message", (d) => d.open)) break;
    }
    if (await page.$eval("#message", (d) => d.open)) break;
  }
  if (!(await page.$eval("#message", (d) => d.open))) break;
  await shot("drom-finished");
  await page.click("#messageyes");
  await page.waitForFunction(() => document.getElementById("highscore").open || (!running && events.length === 0),
                             { timeout: 30000, polling: 50 });
  if (await page.$eval("#highscore", (d) => d.open)) {
    if (await page.$("#hsname")) {
      await page.$eval("#hsname", (f) => { f.value = ""; });
      // What the table cannot hold is refused as it is typed, and the field says why.
      await page.type("#hsname", "Ł");
      const [refusedValue, refusal] = await page.$eval("#hsname", (f) => [f.value, f.validationMessage]);
      check("the name field refuses what the table cannot hold", refusedValue === "", refusedValue);
      check("the name field says why", refusal.endsWith(": Ł"), refusal);
      await page.type("#hsname", "Zoë Browser");
      await shot("highscore-name");
      named = true;
    }
    await page.click("#hsok");
  }
  await idle();
  if (!named) {
    await tool("MixBtn");
    await idle();
  }
}
check("a finished DROM board stores a name", named);

// The table from the tool bar, after a reload.
async function tableRows() {
  await tool("HighScoreBtn");
  await dialogOpen("highscore");
  const rows = await page.$$eval("#hsrows tr", (trs) => trs.map((tr) => [tr.cells[1].textContent, tr.cells[2].textContent.trim()]));
  await page.click("#hsok");
  await idle();
  return rows;
}
await page.reload();
await dialogOpen("splash");
await page.click("#splash");
await idle();
check("no language question once answered", !(await page.$eval("#tongue", (d) => d.open)));
const rows = await tableRows();
await shot("table-after-reload");
check("the table keeps the name after a reload", rows.some(([name]) => name === "Zoë Browser"), JSON.stringify(rows));

// ---- The exported settings file, read by the Linux program's headless driver ----
const exported = await exportSettings(path.join(outDir, "downloads"));
if (check("the settings file is exported", exported !== null)) {
  const dump = JSON.parse(execFileSync(driver, ["--settings", exported], { input: "start\nhighscores\ndump\n" }).toString());
  const linuxRows = dump.highscore.rows.map(([name, score]) => [name, score]);
  const webRows = rows.map(([name, score]) => [name, score === "-----" ? 0 : Number(score)]);
  check("the Linux program reads the same rows", JSON.stringify(linuxRows) === JSON.stringify(webRows),
        `${JSON.stringify(linuxRows)} vs ${JSON.stringify(webRows)}`);
}

// ---- Import: a file that is not ours changes nothing ----
const foreign = path.join(outDir, "foreign.ini");
fs.writeFileSync(foreign, "{\"not\": \"a settings file\"}\n");
const storedBefore = await page.evaluate(() => localStorage.getItem(SETTINGS_ITEM));
await (await page.$("#import")).uploadFile(foreign);
await dialogOpen("notice");
check("a foreign file is refused and the stored settings stay",
      (await page.evaluate(() => localStorage.getItem(SETTINGS_ITEM))) === storedBefore);
await page.click("#notice button");

// ---- Import: German and QUARN from a file with one row for QUARN 4 x 4 (the stored DROM row,
// copied there), a damaged row and no DROM rows. Its settings stay through the restart; no stored
// row is lost and the player is told what was taken. ----
const storedRow = /^g060=(.*)$/m.exec(storedBefore)[1];
const imported = path.join(outDir, "imported.ini");
fs.writeFileSync(imported, `[common]\ntongue=1\nmode=2\nimode=4\n[highscore]\ni040=${storedRow}\ni041=cut sh\n`);
await (await page.$("#import")).uploadFile(imported);
await dialogOpen("message");
await shot("import-report");
check("the import tells what it took", (await page.$eval("#messagetext", (e) => e.textContent)) ===
      "The settings of the file were taken.\nHigh-score rows added: 1.\nUnreadable, left out: QUARN 4 x 4 board, place 2.",
      await page.$eval("#messagetext", (e) => e.textContent));
await Promise.all([page.waitForNavigation(), page.click("#messageyes")]);
await dialogOpen("splash");
await page.click("#splash");
await idle();
const storedAfter = await page.evaluate(() => localStorage.getItem(SETTINGS_ITEM));
check("the imported settings are stored after the restart", /^tongue=1$/m.test(storedAfter) && /^mode=2$/m.test(storedAfter),
      storedAfter);
check("the page runs in German on QUARN", (await page.evaluate(() => document.documentElement.lang)) === "de" &&
      (await page.$eval("#QuarnBtn", (b) => b.getAttribute("aria-pressed"))) === "true");
check("the stored DROM row is kept", storedAfter.includes(`g060=${storedRow}`));
const quarnRows = await tableRows();
check("the file's row is in the QUARN table", quarnRows[0][0] === "Zoë Browser", JSON.stringify(quarnRows));
check("the export and import buttons are named in German",
      (await page.$eval("#export", (b) => b.getAttribute("aria-label"))) === "Einstellungen, Bestenliste und Statistik exportieren" &&
      (await page.$eval("#import", (b) => b.getAttribute("aria-label"))) === "Einstellungen, Bestenliste und Statistik importieren");

// ---- A second page of the site: what one stores, the other shows ----
const second = await watchedPage(browser, errors, { width: 1000, height: 800 });
const other = playerIn(second, check);
await second.goto(site);
await other.dialogOpen("splash");
await second.click("#splash");
await other.idle();
// The second page clears the QUARN table, turns the sound off, speaks English and is hidden.
await other.tool("HighScoreBtn");
await other.dialogOpen("highscore");
await second.click("#hsclear");
await second.click("#hsok");
await other.idle();
await other.tool("soundbtn");
await other.idle();
await other.tool("TongueBtn");
await other.dialogOpen("tongue");
await second.click("#english");
await other.idle();
await second.evaluate(() => saveSettings());
await page.bringToFront();
await until("the first page to follow the language", () => document.documentElement.lang === "en");
check("the first page follows the sound and the language stored by the second",
      (await page.$eval("#soundbtn", (b) => b.getAttribute("aria-pressed"))) === "false" &&
      (await page.$eval("#MixBtn", (b) => b.getAttribute("aria-label"))) === "New game");
check("the first page shows the table the second stored",
      (await tableRows()).every(([name, score]) => name === "Mr. Brain" && score === "-----"));
await second.close();

// ---- Sound: the clips decoded after the first touch; the music pauses and moves on ----
check("the 18 clips are decoded", await page.evaluate(() => clips.filter(Boolean).length === 18));
await until("a tune to play", () => ZP.music.playing() === 1);
const firstTune = await page.evaluate(() => ZP.music.tune.src);
await tool("MidiBtn");
await idle();
check("music off pauses the tune", await page.evaluate(() => ZP.music.playing() === 0));
await tool("MidiBtn");
await idle();
await until("the next tune to play", () => ZP.music.playing() === 1);
check("music on again plays the next tune", (await page.evaluate(() => ZP.music.tune.src)) !== firstTune);

// ---- Offline: the service worker keeps every file ----
await page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready, { timeout: 30000 });
await page.evaluate(() => navigator.serviceWorker.ready);
await page.reload(); // now under the worker's control
await dialogOpen("splash");
await server.stop();
await page.reload();
await dialogOpen("splash");
await page.click("#splash");
await idle();
check("a reload with the server stopped still starts and draws", (await page.evaluate(() => firstFrameAt)) !== null);
await somePressChanges("a press offline", [[385, 44], [435, 44]]); // QUARN, as imported
await shot("offline");

const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
check("the browser can install the site as an app", installabilityErrors.length === 0,
      JSON.stringify(installabilityErrors));

// Help is a page of the site, opened at the topic of the language (kept for offline play too).
await tool("HelpBtn");
const help = await browser.waitForTarget((t) => t.url().includes("help.html"), { timeout: 30000 }).catch(() => null);
check("help opens at the English topic", help !== null && help.url().endsWith("help.html#The_game"), help ? help.url() : "");
const helpPage = help && (await help.page());
check("the help page is there offline", helpPage !== null &&
      (await helpPage.waitForSelector('a[name="The_game"]', { timeout: 30000 }).then(() => true, () => false)));

if (helpPage) await helpPage.close();
await page.bringToFront();

// The home page button opens the site's own home page.
await tool("ZinkyBtn");
const home = await browser.waitForTarget((t) => t.url().includes("home.html"), { timeout: 30000 }).catch(() => null);
check("the home page button opens the site's home page", home !== null && home.url() === `${site}home.html`,
      home ? home.url() : "");
if (home) await (await home.page()).close();
await page.bringToFront();

// ---- The board strip: the code shown and copied, codes played through the Boards menu (F3) ----
await page.bringToFront();
await idle();
await browser.defaultBrowserContext().overridePermissions(site, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
const lineCode = () => page.$eval("#boardline", (e) => e.textContent.split("Code: ")[1] ?? "");
const shownCode = await lineCode();
check("the strip shows the board's code", /^[A-Z]+-\d+-[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(shownCode), shownCode);
await page.click("#CopyCodeBtn");
await idle();
const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
check("Copy puts the code on the clipboard", (await clipboard()) === shownCode, await clipboard());
// F3 from the board, the second entry (under today's daily board), the text typed, Enter; a board
// in play is given up.
async function playCode(text) {
  await page.focus("#box");
  await page.keyboard.press("F3");
  await dialogOpen("boardsmenu");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await dialogOpen("codedialog");
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
  await settled();
}
await tool("TongueBtn");
await dialogOpen("tongue");
await page.click("#german");
await idle();
const typo = shownCode.slice(0, -1) + (shownCode.endsWith("A") ? "B" : "A");
const beforeTypo = await areaPixels();
await playCode(typo.toLowerCase());
await dialogOpen("message");
await shot("code-refused");
check("a mistyped code is refused in the player's language",
      (await page.$eval("#messagetext", (e) => e.textContent)).startsWith("Das ist kein gültiger Brettcode."));
await page.click("#messageyes");
await idle();
check("the board stays after a refused code", (await areaPixels()) === beforeTypo && (await lineCode()) === shownCode);
// The codes whose boards every build must deal alike: each gives here the board the Linux
// program's headless driver draws for it (KAVUL's only its code: its creatures move on at once).
const known = [...fs.readFileSync(new URL("../shell/BoardCodeTest.cpp", import.meta.url), "utf8")
  .matchAll(/\{"([A-Z]+-\d+-[0-9A-Z]{4}-[0-9A-Z]{4})", \d+ull\}/g)].map((m) => m[1]);
check("the table of known codes is read", known.length >= 8, String(known.length));
for (const code of known) {
  await playCode(code);
  if (await isOpen("message")) {
    await page.click("#messageyes");
    await idle();
  }
  const frame = path.join(outDir, "known.bmp");
  execFileSync(driver, [], { input: `start 1\nplay ${code}\nframe ${frame}\n` });
  const drawn = Array.from(execFileSync("convert", [frame, "-depth", "8", "rgba:-"])).filter((_, i) => i % 17 === 0).join();
  // Long enough for a loaded machine, where the page shares the cores with the solver's worker.
  const same = code.startsWith("KAVUL") || (await changesWithin(async () => (await areaPixels()) === drawn, false, 10000));
  if (!same) {
    // What was drawn instead, beside what the driver drew, for a look afterwards.
    await shot(`code-${code}`);
    fs.copyFileSync(frame, path.join(outDir, `code-${code}-driver.bmp`));
  }
  const open = await page.$$eval("dialog[open]", (ds) => ds.map((d) => d.id).join());
  check(`${code} deals the board the Linux program deals`, same && (await lineCode()) === code,
        `line "${await lineCode()}", dialogs open: ${open || "none"}`);
}
await shot("code-played");
await page.evaluate(() => navigator.clipboard.writeText(""));
await page.focus("#box");
await page.keyboard.down("Control");
await page.keyboard.press("KeyC");
await page.keyboard.up("Control");
await idle();
check("Ctrl+C copies the code", (await clipboard()) === known[known.length - 1], await clipboard());

// ---- The statistics dialog with a fixture view: rows, the chart's pixels and its name ----
const shownStats = await page.evaluate(() => {
  const w = 30, h = 10, pixels = Module._malloc(w * h * 4);
  Module.HEAPU8.fill(255, pixels, pixels + w * h * 4);
  Module.HEAPU8.set([255, 0, 0, 255], pixels);
  window.statisticsClosed = ZP.statistics(["Statistics", "DROM\nlevel 2, 3 colors", "The last 30 daily results"],
                                          "Boards played\n12\nBest score\n1,420", pixels, w, h);
  Module._free(pixels);
  const chart = document.getElementById("statschart");
  return {
    open: document.getElementById("statistics").open,
    rows: Array.from(document.querySelectorAll("#statsrows td"), (td) => td.textContent).join("|"),
    name: chart.getAttribute("aria-label"),
    corner: Array.from(chart.getContext("2d").getImageData(0, 0, 2, 1).data).join(),
  };
});
await shot("statistics");
check("the statistics dialog shows the view", shownStats.open && shownStats.rows === "Boards played|12|Best score|1,420" &&
      shownStats.name === "The last 30 daily results" && shownStats.corner === "255,0,0,255,255,255,255,255",
      JSON.stringify(shownStats));
await page.click("#statistics menu button");
await page.evaluate(() => window.statisticsClosed);

// The exit button asks first; Yes ends the program, which writes its settings.
await idle();
await tool("ExitBtn");
await dialogOpen("message");
await page.click("#messageyes");
await until("the program to end", () => !document.getElementById("ended").hidden);
check("the program has ended", await page.$eval("#ended", (e) => !e.hidden));

check("no script errors in the page", errors.length === 0, errors.join("; "));
await browser.close();
finish();
