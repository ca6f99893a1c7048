#pragma once

#include <cstddef>

namespace support {

/// What the program holds on its heap now: what it has allocated and not yet freed.
std::size_t heapBytes();

}  // namespace support
