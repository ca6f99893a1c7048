#pragma once

#include <cstdint>

#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {

/// Measures the time spent away from the game, and notices when the device's clock was set back.
class QVTimeManager : public QVGameObject {
public:
    /// In whole seconds since the epoch.
    struct Record {
        std::optional<std::int64_t> latestTimeEver;
        std::optional<std::int64_t> timeTravelLastFixed;
    };

    struct Persistance {
        std::function<Record()> load;
        std::function<void(const Record&)> save;
    };

    struct Params {
        Persistance persistance;  ///< The table "QVTimeManager.json" unless both are given.
        std::function<void(Seconds away)> onTimePassed;
        Action onTimeTravel;

        /// The latest time to keep after the clock was set back; by default, now.
        std::function<std::int64_t(std::int64_t futureTime)> fixTimeAfterTimeTravel;
    };

    explicit QVTimeManager(Params params);

    void saveCurrentTime() const;

    /// Tells of the time away, or of the clock having been set back.
    void calculateOfflineTime() const;

protected:
    void onStart() override;
    void onPause() override { saveCurrentTime(); }
    void onResume() override { calculateOfflineTime(); }
    void onStop() override { saveCurrentTime(); }

private:
    Params params_;
};

}  // namespace qv
