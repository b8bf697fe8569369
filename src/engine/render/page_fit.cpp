/*
 * Answers false to both questions, so callers leave the window's size alone.
 */
#include "engine/render/page_fit.h"

namespace fw::page {

bool SizesWindow() { return false; }
bool FitWindow(void*) { return false; }

}  // namespace fw::page
