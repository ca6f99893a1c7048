#pragma once

#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A count above 0 for each of some latches, which are held weakly.
class LatchCounts {
public:
    /// 0 for a latch without an entry.
    int get(const DisplayObject& latch) const;

    /// A count of 0 or less removes the entry.
    void set(const DisplayObject& latch, int count);
    void add(const DisplayObject& latch, int increment) { set(latch, get(latch) + increment); }

    /// Those that are still on display.
    std::vector<Ref<DisplayObject>> latches() const;

private:
    struct Entry {
        std::weak_ptr<DisplayObject> latch;
        int count;
    };

    std::vector<Entry> entries_;
};

}  // namespace qv
