#include "support/HeapBytes.hpp"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps its own heap, of which the C library knows nothing.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace support
