/*
 * Asks glibc to trim its heap; elsewhere the call does nothing.
 */
#include "engine/base/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fw {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace fw
