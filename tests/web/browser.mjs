// The site on a local file server and Debian's chromium, headless, and the steps a player takes in
// it, for the browser tests and the browser benchmarks.
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import path from "node:path";
import puppeteer from "puppeteer-core";

export async function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function listening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
    socket.on("error", () => resolve(false));
  });
}

// Serves siteDir with python3 -m http.server, as the README suggests; stop() ends the server.
export async function serveSite(siteDir) {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1"],
                       { cwd: siteDir, stdio: "ignore" });
  for (let i = 0; i < 100; ++i) {
    if (await listening(port)) {
      return {
        address: `http://127.0.0.1:${port}/`,
        stop: () => new Promise((resolve) => { server.on("exit", resolve); server.kill(); }),
      };
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error("the file server did not start");
}

// Serves one folder after another at the same address, as a host serves one release after the
// next, with headers that let the browser keep every file for a day: serve(folder) switches,
// stop() ends the server.
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".png": "image/png", ".bmp": "image/bmp", ".mp3": "audio/mpeg", ".webmanifest": "application/manifest+json" };
export async function serveReleases(folder) {
  let root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://here").pathname).replace(/\/$/, "/index.html");
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                              "Cache-Control": "max-age=86400" });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    serve: (next) => { root = path.resolve(next); },
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// A fresh profile each time: a first start, with nothing stored.
export function launchChromium() {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: fs.mkdtempSync("/tmp/zp-browser-"),
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
           "--no-first-run", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
}

// From the next load on, the page is a returning player's who answered the language question
// with English.
export function asReturningPlayer(page) {
  return page.evaluateOnNewDocument(() => {
    if (!localStorage.getItem("ZinkyGames/ZinkyPlok/V1")) localStorage.setItem("ZinkyGames/ZinkyPlok/V1", "[common]\ntongue=0\n");
  });
}

// A new page of the browser whose script errors and crashes are collected in `errors`.
export async function watchedPage(browser, errors, viewport) {
  const page = await browser.newPage();
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("error", (e) => errors.push(`the page crashed: ${e.message}`));
  await page.setViewport(viewport);
  return page;
}

// The test's verdicts: check(name, ok, detail) prints and counts; finish() ends the process with
// the tally.
export function verdicts() {
  let passed = 0, failed = 0;
  return {
    check(name, ok, detail = "") {
      if (ok) {
        passed++;
        console.log(`ok: ${name}`);
      } else {
        failed++;
        console.log(`FAILED: ${name} ${detail}`);
      }
      return ok;
    },
    finish() {
      console.log(`${passed} passed, ${failed} failed`);
      process.exit(failed === 0 ? 0 : 1);
    },
  };
}

// What a player does and sees in the page. Waits for conditions, never for fixed times.
export function playerIn(page, check) {
  const until = (what, fn, ...args) =>
    page.waitForFunction(fn, { timeout: 30000, polling: 50 }, ...args).then(() => true, () => check(what, false, "timed out"));
  const idle = () => until("the program to be idle", () => started && !running && events.length === 0);
  // Idle, or a dialog has come up in the middle of an event.
  const settled = () => until("the program to settle",
                              () => (started && !running && events.length === 0) || document.querySelector("dialog[open]"));
  const dialogOpen = (id) => until(`dialog ${id}`, (d) => document.getElementById(d).open, id);
  const isOpen = (id) => page.$eval(`#${id}`, (d) => d.open);
  // A start: the splash clicked away, then the program idle.
  const start = async () => {
    await dialogOpen("splash");
    await page.click("#splash");
    await idle();
  };
  // The play area as the program drew it, in the rules' own 500 x 333 pixels.
  const areaPixels = () => page.evaluate(() => {
    const c = document.getElementById("box");
    return Array.from(c.getContext("2d").getImageData(0, 0, 500, 333).data.filter((_, i) => i % 17 === 0)).join();
  });
  const scoreText = () => page.evaluate(() =>
    Array.from(document.getElementById("scorecanvas").getContext("2d").getImageData(0, 0, 117, 24).data).join());
  // A point of the play area in page coordinates.
  async function at(x, y) {
    const r = await page.$eval("#box", (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width]; });
    const scale = r[2] / 500;
    return { x: r[0] + (x + 0.5) * scale, y: r[1] + (y + 0.5) * scale };
  }
  async function press(x, y, button = "left") {
    const p = await at(x, y);
    await page.mouse.click(p.x, p.y, { button });
    await idle();
  }
  async function tool(id, button = "left") {
    const b = await page.$eval(`#${id}`, (e) => { const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; });
    await page.mouse.click(b[0], b[1], { button });
  }
  // Fingers on the screen: each touch a list of points it passes through, all moving together.
  async function touch(paths, holdMs = 0) {
    const session = await page.createCDPSession();
    const points = (step) => paths.map((path, id) => ({ ...path[Math.min(step, path.length - 1)], id }));
    const steps = Math.max(...paths.map((path) => path.length));
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(0) });
    if (holdMs) await new Promise((r) => setTimeout(r, holdMs));
    for (let step = 1; step < steps; ++step) {
      await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(step) });
    }
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await session.detach();
  }
  // The settings file as the page's export button hands it out, into the folder; its path, or null
  // when none came.
  async function exportSettings(folder) {
    const session = await page.createCDPSession();
    // The setting lasts as long as the session that made it.
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.click("#export");
    const file = path.join(folder, "V1.ini");
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
    await session.detach();
    return fs.existsSync(file) ? file : null;
  }
  return { until, idle, settled, dialogOpen, isOpen, start, areaPixels, scoreText, at, press, tool, touch, exportSettings };
}
