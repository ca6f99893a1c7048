#pragma once

namespace engine {

/// Gives the system back the pages of the heap that nothing uses: blocks freed among blocks in use
/// stay with the process otherwise, however long they are unused.
void giveBackFreedMemory();

}  // namespace engine
