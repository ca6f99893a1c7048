/*
 * Trims the heap under glibc; with other C libraries the call does nothing.
 */
#include "engine/base/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
