#include "desktop/launch/LargeBuffers.hpp"

#include <malloc.h>

namespace desktop {

void returnLargeBuffersAtOnce() {
    constexpr int kMapFrom = 1 << 20;  ///< Bytes; smaller blocks are reused within the heap.
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
}

}  // namespace desktop
