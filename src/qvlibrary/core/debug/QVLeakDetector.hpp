#pragma once

#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/core/tables/WeakTable.hpp"

namespace qv {

/// Watches objects without keeping them alive, and lists from time to time those that still are.
class QVLeakDetector : public TimerControls {
public:
    struct Params {
        Millis delay = 500ms;
        std::function<void(const void* object)> print;  ///< The console when empty.
    };

    /// Does nothing when it is started already.
    void start(Params params);
    void start() { start(Params{}); }
    void stop();

    void track(const std::weak_ptr<const void>& object) { objects_.insert(object); }
    void untrack(const void* object) { objects_.erase(object); }
    void untrackAll() { objects_.clear(); }

private:
    void list(const Params& params) const;

    WeakDictionary<const void> objects_;
};

}  // namespace qv
