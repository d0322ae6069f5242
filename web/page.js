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
  const nightModeKey = "vantrill.nightMode";
  const touchKeysKey = "vantrill.touchKeys";

  // The screen as the program drew it, 640 x 350 in its own colours
  // (#picture), and the shown canvas: the picture, in night mode in red
  // shades, scaled to the canvas's device pixels by the program's own sharp
  // scaling (the window's: src/platform/sharp_scaling.hpp), which keeps
  // every pixel's shape. Only the rectangles that changed are drawn again.
  const picture = document.getElementById("picture");
  const pictureContext = picture.getContext("2d", { alpha: false });
  const shown = document.getElementById("shown");
  const shownContext = shown.getContext("2d", { alpha: false });
  const screenBox = document.getElementById("screen");
  const message = document.getElementById("message");
  const entry = document.getElementById("entry");
  const touchKeys = document.getElementById("touch-keys");

  const indices = new Uint8Array(width * height);  // the colour numbers shown
  let colours = new Uint32Array(16);               // 0xRRGGBB of each number
  const pictureImage = new ImageData(width, height);
  const pictureWords = new Uint32Array(pictureImage.data.buffer);
  const band = 14;  // rows scaled at a time, as the program's rectangles are
  let nightMode = false;
  // In the program's memory, made once it runs: the picture as shown (its
  // 0xRRGGBB words, red shades in night mode), room for a band's scaled
  // pixels (scaledCapacity of them), the rectangle they cover, and the
  // sample positions of the shown canvas's size (scalesSize).
  let shownColours = 0;
  let scaled = 0;
  let scaledCapacity = 0;
  let scaledRegion = 0;
  let scales = 0;
  let scalesSize = "";

  const keys = [];        // packed key presses typed and not yet read
  let wake = null;        // ends the program's current wait
  let waiting = null;     // what the program waits for: "key" (an entry), "pause" or null
  let running = false;    // the program has started and not ended
  let framesShown = 0;
  let firstFrameAt = null;  // ms after the page began loading
  let emptyPolls = 0;       // polls that found no key
  const reads = [];         // emptyPolls when each key was read

  // An RGBA word (little-endian: red in the low byte) of a colour 0xRRGGBB.
  function rgbaWord(colour) {
    return (0xFF000000 | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF)) >>> 0;
  }

  // The red shade (0xRR0000) night mode shows a colour in: its luminance,
  // brightened as the square root so that dark colours stay legible; black
  // stays black.
  function nightColour(colour) {
    const luminance = (0.299 * ((colour >> 16) & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) +
                       0.114 * (colour & 0xFF)) / 255;
    return Math.round(255 * Math.sqrt(luminance)) << 16;
  }

  // Room for the scaled pixels of a band of rows across the whole picture.
  function makeScaledRoom() {
    if (shownColours === 0) {
      shownColours = Module._malloc(width * height * 4);
      scaledRegion = Module._malloc(4 * 4);
    }
    const capacity = shown.width * (Math.ceil(band * shown.height / height) + 2);
    if (capacity > scaledCapacity) {
      Module._free(scaled);
      scaled = Module._malloc(capacity * 4);
      scaledCapacity = capacity;
    }
    const size = `${shown.width}x${shown.height}`;
    if (size !== scalesSize) {
      if (scales !== 0) Module._vantrill_web_free_scales(scales);
      scales = Module._vantrill_web_scales(shown.width, shown.height);
      scalesSize = size;
    }
  }

  // Writes the colours of the rectangle [x0, x1) x [y0, y1) into the
  // picture and into the picture as shown, and draws it on the shown canvas.
  function drawRegion(x0, y0, x1, y1) {
    if (x0 >= x1 || y0 >= y1) return;
    makeScaledRoom();
    const ownWords = Array.from(colours, rgbaWord);
    const shownWords = nightMode ? Array.from(colours, nightColour) : colours;
    const memory = Module.HEAPU32;
    const shownAt = shownColours >> 2;
    for (let y = y0; y < y1; ++y) {
      for (let at = y * width + x0, end = y * width + x1; at < end; ++at) {
        pictureWords[at] = ownWords[indices[at]];
        memory[shownAt + at] = shownWords[indices[at]];
      }
    }
    pictureContext.putImageData(pictureImage, 0, 0, x0, y0, x1 - x0, y1 - y0);
    scaleRegion(x0, y0, x1, y1);
  }

  // Draws the rectangle of the picture as shown on the shown canvas, a band
  // of rows at a time.
  function scaleRegion(x0, y0, x1, y1) {
    if (shownColours === 0) return;
    for (let top = y0; top < y1; top += band) {
      const bottom = Math.min(y1, top + band);
      const count = Module._vantrill_web_scale(scales, shownColours, x0, top, x1, bottom, scaled, scaledCapacity,
                                               scaledRegion);
      if (count < 0) throw new Error("no room for the scaled picture");
      if (count === 0) continue;
      const [left, upper, right, lower] = Module.HEAP32.subarray(scaledRegion >> 2, (scaledRegion >> 2) + 4);
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, scaled, count * 4);
      shownContext.putImageData(new ImageData(pixels, right - left, lower - upper), left, upper);
    }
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
    if (shown.width === shownWidth && shown.height === shownHeight) return;
    shown.width = shownWidth;
    shown.height = shownHeight;
    if (shownColours !== 0) {
      makeScaledRoom();
      scaleRegion(0, 0, width, height);
    }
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
    if (shownColours !== 0) drawRegion(0, 0, width, height);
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
    // Draws the rectangles (x0, y0, x1, y1 each: [x0, x1) x [y0, y1)) of
    // the picture (640 x 350 colour numbers, shown in the sixteen colours
    // 0xRRGGBB) in the next animation frame.
    showPicture(shownIndices, shownColours, rectangles) {
      for (let at = 0; at < rectangles.length; at += 4) {
        const [x0, y0, x1, y1] = rectangles.subarray(at, at + 4);
        for (let y = y0; y < y1; ++y) {
          indices.set(shownIndices.subarray(y * width + x0, y * width + x1), y * width + x0);
        }
      }
      colours = Uint32Array.from(shownColours);
      return new Promise((resolve) => {
        requestAnimationFrame(() => {
          for (let at = 0; at < rectangles.length; at += 4) drawRegion(...rectangles.subarray(at, at + 4));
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
