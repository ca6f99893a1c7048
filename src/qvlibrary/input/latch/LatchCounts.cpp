/*
 * Keeps a short list of counts, searched from front to back by object identity.
 */
#include "qvlibrary/input/latch/LatchCounts.hpp"

namespace qv {

int LatchCounts::get(const DisplayObject& latch) const {
    for (const Entry& entry : entries_) {
        // An expired pointer locks to null, so an old entry cannot match a new object at the same
        // address.
        if (entry.latch.lock().get() == &latch) return entry.count;
    }
    return 0;
}

void LatchCounts::set(const DisplayObject& latch, int count) {
    // Expired entries are cleared out along the way.
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.latch.expired() || entry.latch.lock().get() == &latch;
    });
    if (count > 0) entries_.push_back({latch.ref(), count});
}

std::vector<Ref<DisplayObject>> LatchCounts::latches() const {
    std::vector<Ref<DisplayObject>> shown;
    for (const Entry& entry : entries_) {
        if (const auto latch = entry.latch.lock(); latch && latch->isLive()) shown.push_back(latch);
    }
    return shown;
}

}  // namespace qv
