// What the game shows, handed to the page hosting it (the browser build's
// tests read it); nothing on the desktop.
#pragma once
#include <string>

namespace app {

// `json` describes the screen; called when it changed.
void PublishPageState(const std::string& json);

// The page's loading screen can go: the first frame is on screen.
void PageStarted();

}  // namespace app
