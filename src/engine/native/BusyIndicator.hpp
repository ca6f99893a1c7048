#pragma once

#include <functional>

namespace engine {

/// The spinner that keeps touches from the stage while it shows. Without a host it is only a flag.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;

    /// Takes over every call of `setActivityIndicator`.
    std::function<void(bool shown)> replacement;

    void setActivityIndicator(bool shown) { replacement ? replacement(shown) : setShown(shown); }

    /// The engine's own indicator, whatever replaces it.
    virtual void setShown(bool shown) { shown_ = shown; }
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace engine
