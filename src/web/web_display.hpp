// The web display: the screen on the page's canvas, keys from the page's
// keyboard events and the browser's clock. The program runs compiled to
// WebAssembly with Asyncify, so that its waits for a key or a frame hand the
// browser back its event loop. This is the only part of the program that
// talks to the page (web/page.js, through the global `vantrillPage`).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/clock_moment.hpp"
#include "screen/display.hpp"

namespace vantrill::web {

// Opens the display on the page.
//
// Frames: present() hands a changed screen to the page (its 640 x 350
// colour numbers, the sixteen colours they show and rectangles that hold
// every pixel changed since the last one, at most one in each band of 14
// rows for each run of changes; the whole screen when the colours changed),
// which draws those rectangles in its next animation frame
// (requestAnimationFrame); present() returns after it, so an animation makes
// one step a frame. A poll that finds no key and
// follows no new frame waits for the next key or a quarter of a second,
// whichever comes first (the clock's minute needs no finer look, and a
// program that only polls then costs the browser next to nothing); a
// blocking read waits for a key. While it waits nothing of the program runs.
//
// Keys: the page hands over the keys of domKeyPress, in the order typed;
// they wait until read. A page is never closed from inside, so no request
// returns Kind::quit.
//
// Clock: Universal Time. Without clockStart, now() is the browser's clock;
// with it, the clock starts at that moment and runs on in real time.
//
// finish() tells the page that the program has ended; the canvas keeps the
// last screen.
std::unique_ptr<screen::Display> openWebDisplay(std::optional<platform::ClockMoment> clockStart);

// The page's URL parameter of that name (`clock` in
// ?clock=2003-08-27T12:40:00), if given, whole: a NUL in it (%00) is kept,
// not taken for its end.
std::optional<std::string> pageParameter(const char* name);

// Tells the page that the program cannot start or cannot go on, and shows
// why (one line) in place of it.
void refuseStart(const std::string& message);

}  // namespace vantrill::web
