#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qvlibrary/core/QVPausableTimer.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/persistence/cloud/CloudSaveBackend.hpp"

namespace qv {

/// A periodic commit found the cloud unavailable, and periodic commits are now off.
inline const Signal<> kPeriodicSaveFailed{"QVCloudSave", "PeriodicSaveFailed"};

/// Sends save archives to the platform's cloud, by hand or periodically, and restores one after
/// asking the player.
class QVCloudSave {
public:
    using Strings = CloudSaveString;

    struct Config {
        Millis periodicSaveIntervalInMilliseconds = 5min;
    };

    /// Each callback that is left out is an alert.
    struct RestoreParams {
        /// Accepting replaces the saved files and ends the application.
        std::function<void(Action onAccept)> onConfirmationRequested;
        Action onArchiveIncompatible;
        Action onLoadFailure;
    };

    QVCloudSave();

    /// Picks the backend, and resumes periodic commits if they were on.
    void init(Config config);

    // Both need the cloud to be currently available.
    void commit();
    void restore(RestoreParams params = {});

    bool isAvailableForThisPlatform() const;
    bool isCurrentlyAvailable() const;

    void setPeriodicCommitEnabled(bool enabled);
    bool getPeriodicCommitEnabled() const;

    // Nothing on a platform with no backend.
    std::optional<std::string> getBackendName() const;
    std::optional<std::string> getStringFor(Strings key) const;

private:
    void ensureInitialized() const;
    void startPeriodicCommits();
    void commitPeriodically();

    std::optional<Config> config_;
    Ref<CloudSaveBackend> backend_;
    PausableTimer periodicCommits_;
};

}  // namespace qv
