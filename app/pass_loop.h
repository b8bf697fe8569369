// The window's loop as passes: the desktop runs them back to back (each
// pass waits for events itself); the browser calls one pass per animation
// frame, since a page must hand control back to draw.
#pragma once
#include <functional>

namespace app {

// Runs `pass` until it returns false. Returns true when the passes go on
// after this call has returned (the browser): the caller must then keep
// alive everything the pass uses.
bool RunPasses(std::function<bool()> pass);

// True where a pass must never block waiting for events.
bool PassesArePaced();

}  // namespace app
