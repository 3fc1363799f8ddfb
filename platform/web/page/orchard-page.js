// Starts the game once its fonts and emoji page are in, and gives tests and tools window.orchard.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  const times = {};
  const emoji = Promise.all([
    fetch("emoji.txt").then((r) => r.text()),
    fetch("emoji.png").then((r) => r.blob()).then((b) => createImageBitmap(b, {premultiplyAlpha: "none", colorSpaceConversion: "none"})),
  ]).then(([index, bitmap]) => {
    const c = document.createElement("canvas");
    c.width = bitmap.width;
    c.height = bitmap.height;
    const g = c.getContext("2d", {willReadFrequently: true});
    g.drawImage(bitmap, 0, 0);
    const glyphs = new Map(), codepoints = new Set();
    for (const line of index.split("\n")) {
      const m = /^(\d+) (\d+) (\d+) (\d+) (.+)$/.exec(line);
      if (!m) continue;
      glyphs.set(m[5], {x: +m[1], y: +m[2], w: +m[3], h: +m[4]});
      codepoints.add(m[5].codePointAt(0));
    }
    times.emoji = performance.now();
    return {glyphs, codepoints, width: c.width, pixels: g.getImageData(0, 0, c.width, c.height).data};
  }).catch((e) => {
    console.warn("Emoji page not loaded (" + e + "); fruit faces are drawn instead");
    return null;
  });
  const fonts = Promise.all([document.fonts.load('16px "Orchard Sans"'), document.fonts.load('bold 16px "Orchard Sans"')])
    .then(() => (times.fonts = performance.now()))
    .catch(() => console.warn("Page fonts not loaded; the browser's own are used"));
  let runtimeReady = null;
  const ready = new Promise((resolve) => (runtimeReady = resolve));

  window.Module = {
    canvas,
    noInitialRun: true,
    print: (s) => console.log(s),
    printErr: (s) => console.warn(s),
    onRuntimeInitialized: () => {
      times.wasm = performance.now();
      runtimeReady();
    },
    onFirstFrame: () => (times.firstFrame = performance.now()),
  };
  Promise.all([emoji, fonts, ready]).then(([page]) => {
    Module.orchardEmoji = page;
    times.started = performance.now();
    Module.callMain([]);
  });

  window.orchard = {
    times,
    // Frames the game ran and the ones that showed something new, so were drawn.
    frames: () => (times.started === undefined ? null : {run: Module._orchard_frames_run(), drawn: Module._orchard_frames_drawn()}),
    // Clips ringing now.
    soundsPlaying: () => (times.started === undefined ? 0 : Module._orchard_sounds_playing()),
    // The game's state as --dump-state writes it, with every rectangle in CSS pixels of the page.
    dumpState() {
      if (times.started === undefined) return null;
      const state = JSON.parse(Module.UTF8ToString(Module._orchard_dump_state()));
      const r = Module._orchard_pixel_ratio();
      for (const t of state.tappable || []) {
        t.rect = t.rect.map((v) => v / r);
        t.center = t.center.map((v) => v / r);
      }
      return state;
    },
  };

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("Offline cache not installed: " + e));
})();
