#pragma once

#include <memory>

#include "qvlibrary/core/tables/WeakTable.hpp"

namespace qv {

/// Lets other objects, the trackers, hold claims on its owner. A claim ends with its tracker, which
/// is given as a shared pointer or through `Lifetime::watch`.
class QVTracker {
public:
    using Tracker = std::weak_ptr<const void>;

    /// A second claim by one tracker throws in a debug build, and is ignored otherwise.
    void tracker_track(const Tracker& tracker);

    /// Giving up a claim that is not held throws in a debug build, and is ignored otherwise.
    void tracker_untrack(const Tracker& tracker);

    bool tracker_isTracked() const { return !trackers_.empty(); }
    bool tracker_isTrackedBy(const Tracker& tracker) const {
        return trackers_.contains(tracker.lock().get());
    }

private:
    WeakDictionary<const void> trackers_;
};

}  // namespace qv
