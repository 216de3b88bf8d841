// A new release reaches a returning player: the site is served as version A and visited, then
// version B is served at the same address with headers that let the browser keep A's files for a
// day. The player is told once that a new version is ready, keeps playing A until they press the
// button, and then runs B, with A's kept copy gone.
//
// usage: node update_test.mjs SITE_DIR OUTPUT_DIR
import fs from "node:fs";
import path from "node:path";
import { asReturningPlayer, launchChromium, playerIn, serveReleases, verdicts, watchedPage } from "./browser.mjs";

const [siteDir, outDir] = process.argv.slice(2);
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const { check, finish } = verdicts();

// Version B: the same site with a mark in its script and a service worker of another version.
const releaseB = path.join(outDir, "release-b");
fs.cpSync(siteDir, releaseB, { recursive: true });
fs.appendFileSync(path.join(releaseB, "app.js"), '\nwindow.release = "B";\n');
const worker = path.join(releaseB, "sw.js");
const versionA = /const VERSION = "([^"]+)"/.exec(fs.readFileSync(path.join(siteDir, "sw.js"), "utf8"))[1];
fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(versionA, "zinkyplok-release-b"));

const server = await serveReleases(siteDir);
const browser = await launchChromium();
const errors = [];
const page = await watchedPage(browser, errors, { width: 1000, height: 800 });
const { start } = playerIn(page, check);
const shot = (name) => page.screenshot({ path: path.join(outDir, `${name}.png`) });

// Version A, kept by its service worker.
await asReturningPlayer(page);
await page.goto(server.address);
await start();
await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });

// Version B is served; the player comes back.
server.serve(releaseB);
await page.reload();
await start();
const told = await page.waitForFunction(() => !document.getElementById("update").hidden, { timeout: 30000 })
  .then(() => true, () => false);
await shot("update-ready");
check("the player is told that a new version is ready", told &&
      (await page.$eval("#updatetext", (e) => e.textContent)) === "A new version is ready." &&
      (await page.$eval("#updatestart", (e) => e.textContent)) === "Start the new version");
check("until then version A goes on", await page.evaluate(() => window.release === undefined));

const started = told && await Promise.all([page.waitForNavigation({ timeout: 30000 }), page.click("#updatestart")])
  .then(() => true, () => false);
if (started) {
  await start();
  await shot("release-b");
}
check("the button starts version B", await page.evaluate(() => window.release === "B"));
check("only version B is kept", JSON.stringify(await page.evaluate(() => caches.keys())) === '["zinkyplok-release-b"]',
      JSON.stringify(await page.evaluate(() => caches.keys())));
check("version B is not offered again", await page.$eval("#update", (e) => e.hidden));

check("no script errors in the page", errors.length === 0, errors.join("; "));
await browser.close();
await server.stop();
finish();
