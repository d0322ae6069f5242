// The window display: the screen in a desktop window (SDL2), keys from the
// keyboard, and the clock. This is the only part of the program that
// uses SDL.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "screen/display.hpp"
#include "platform/clock_moment.hpp"

namespace vantrill::window {

// No window could be opened; reason is SDL's account of why.
struct WindowUnavailable {
    std::string reason;
};

// Opens the window, titled "Vantrill": resizable, at the 4:3 shape of the PC
// screen, centred and sized to fit the screen it opens on, no smaller than
// 640 x 480 and drawn no larger than 8192 x 8192 (a window made smaller or
// larger from outside is asked back within those sizes). The picture keeps
// its shape at any window size (black bars fill the rest), scaled sharply
// (window/sharp_scaling.hpp) to the size the window really has, read anew at
// every frame. Alt+Enter and F11 toggle full screen, through the window
// manager where one answers the request and else by covering the screen
// with the window; the program never sees those keys. The window is drawn
// by the program into its own pixels, or by an SDL renderer where a
// graphics processor is found or SDL_RENDER_DRIVER names one
// (window/renderer_choice.hpp).
//
// Keys: typed characters arrive as code page 437 characters (one code page
// 437 lacks is dropped); Enter, Backspace, Tab and Escape as 13, 8, 9 and
// 27; arrows, Home, End, PgUp, PgDn, Ins, Del and F1..F10 as character 0
// with the PC scan code. Keys wait in order until read. Closing the window
// makes every later request return Kind::quit at once, keys still waiting
// included.
//
// Frames: present() shows a changed screen as one frame, at most one a
// refresh of the display (by the renderer's vsync, or else by waiting out
// the frame period); a screen presented before its frame is due waits for
// it and gives way to any later one, and while keys wait it waits up to a
// frame more for the screen after them. Only the part of the window that
// changed is drawn. A poll that finds no key and follows no new frame waits
// up to one frame period for an event, so a program that only polls stays
// idle.
//
// Clock: without clockStart, now() is the system's clock in Universal Time.
// With it, the clock starts at that moment and runs on in real time.
//
// Throws: WindowUnavailable when SDL cannot open the video system, the
// window, a renderer or the texture, and when the only video driver SDL
// finds shows nothing (its offscreen or dummy driver, unless SDL_VIDEODRIVER
// names it). Failures after that go through
// failPlatform.
// title: the window's title.
std::unique_ptr<screen::Display> openWindowDisplay(std::optional<platform::ClockMoment> clockStart,
                                                   std::string title);

}  // namespace vantrill::window
