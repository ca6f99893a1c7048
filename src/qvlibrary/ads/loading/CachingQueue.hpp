#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Loads screens one at a time. A screen stays at the head until its callback has returned, so
/// queueing it from there adds nothing.
class CachingQueue {
public:
    using Outcome = std::function<void(bool loaded)>;

    struct Params {
        std::function<void(const std::string& screen, Outcome outcome)> load;  ///< Answers once.
        std::function<bool()> isHeld;  ///< While it is true, the queue stops before its next load.
    };

    explicit CachingQueue(Params params) : params_(std::move(params)) {}

    /// A screen is in the queue at most once, with the last callback that was given for it.
    void add(const std::string& screen, Outcome callback = {});

    /// Starts a queue that has stopped.
    void run();

private:
    struct Entry {
        std::string screen;
        Outcome callback;
    };

    void finishHead(bool loaded);

    Params params_;
    std::deque<Entry> entries_;
    bool running_ = false;
    Timer nextFrame_;
};

}  // namespace qv
