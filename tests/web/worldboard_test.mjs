// The world board from the page, against a zinkyplok-server on loopback that lets the site's origin
// call it: first the page's requests themselves (a redirect is not followed, a long answer is not
// read, the body goes as JSON); then a player gives the server's address in the Boards menu's
// dialog, plays today's DROM daily board to its end without a hint (the presses worked out before
// along the Linux headless driver's hints), names themselves in the high-score table and is shown
// their place beside an earlier player's, with their own row marked; the server's board holds it.
// Screenshots and the server's log (which holds no keys) stay in the output directory.
//
// usage: node worldboard_test.mjs SITE_DIR HEADLESS_DRIVER SERVER OUTPUT_DIR
import { spawn } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import readline from "node:readline";
import { asReturningPlayer, freePort, launchChromium, playerIn, serveSite, verdicts, watchedPage } from "./browser.mjs";

const [siteDir, driver, serverProgram, outDir] = process.argv.slice(2);
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const { check, finish } = verdicts();
const NAME = "Zoë Web";

// Today's DROM daily board played along the driver's hints: its code, the day, the score and the
// presses. The driver answers each hint at once (line-buffered), so the whole line takes one run.
async function hintedDaily() {
  const run = spawn("stdbuf", ["-oL", driver], { stdio: ["pipe", "pipe", "inherit"] });
  const answers = readline.createInterface({ input: run.stdout })[Symbol.asyncIterator]();
  const ask = async (command) => {
    run.stdin.write(`${command}\n`);
    return JSON.parse((await answers.next()).value);
  };
  run.stdin.write("start\ngame 1\ndaily\n");
  const presses = [];
  for (let hint = (await ask("hint")).hint; hint && presses.length < 500; hint = (await ask("hint")).hint) {
    for (const point of [hint.press, hint.then].filter(Boolean)) {
      presses.push(point);
      run.stdin.write(`press ${point[0]} ${point[1]}\n`);
    }
  }
  // "Zinky Plok · DROM daily DAY · SCORE (par P) · CODE"
  const parts = (await ask("result")).result.split(" · ");
  const { today } = await ask("today");
  run.stdin.end();
  return { presses, day: today, score: Number.parseInt(parts[2], 10), code: parts[3] };
}

// The world board on a free loopback port with a fresh SQLite file; its log goes to server.log.
async function startWorldBoard(origin) {
  const port = await freePort();
  const log = fs.openSync(path.join(outDir, "server.log"), "w");
  const running = spawn(serverProgram, ["--listen", `127.0.0.1:${port}`, "--db", `sqlite:${path.join(outDir, "world.db")}`,
                                         "--cors-origin", origin, "--data", path.dirname(serverProgram)],
                         { stdio: ["ignore", log, log] });
  const address = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 200; ++i) {
    if (await fetch(`${address}/v1/health`).then((r) => r.ok, () => false)) {
      return { address, stop: () => new Promise((resolve) => { running.on("exit", resolve); running.kill(); }) };
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  running.kill();
  throw new Error("the world board did not start");
}

// Answers as a misbehaving or odd server might, to any origin.
async function startOddServer() {
  const server = http.createServer((request, response) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Content-Type" };
    let body = "";
    request.on("data", (chunk) => { body += chunk; });
    request.on("end", () => {
      if (request.method === "OPTIONS") {
        response.writeHead(204, cors).end();
      } else if (request.url === "/moved") {
        response.writeHead(302, { ...cors, Location: "/echo" }).end();
      } else if (request.url === "/long") {
        response.writeHead(200, cors).end("x".repeat(70 * 1024));
      } else {
        response.writeHead(200, cors).end(`${request.headers["content-type"] ?? ""} ${body}`);
      }
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { address: `http://127.0.0.1:${server.address().port}`, stop: () => new Promise((r) => server.close(r)) };
}

const played = await hintedDaily();
check("the driver plays today's DROM daily board to its end", played.presses.length > 0 && played.score > 0,
      JSON.stringify(played));
const site = await serveSite(siteDir);
const origin = new URL(site.address).origin;
const board = await startWorldBoard(origin);
const odd = await startOddServer();

const browser = await launchChromium();
const errors = [];
const page = await watchedPage(browser, errors, { width: 1000, height: 800 });
const { idle, settled, dialogOpen, isOpen, start, at, tool } = playerIn(page, check);
let step = 0;
const shot = (name) => page.screenshot({ path: path.join(outDir, `${String(++step).padStart(2, "0")}-${name}.png`) });

// A returning English player, with the site's service worker in charge of the page.
await asReturningPlayer(page);
await page.goto(site.address);
await start();
await page.evaluate(() => navigator.serviceWorker.ready);
await page.reload();
await start();
check("the service worker controls the page", await page.evaluate(() => navigator.serviceWorker.controller !== null));

// ---- The page's requests, each as the program makes it; the answer to a ticket the program
// never gave waits in the page. ----
const nowhere = `http://127.0.0.1:${await freePort()}`;
const requests = [
  ["a redirect is not followed", "GET", `${odd.address}/moved`, "", 0, ""],
  ["a long answer is not read", "GET", `${odd.address}/long`, "", 200, ""],
  ["the body goes as JSON", "POST", `${odd.address}/echo`, '{"a":1}', 200, 'application/json {"a":1}'],
  ["no server is no answer", "POST", `${nowhere}/v1/results`, "{}", 0, ""],
  ["only http and https are fetched", "GET", "file:///etc/hostname", "", 0, ""],
];
for (const [i, [name, method, url, body, status, text]] of requests.entries()) {
  const answer = await page.evaluate((ticket, ...request) => new Promise((resolve) => {
    ZP.fetch(ticket, ...request);
    const look = () => (fetches.answers.has(ticket) ? resolve(ZP.fetched(ticket)) : setTimeout(look, 20));
    look();
  }), -1 - i, method, url, body);
  check(name, answer.status === status && answer.body === text, JSON.stringify(answer).slice(0, 200));
}

// ---- The address, given in the Boards menu's dialog ----
async function boardsEntry(label) {
  await page.click("#BoardsBtn");
  await dialogOpen("boardsmenu");
  const labels = await page.$$eval("#boardsentries button", (entries) => entries.map((e) => e.textContent));
  const at = labels.indexOf(label);
  if (!check(`the Boards menu has "${label}"`, at >= 0, JSON.stringify(labels))) return false;
  await page.click(`#boardsentries button:nth-child(${at + 1})`);
  return true;
}
await boardsEntry("World board…");
await dialogOpen("worldboard");
check("the address dialog asks with the field empty and in focus",
      await page.evaluate(() => document.activeElement.id === "wbaddress" && document.activeElement.value === "" &&
                                document.getElementById("wbprompt").textContent.split("\n").length === 2));
await page.keyboard.type(board.address);
await shot("address");
await page.keyboard.press("Enter");
await idle();
// Shown again, it holds the address stored; Escape leaves it as it is.
await boardsEntry("World board…");
await dialogOpen("worldboard");
check("the address dialog holds the stored address", (await page.$eval("#wbaddress", (f) => f.value)) === board.address);
await page.keyboard.type("typed, then cancelled");
await page.keyboard.press("Escape");
await idle();

// Someone else finished the board first, with the same presses.
const earlier = await fetch(`${board.address}/v1/results`, {
  method: "POST", headers: { "Content-Type": "application/json" },
  body: JSON.stringify({ date: played.day, game: "DROM", code: played.code, name: "Early Bird",
                         key: crypto.randomBytes(16).toString("hex"), score: played.score,
                         log: played.presses.map(([x, y]) => `press ${x} ${y}`) }),
});
check("the earlier player's result is taken", earlier.status === 201, String(earlier.status));

// ---- Today's DROM daily board, played to its end by the presses ----
await tool("DrommBtn");
await idle();
await boardsEntry("Today's daily board");
await settled();
if (await isOpen("message")) { // a board in play is asked about first
  await page.click("#messageyes");
  await idle();
}
const shownCode = await page.$eval("#boardline", (e) => e.textContent.split("Code: ")[1] ?? "");
check("the daily board is the driver's", shownCode === played.code, shownCode);
for (const [x, y] of played.presses) {
  const p = await at(x, y);
  await page.mouse.click(p.x, p.y);
  await settled();
}
await dialogOpen("message");
await shot("board-ended");
await page.click("#messageyes");
await dialogOpen("highscore");
await page.$eval("#hsname", (f) => { f.value = ""; });
await page.type("#hsname", NAME);
await page.click("#hsok");

// ---- The place window ----
await dialogOpen("worldplace");
await shot("place");
const place = await page.evaluate(() => ({
  focus: document.activeElement.id,
  heading: document.getElementById("wpheading").textContent,
  place: document.getElementById("wpplace").textContent,
  headings: Array.from(document.querySelectorAll("#wprows th"), (th) => th.textContent),
  rows: Array.from(document.querySelectorAll("#wprows tbody tr"), (tr) => ({
    cells: Array.from(tr.cells, (td) => td.firstChild.textContent), yours: tr.getAttribute("aria-current") === "true",
    spoken: tr.cells[1].textContent, background: getComputedStyle(tr.cells[0]).backgroundColor })),
}));
const mine = place.rows.find((row) => row.yours);
check("the place window tells the place among two", /^You are (1st|2nd) of 2 today, better than \d+ %\.$/.test(place.place) &&
      place.heading === `DROM daily ${played.day}`, JSON.stringify(place));
check("the day's best is a table of place, name and score", place.headings.join() === "Place,Name,Score" &&
      place.rows.length === 2 && place.rows.some((row) => row.cells[1] === "Early Bird" && !row.yours),
      JSON.stringify(place.rows));
check("the player's row is marked for the eye and for screen readers", mine !== undefined && mine.cells[1] === NAME &&
      mine.spoken === `${NAME}, your row` && place.rows.every((row) => row.yours === (row.background === mine.background)),
      JSON.stringify(place.rows));
check("OK has the focus", place.focus === "wpok", place.focus);
await page.keyboard.press("Enter");
await idle();
check("OK closes the place window", !(await isOpen("worldplace")));

// ---- The server's own board ----
const leaderboard = await (await fetch(`${board.address}/v1/leaderboard/${played.day}/DROM`)).json();
const row = leaderboard.rows.find((r) => r.name === NAME);
check("the server's board holds the player's row", row !== undefined && mine !== undefined &&
      String(row.score) === mine.cells[2].replace(/,/g, ""), JSON.stringify(leaderboard));
check("nothing else was told", !(await isOpen("notice")));

// The day's best that could not be read: its text instead of the table.
const unread = await page.evaluate(() => {
  window.placeClosed = ZP.worldBoardPlace({ title: "World board", heading: "DROM daily 2026-12-14",
    place: "You are 12th of 340 today, better than 96 %.", headings: ["Place", "Name", "Score"], rows: [],
    yoursName: "your row", noRows: "The day's best could not be read.", ok: "OK" });
  return { table: document.getElementById("wprows").hidden, text: document.getElementById("wpnorows").textContent };
});
await shot("place-unread");
check("a day's best that could not be read is told instead of the table",
      unread.table && unread.text === "The day's best could not be read.", JSON.stringify(unread));
await page.click("#wpok");
await page.evaluate(() => window.placeClosed);

check("no script errors in the page", errors.length === 0, errors.join("; "));
await browser.close();
await Promise.all([site.stop(), board.stop(), odd.stop()]);
finish();
