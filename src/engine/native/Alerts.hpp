#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// How an alert ended.
struct AlertAnswer {
    int button = 0;  ///< Counted from 1; 0 when the alert ended without a click.

    bool clicked() const { return button > 0; }
};

struct Alert {
    static constexpr std::size_t kMaxButtons = 4;

    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    /// Called once, in a later step. The alert may outlive whoever showed it.
    std::function<void(AlertAnswer)> onAnswer;
};

/// The device's modal alerts. Without a host nothing is shown, and each ends without a click.
class Alerts {
public:
    virtual ~Alerts() = default;

    /// Buttons beyond the fourth are dropped.
    void show(Alert alert);

protected:
    virtual void present(Alert alert);

    /// Ends an alert: its callback runs at the start of the next step.
    static void finish(Alert alert, AlertAnswer answer);
};

}  // namespace engine
