// The process's allocator, as far as the platform lets a program steer it.
#pragma once

namespace fw {

// Hands the pages of freed memory back to the system (the allocator keeps
// them otherwise, counted as the program's own). Costs a walk of the heap:
// for moments when nothing else runs, such as a window going to rest.
void ReturnFreeMemory();

}  // namespace fw
