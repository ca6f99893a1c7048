#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/native/Alerts.hpp"
#include "engine/storage/Database.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Alerts under display limits. An alert is known by its title; it is registered anew in every run,
/// while its count and dates survive in a database, whose failures throw.
class QVAlert {
public:
    static constexpr int kNoLimit = -1;

    QVAlert();

    void addAlert(Alert alert, int timesToDisplay = kNoLimit, int timesPerSession = 1);

    /// An alert that shows at most once a run, and rests for the interval before each showing.
    void addTimeControledAlert(Alert alert, int timesToDisplay, std::chrono::minutes interval);

    /// Shows a registered alert when every limit allows it.
    void displayAlert(const std::string& title);

    void dontShowAgain(const std::string& title) { setCount(title, -1); }
    void resetAlert(const std::string& title) { setCount(title, 0); }

    /// When the count last changed, in seconds since the epoch.
    std::optional<std::int64_t> getLastTimeDisplayed(const std::string& title);

private:
    struct Registration {
        Alert alert;
        int timesToDisplay = kNoLimit;
        int timesPerSession = 1;
        std::optional<std::chrono::seconds> timeInterval;
        int displayedThisSession = 0;
    };

    void add(Registration registration);
    void setCount(const std::string& title, std::int64_t count);
    std::optional<std::int64_t> stored(const std::string& title, const std::string& column);

    Database database_;
    std::map<std::string, Registration> registry_;
};

}  // namespace qv
