// The page around the program: the canvas's size, the keyboard, full screen,
// and the page's side of the web display (src/web/web_display.cpp), which
// the program reaches through the global `vantrillPage`.
"use strict";

const vantrillPage = (() => {
  const width = 640;   // the emulated screen, in pixels
  const height = 350;
  const aspect = 4 / 3;  // the shape of the PC monitor it stands for
  const idlePollPause = 250;  // ms a poll that finds nothing to do waits at least

  // The screen as the program drew it, 640 x 350, and the canvas shown: the
  // picture enlarged with the nearest pixel to whole multiples at least as
  // large as the shown size, which the browser then scales down smoothly.
  // Closer to the true picture than nearest-pixel scaling alone, whose
  // uneven rows and columns it avoids.
  const picture = document.getElementById("picture");
  const pictureContext = picture.getContext("2d", { alpha: false });
  const shown = document.getElementById("shown");
  const shownContext = shown.getContext("2d", { alpha: false });
  const screenBox = document.getElementById("screen");
  const message = document.getElementById("message");
  const fullScreenButton = document.getElementById("full-screen");

  const keys = [];        // packed key presses typed and not yet read
  let wake = null;        // ends the program's current wait
  let waiting = null;     // what the program waits for: "key", "pause" or null
  let running = false;    // the program has started and not ended
  let framesShown = 0;
  let firstFrameAt = null;  // ms after the page began loading
  let emptyPolls = 0;       // polls that found no key
  const reads = [];         // emptyPolls when each key was read

  function enlargePicture() {
    shownContext.imageSmoothingEnabled = false;
    shownContext.drawImage(picture, 0, 0, shown.width, shown.height);
  }

  // The shown canvas at the largest 4:3 size inside the screen box, in whole
  // device pixels.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const boxWidth = screenBox.clientWidth * ratio;
    const boxHeight = screenBox.clientHeight * ratio;
    const shownWidth = Math.max(1, Math.floor(Math.min(boxWidth, boxHeight * aspect)));
    const shownHeight = Math.max(1, Math.floor(shownWidth / aspect));
    const enlargedWidth = width * Math.ceil(shownWidth / width);
    const enlargedHeight = height * Math.ceil(shownHeight / height);
    if (shown.width !== enlargedWidth || shown.height !== enlargedHeight) {
      shown.width = enlargedWidth;
      shown.height = enlargedHeight;
      enlargePicture();
    }
    shown.style.width = `${shownWidth / ratio}px`;
    shown.style.height = `${shownHeight / ratio}px`;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (screenBox.requestFullscreen) {
      screenBox.requestFullscreen().catch(() => {});
    }
    shown.focus();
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

  function onKeyDown(event) {
    if (event.isComposing) return;
    if (event.key === "Enter" && event.altKey) {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    // A character typed with Ctrl or Meta is a shortcut of the browser's.
    const isCharacter = [...event.key].length === 1;
    if (isCharacter && (event.ctrlKey || event.metaKey)) return;
    if (!running) return;
    const packed = keyPress(event.key);
    if (packed === 0) return;
    event.preventDefault();
    keys.push(packed);
    wakeProgram();
  }

  document.addEventListener("keydown", onKeyDown);
  fullScreenButton.addEventListener("click", toggleFullScreen);
  window.addEventListener("resize", fitPicture);
  document.addEventListener("fullscreenchange", fitPicture);
  fitPicture();
  shown.focus();

  return {
    // Draws the picture (640 x 350 RGBA bytes) in the next animation frame.
    showPicture(pixels) {
      const image = new ImageData(new Uint8ClampedArray(pixels), width, height);
      return new Promise((resolve) => {
        requestAnimationFrame(() => {
          pictureContext.putImageData(image, 0, 0);
          enlargePicture();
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
      return programWait("key");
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
