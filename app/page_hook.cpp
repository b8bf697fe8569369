/*
 * Empty bodies let callers publish state without checking for a page.
 */
#include "app/page_hook.h"

namespace app {

void PublishPageState(const std::string&) {}
void PageStarted() {}

}  // namespace app
