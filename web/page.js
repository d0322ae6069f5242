// The page around the program: the canvas's size, the keyboard and the
// on-screen keys, night mode, full screen, the offline copy, and the page's
// side of the web display (src/web/web_display.cpp), which the program
// reaches through the global `vantrillPage`. The planner view is in
// planner.js.
"use strict";

const vantrillPage = (() => {
  const width = 640;   // the emulated screen, in pixels
  const height = 350;
  const aspect = 4 / 3;  // the shape of the PC monitor it stands for
  const idlePollPause = 250;  // ms a poll that finds nothing to do waits at least
  const largestPrescale = 8;  // as the window's sharp scaling
  const nightModeKey = "vantrill.nightMode";
  const touchKeysKey = "vantrill.touchKeys";

  // The screen as the program drew it, 640 x 350 in its own colours
  // (#picture); in night mode the same in red shades (nightPicture); the
  // shown one of them enlarged with the nearest pixel to whole multiples
  // (enlarged), then scaled smoothly to the shown canvas's device pixels:
  // the window's sharp scaling, which keeps every pixel's shape. Only the
  // rectangle that changed is drawn again.
  const picture = document.getElementById("picture");
  const pictureContext = picture.getContext("2d", { alpha: false });
  const nightPicture = document.createElement("canvas");
  nightPicture.width = width;
  nightPicture.height = height;
  const nightContext = nightPicture.getContext("2d", { alpha: false });
  const enlarged = document.getElementById("enlarged");
  const enlargedContext = enlarged.getContext("2d", { alpha: false });
  const shown = document.getElementById("shown");
  const shownContext = shown.getContext("2d", { alpha: false });
  const screenBox = document.getElementById("screen");
  const message = document.getElementById("message");
  const entry = document.getElementById("entry");
  const touchKeys = document.getElementById("touch-keys");

  const indices = new Uint8Array(width * height);  // the colour numbers shown
  let colours = new Uint32Array(16);               // 0xRRGGBB of each number
  const pictureImage = new ImageData(width, height);
  const nightImage = new ImageData(width, height);
  const pictureWords = new Uint32Array(pictureImage.data.buffer);
  const nightWords = new Uint32Array(nightImage.data.buffer);
  let nightMode = false;

  const keys = [];        // packed key presses typed and not yet read
  let wake = null;        // ends the program's current wait
  let waiting = null;     // what the program waits for: "key" (an entry), "pause" or null
  let running = false;    // the program has started and not ended
  let framesShown = 0;
  let firstFrameAt = null;  // ms after the page began loading
  let emptyPolls = 0;       // polls that found no key
  const reads = [];         // emptyPolls when each key was read
  let scale = null;         // the shown canvas's layout: sizes and prescales

  // An RGBA word (little-endian: red in the low byte) of a colour 0xRRGGBB.
  function rgbaWord(colour) {
    return (0xFF000000 | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF)) >>> 0;
  }

  // The red shade night mode shows a colour in: its luminance, brightened
  // as the square root so that dark colours stay legible; black stays black.
  function nightWord(colour) {
    const luminance = (0.299 * ((colour >> 16) & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) +
                       0.114 * (colour & 0xFF)) / 255;
    return rgbaWord(Math.round(255 * Math.sqrt(luminance)) << 16);
  }

  // The smallest whole multiple to enlarge n pixels by before the smooth
  // scaling to m, as the window's sharp scaling takes it (0: nearest pixel).
  function sharpPrescale(n, m) {
    if (m <= n) return 0;
    if (m >= 2 * n) return Math.floor(m / n);
    const excess = m - n;
    const prescale = Math.ceil(m / excess);
    return prescale <= largestPrescale ? prescale : 0;
  }

  // Writes the colours of the rectangle into the pictures' canvases and
  // scales it onto the shown canvas.
  function drawRegion(x0, y0, x1, y1) {
    if (x0 >= x1 || y0 >= y1) return;
    const dayWords = Array.from(colours, rgbaWord);
    const redWords = nightMode ? Array.from(colours, nightWord) : null;
    for (let y = y0; y < y1; ++y) {
      for (let at = y * width + x0, end = y * width + x1; at < end; ++at) {
        pictureWords[at] = dayWords[indices[at]];
        if (redWords) nightWords[at] = redWords[indices[at]];
      }
    }
    pictureContext.putImageData(pictureImage, 0, 0, x0, y0, x1 - x0, y1 - y0);
    if (nightMode) nightContext.putImageData(nightImage, 0, 0, x0, y0, x1 - x0, y1 - y0);
    if (scale !== null) scaleRegion(x0, y0, x1, y1);
  }

  function scaleRegion(x0, y0, x1, y1) {
    const source = nightMode ? nightPicture : picture;
    const { kx, ky } = scale;
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(source, x0, y0, x1 - x0, y1 - y0, x0 * kx, y0 * ky, (x1 - x0) * kx, (y1 - y0) * ky);
    // The smooth scaling reads a pixel beyond each edge: one more source
    // pixel is drawn all round, clipped to the shown pixels the rectangle
    // touches.
    const fx = shown.width / enlarged.width;
    const fy = shown.height / enlarged.height;
    const ex0 = Math.max(0, x0 - 1) * kx;
    const ey0 = Math.max(0, y0 - 1) * ky;
    const ex1 = Math.min(width, x1 + 1) * kx;
    const ey1 = Math.min(height, y1 + 1) * ky;
    const cx0 = Math.floor(ex0 * fx);
    const cy0 = Math.floor(ey0 * fy);
    shownContext.save();
    shownContext.beginPath();
    shownContext.rect(cx0, cy0, Math.ceil(ex1 * fx) - cx0, Math.ceil(ey1 * fy) - cy0);
    shownContext.clip();
    shownContext.imageSmoothingEnabled = scale.smooth;
    shownContext.imageSmoothingQuality = "low";
    shownContext.drawImage(enlarged, ex0, ey0, ex1 - ex0, ey1 - ey0, ex0 * fx, ey0 * fy,
                           (ex1 - ex0) * fx, (ey1 - ey0) * fy);
    shownContext.restore();
  }

  // The shown canvas at the largest 4:3 size inside the screen box, in whole
  // device pixels, drawn again whole when its size changes. The canvas lies
  // over the box (position: absolute), so that its size never changes the
  // box's: no scroll bar comes and goes with it.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const boxWidth = Math.floor(screenBox.clientWidth * ratio);
    const boxHeight = Math.floor(screenBox.clientHeight * ratio);
    const shownWidth = Math.max(1, Math.min(boxWidth, Math.floor(boxHeight * aspect)));
    const shownHeight = Math.max(1, Math.min(boxHeight, Math.round(shownWidth / aspect)));
    shown.style.width = `${shownWidth / ratio}px`;
    shown.style.height = `${shownHeight / ratio}px`;
    if (shown.width === shownWidth && shown.height === shownHeight && scale !== null) return;
    const px = sharpPrescale(width, shownWidth);
    const py = sharpPrescale(height, shownHeight);
    scale = { kx: Math.max(1, px), ky: Math.max(1, py), smooth: px !== 0 && py !== 0 };
    shown.width = shownWidth;
    shown.height = shownHeight;
    enlarged.width = width * scale.kx;
    enlarged.height = height * scale.ky;
    scaleRegion(0, 0, width, height);
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (screenBox.requestFullscreen) {
      screenBox.requestFullscreen().catch(() => {});
    }
    shown.focus();
  }

  function setNightMode(on) {
    nightMode = on;
    document.documentElement.classList.toggle("night", on);
    document.getElementById("night-mode").setAttribute("aria-pressed", String(on));
    drawRegion(0, 0, width, height);
  }

  function showTouchKeys(on) {
    touchKeys.hidden = !on;
    document.documentElement.classList.toggle("touch-keys", on);
    document.getElementById("touch-keys-button").setAttribute("aria-pressed", String(on));
    fitPicture();
  }

  // The user's choices are remembered from visit to visit (where the
  // browser keeps the page's storage; else for as long as the page).
  function storedChoice(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  }

  function storeChoice(key, on) {
    try {
      localStorage.setItem(key, on ? "1" : "0");
    } catch {
      // Storage refused (a private window).
    }
  }

  function showMessage(text) {
    message.textContent = text;
  }

  function wakeProgram() {
    if (wake !== null) {
      const resume = wake;
      wake = null;
      waiting = null;
      resume();
    }
  }

  // A wait of the program, ended by wakeProgram.
  function programWait(kind) {
    return new Promise((resolve) => {
      waiting = kind;
      wake = resolve;
    });
  }

  // The program's packed key press for a key's name, or 0 (src/web/dom_key.hpp).
  // Called directly, not through ccall, which would take the program's
  // pending wait for its own.
  function keyPress(name) {
    const size = Module.lengthBytesUTF8(name) + 1;
    const text = Module._malloc(size);
    Module.stringToUTF8(name, text, size);
    const packed = Module._vantrill_web_key(text);
    Module._free(text);
    return packed;
  }

  // Hands the program the key of a name; whether it takes such a key.
  function typeKey(name) {
    if (!running) return false;
    const packed = keyPress(name);
    if (packed === 0) return false;
    keys.push(packed);
    wakeProgram();
    return true;
  }

  function onKeyDown(event) {
    if (event.isComposing) return;
    if (!telescopeShown()) return;
    if (event.key === "Enter" && event.altKey) {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    // A character typed with Ctrl or Meta is a shortcut of the browser's.
    const isCharacter = [...event.key].length === 1;
    if (isCharacter && (event.ctrlKey || event.metaKey)) return;
    // The buttons take Space and Enter themselves, as a click.
    if (event.target instanceof HTMLButtonElement && (event.key === " " || event.key === "Enter")) return;
    if (typeKey(event.key)) event.preventDefault();
  }

  // A device's own keyboard in the entry field: what a key event did not
  // already bring (soft keyboards report "Unidentified" keys), from the
  // field's input; the field is emptied after each.
  function onEntryInput(event) {
    if (event.inputType === "deleteContentBackward") {
      typeKey("Backspace");
    } else if (event.inputType === "insertLineBreak") {
      typeKey("Enter");
    } else if (event.data) {
      for (const character of event.data) typeKey(character);
    }
    entry.value = "";
  }

  // A tap on the picture is a key press where the program waits for any
  // key (the agreement, a hold; a space, which no command takes), and in an
  // entry brings up the device's number keyboard.
  function onPictureTap() {
    if (waiting === "key") {
      entry.focus();
    } else {
      typeKey(" ");
      shown.focus();
    }
  }

  function telescopeShown() {
    return !document.getElementById("telescope").hidden;
  }

  document.addEventListener("keydown", onKeyDown);
  entry.addEventListener("input", onEntryInput);
  shown.addEventListener("click", onPictureTap);
  for (const button of touchKeys.querySelectorAll("button")) {
    // Pressed without taking the focus, so that the number keyboard stays.
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => typeKey(button.dataset.key));
  }
  document.getElementById("full-screen").addEventListener("click", toggleFullScreen);
  document.getElementById("night-mode").addEventListener("click", () => {
    setNightMode(!nightMode);
    storeChoice(nightModeKey, nightMode);
  });
  document.getElementById("touch-keys-button").addEventListener("click", () => {
    showTouchKeys(touchKeys.hidden);
    storeChoice(touchKeysKey, !touchKeys.hidden);
  });
  new ResizeObserver(fitPicture).observe(screenBox);
  document.addEventListener("fullscreenchange", fitPicture);
  const coarse = window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  const touchChoice = storedChoice(touchKeysKey);
  showTouchKeys(touchChoice === null ? coarse : touchChoice === "1");
  setNightMode(storedChoice(nightModeKey) === "1");
  fitPicture();
  shown.focus();

  // The offline copy: the service worker keeps the page's files, so that a
  // page once visited opens with no network.
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("service-worker.js").catch((error) => {
      console.warn(`no offline copy: ${error.message}`);
    });
  }

  return {
    // Draws the rectangle [x0, x1) x [y0, y1) of the picture (640 x 350
    // colour numbers, shown in the sixteen colours 0xRRGGBB) in the next
    // animation frame.
    showPicture(shownIndices, shownColours, x0, y0, x1, y1) {
      for (let y = y0; y < y1; ++y) {
        indices.set(shownIndices.subarray(y * width + x0, y * width + x1), y * width + x0);
      }
      colours = Uint32Array.from(shownColours);
      return new Promise((resolve) => {
        requestAnimationFrame(() => {
          drawRegion(x0, y0, x1, y1);
          ++framesShown;
          if (firstFrameAt === null) {
            firstFrameAt = performance.now();
            showMessage("");
          }
          resolve();
        });
      });
    },

    waitForKey() {
      const wait = programWait("key");
      if (!touchKeys.hidden && telescopeShown()) entry.focus({ preventScroll: true });
      return wait;
    },

    // Until the next key, or a quarter of a second: a program that only
    // polls (following the clock, holding) wakes four times a second and asks
    // for no frame while it has nothing new to draw.
    waitForKeyOrPause() {
      const wait = programWait("pause");
      const resume = wake;
      setTimeout(() => {
        if (wake === resume) wakeProgram();
      }, idlePollPause);
      return wait;
    },

    keyWaiting() {
      return keys.length > 0;
    },

    // The next key press, packed, or 0 when none waits.
    takeKey(poll) {
      if (keys.length === 0) {
        if (poll) ++emptyPolls;
        return 0;
      }
      reads.push(emptyPolls);
      return keys.shift();
    },

    programStarted() {
      running = true;
    },

    programEnded() {
      running = false;
      showMessage("Vantrill has ended. Reload the page to start it again.");
    },

    // The program cannot start: why, in place of it.
    programRefused(text) {
      running = false;
      showMessage(text);
    },

    showMessage,
    fitPicture,
    setNightMode,

    // For tests: idle is true while the program waits with no key left to
    // read, everything it drew shown.
    status() {
      return {
        idle: running && waiting !== null && keys.length === 0,
        waiting,
        running,
        framesShown,
        firstFrameAt,
        emptyPolls,
        reads: reads.slice(),
        nightMode,
      };
    },
  };
})();

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: (what) => vantrillPage.showMessage(`Vantrill stopped: ${what}`),
  onRuntimeInitialized: () => vantrillPage.programStarted(),
};
