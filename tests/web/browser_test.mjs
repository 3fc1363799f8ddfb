// The web build in Debian's chromium: loads cleanly, plays by touch and mouse, keeps records
// over a reload, and draws the board as the window does. Usage: node browser_test.mjs WEBDIR WINDOW_PNG
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { joinablePair } from "./board_path.mjs";
import { decodePng } from "./png.mjs";

const [webDir, windowPng] = process.argv.slice(2);
assert.ok(webDir && windowPng, "usage: node browser_test.mjs WEBDIR WINDOW_PNG");
const SHOT = { seed: 7, frames: 420, width: 390, height: 844 };  // frame 420: the board is dealt and still

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png",
                ".txt": "text/plain; charset=utf-8", ".ttf": "font/ttf", ".webmanifest": "application/manifest+json" };
const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^\/+/, "") || "index.html";
  try {
    const body = readFileSync(join(webDir, path));
    res.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const base = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});
const problems = [], recent = [];
function watch(page) {
  page.on("console", (m) => { recent.push(m.text()); if (recent.length > 20) recent.shift(); });
  page.on("console", (m) => { if (m.type() === "error") problems.push("console error: " + m.text()); });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  page.on("requestfailed", (r) => problems.push("request failed: " + r.url()));
  page.on("request", (r) => { if (!r.url().startsWith(base)) problems.push("fetched from another host: " + r.url()); });
}
const state = (page) => page.evaluate(() => window.orchard.dumpState());
const tappable = (s, name) => s && s.tappable.find((t) => t.name === name);
const tiles = (s) => s.tappable.filter((t) => t.kind === "tile");
// The limits only catch a page that hangs: software drawing on two busy cores runs the page at a
// few frames a second, and its clock with them.
async function until(page, what, test, timeout = 90000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; scene ${s && s.scene}`);
    await page.waitForTimeout(50);
  }
}
const boardReady = (s) => s.scene === "MainGame" && s.PlayScript.ReadyRunFlag && tiles(s).length > 0;

async function gameTime(page, seconds) {
  const t0 = (await state(page)).time;
  await until(page, `${seconds} s of game time`, (n) => n.time >= t0 + seconds);
}

// Tiles slide after a removal on some boards: wait until none moves.
async function settled(page) {
  let last = "";
  for (;;) {
    const s = await state(page);
    const now = JSON.stringify(tiles(s).map((t) => t.rect)) + JSON.stringify(s.board.childCubeObjIdx);
    if (now === last) return s;
    last = now;
    await page.waitForTimeout(150);
  }
}

// Plays one joinable pair by touch and waits until both tiles are gone.
async function playPair(page, s) {
  s = await settled(page);
  const pair = joinablePair(s);
  if (!pair) return false;
  // The game takes one tap per tenth of a second of its own time, which runs
  // slower than the clock when software drawing clamps long frames.
  for (const t of pair) {
    await page.touchscreen.tap(t.center[0], t.center[1]);
    await gameTime(page, 0.2);
  }
  await until(page, `removal of ${pair[0].name} and ${pair[1].name}`,
              (n) => !tappable(n, pair[0].name) && !tappable(n, pair[1].name), 30000).catch(async (e) => {
    await page.screenshot({ path: join(webDir, "browser-test-stuck.png") });
    console.error("last page lines:\n" + recent.join("\n"));
    throw e;
  });
  return true;
}

const results = {};
try {
  // --- A phone: touch, two device pixels per CSS pixel.
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await phone.newPage();
  watch(page);
  // The page's audio contexts, so the test can hold their clocks.
  await page.addInitScript(() => {
    window.audioContexts = [];
    const Base = window.AudioContext;
    window.AudioContext = class extends Base {
      constructor(...a) {
        super(...a);
        window.audioContexts.push(this);
      }
    };
  });
  await page.goto(base + "?seed=11&noads=1");
  await page.waitForFunction(() => window.orchard && window.orchard.times.firstFrame, null, { timeout: 30000 });
  results.firstFrameMs = await page.evaluate(() => window.orchard.times.firstFrame);
  let s = await until(page, "the menu", (n) => n.scene === "Menu" && tappable(n, "ButtonEasy"));
  results.menuTappableMs = await page.evaluate(() => performance.now());
  // A menu at rest draws only its slow decorations, ten times a second.
  const rest0 = await page.evaluate(() => window.orchard.frames());
  await gameTime(page, 1.0);
  const rest1 = await page.evaluate(() => window.orchard.frames());
  results.restingMenuFramesRunDrawn = [rest1.run - rest0.run, rest1.drawn - rest0.drawn];
  assert.ok(rest1.drawn - rest0.drawn < rest1.run - rest0.run, "a resting menu skips frames: " + results.restingMenuFramesRunDrawn);
  const easy = tappable(s, "ButtonEasy");
  assert.ok(easy.rect[0] >= 0 && easy.rect[0] + easy.rect[2] <= 390 && easy.rect[1] + easy.rect[3] <= 844,
            "the Easy button lies on the page in CSS pixels: " + easy.rect);
  await page.touchscreen.tap(easy.center[0], easy.center[1]);
  s = await until(page, "the Easy board", boardReady);
  const before = tiles(s).length;
  assert.ok(await playPair(page, s), "the fresh board has a joinable pair");
  s = await state(page);
  assert.equal(tiles(s).length, before - 2, "two taps on a joinable pair remove two tiles");

  // A page that loses focus pauses, and the clip ringing then stops there, as in the window;
  // after going on, a tap is heard again. The page's audio clock is held meanwhile, so a clip
  // ends only when the game stops it, not by running out first.
  const audioClock = (run) => page.evaluate((on) => Promise.all(window.audioContexts.map((c) => (on ? c.resume() : c.suspend()))), run);
  const ring = async () => {
    const t = tiles(await settled(page))[0];
    await page.touchscreen.tap(t.center[0], t.center[1]);
    return page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const look = () => (window.orchard.soundsPlaying() > 0 || ++frames > 120 ? resolve(window.orchard.soundsPlaying()) : requestAnimationFrame(look));
      look();
    }));
  };
  await audioClock(false);
  results.soundsRingingBeforeBlur = await ring();
  assert.ok(results.soundsRingingBeforeBlur > 0, "a tap on a tile is heard");
  results.soundsRingingWhenPaused = await page.evaluate(() => new Promise((resolve) => {
    window.dispatchEvent(new Event("blur"));
    const look = () => (window.orchard.dumpState().play.paused ? resolve(window.orchard.soundsPlaying()) : requestAnimationFrame(look));
    requestAnimationFrame(look);
  }));
  assert.equal(results.soundsRingingWhenPaused, 0, "the pause stops the page's sounds");
  await audioClock(true);
  await page.evaluate(() => window.dispatchEvent(new Event("focus")));
  s = await state(page);
  const resume = s.tappable.find((t) => t.name === "PbResume");
  assert.ok(resume, "the pause sheet is up: " + s.tappable.map((t) => t.name));
  await page.touchscreen.tap(resume.center[0], resume.center[1]);
  await until(page, "play going on", (n) => !n.play.paused);
  assert.ok((await ring()) > 0, "after the pause a tap is heard again");

  // Sound off with the mouse, then the board cleared and Home, which keeps the setting.
  const sound = tappable(s, "PbSoundOn");
  assert.ok(sound, "the sound switch is on the board screen");
  await page.mouse.click(sound.center[0], sound.center[1]);
  await gameTime(page, 0.2);
  s = await until(page, "sound off", (n) => n.MenuScript.SelSoundFlag === false);
  // What is left on the phone needs no second device pixel: the page moves to a screen of one
  // per CSS pixel, where software drawing has a quarter of the pixels to fill.
  const cdp = await phone.newCDPSession(page);
  await cdp.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
  await page.waitForFunction(() => window.Module._orchard_pixel_ratio() === 1);
  for (let moves = 0; tiles(s).length > 0 && moves < 200; ++moves) {
    if (!(await playPair(page, s))) {
      const shuffle = tappable(s, "PbReshuffle");
      assert.ok(shuffle, "a stuck board can be reshuffled");
      await page.touchscreen.tap(shuffle.center[0], shuffle.center[1]);
      await gameTime(page, 3.2);
    }
    s = await state(page);
  }
  s = await until(page, "the cleared panel", (n) => tappable(n, "PbNext") !== undefined);
  const panel = tappable(s, "PbNext").path.replace(/[^/]*$/, "");
  const stored = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage).filter(([k]) => k.startsWith("orchard/"))));
  assert.ok(Object.keys(stored).some((k) => k.startsWith("orchard/RecordCount")), "a cleared board is recorded: " + JSON.stringify(stored));
  const home = s.tappable.find((t) => t.name === "PbHome" && t.path.startsWith(panel));
  assert.ok(home, "the cleared panel has a Home button");
  await page.touchscreen.tap(home.center[0], home.center[1]);
  await until(page, "the menu after Home", (n) => n.scene === "Menu");
  await page.reload();
  s = await until(page, "the menu after a reload", (n) => n.scene === "Menu" && tappable(n, "ButtonEasy"));
  const again = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage).filter(([k]) => k.startsWith("orchard/"))));
  assert.equal(again["orchard/SelSound"], "i:1", "the sound setting is stored");
  for (const [k, v] of Object.entries(stored)) assert.equal(again[k], v, `${k} survives a reload`);
  // The board screen reads the sound setting when it starts.
  await page.touchscreen.tap(tappable(s, "ButtonEasy").center[0], tappable(s, "ButtonEasy").center[1]);
  s = await until(page, "the Easy board after a reload", boardReady);
  assert.equal(s.MenuScript.SelSoundFlag, false, "the sound switch survives a reload");
  assert.ok(tappable(s, "PbSoundOff") && !tappable(s, "PbSoundOn"), "the board shows sound off after a reload");
  await phone.close();

  // --- The board as the window draws it: same seed, frame and size, one pixel per CSS pixel.
  const desk = await browser.newContext({ viewport: { width: SHOT.width, height: SHOT.height }, deviceScaleFactor: 1 });
  const shotPage = await desk.newPage();
  watch(shotPage);
  await shotPage.goto(base + `?seed=${SHOT.seed}&board=easy&noads=1&dt=0.0166666667&frames=${SHOT.frames}`);
  await until(shotPage, `frame ${SHOT.frames}`, (n) => n.frame >= SHOT.frames, 180000);
  const web = decodePng(await shotPage.screenshot({ path: join(webDir, "browser-test-board.png") }));
  const win = decodePng(readFileSync(windowPng));
  assert.deepEqual([web.width, web.height], [win.width, win.height], "screenshots of the same size");
  let sum = 0, far = 0;
  for (let i = 0; i < web.rgba.length; i += 4) {
    const d = Math.max(...[0, 1, 2].map((k) => Math.abs(web.rgba[i + k] - win.rgba[i + k])));
    sum += d;
    if (d > 64) ++far;
  }
  results.meanPixelDifference = +(sum / (web.width * web.height)).toFixed(2);
  results.pixelsFarOffPercent = +((100 * far) / (web.width * web.height)).toFixed(2);
  await desk.close();
  assert.ok(results.meanPixelDifference < 8 && results.pixelsFarOffPercent < 3,
            "the web board looks as the window's: " + JSON.stringify(results));
  assert.deepEqual(problems, [], "no console error, failed request or other host");
} finally {
  await browser.close();
  server.close();
}

const gz = (f) => gzipSync(readFileSync(join(webDir, f)), { level: 9 }).length;
const shipped = ["orchard.wasm", "orchard.js", "orchard-page.js", "index.html", "emoji.png", "emoji.txt",
                 "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "icon-192.png", "icon-512.png", "manifest.webmanifest", "sw.js"];
results.wasmBytes = statSync(join(webDir, "orchard.wasm")).size;
results.wasmGzipBytes = gz("orchard.wasm");
results.downloadGzipBytes = shipped.reduce((n, f) => n + gz(f), 0);
console.log("browser test passed: " + JSON.stringify(results));
