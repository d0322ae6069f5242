// What the program does with the X server's protocol errors.
#pragma once

namespace vantrill::window {

// Installs the program's handler for X protocol errors; called before the
// video system starts, so that SDL keeps it as the handler it falls back to
// and puts back when it closes its connections.
//  1. A BadWindow answer to a SendEvent is ignored: SDL posts wake-up
//     messages to its own window through a second connection to the
//     server, and one posted just before the window closes can reach the
//     server after the window is gone. Nothing drawn or typed depends on it.
//  2. Any other error ends the program through failPlatform, naming it, as
//     Xlib's own handler would end it.
void installX11ErrorHandler();

}  // namespace vantrill::window
