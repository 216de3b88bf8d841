// The site on a local file server and Debian's chromium, headless, for the browser test and the
// browser benchmarks.
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import puppeteer from "puppeteer-core";

async function freePort() {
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
