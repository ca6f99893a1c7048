#pragma once

#include <memory>
#include <string>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/economy/trials/TrialsPersistence.hpp"

namespace qv {

/// A credit that refills by whole periods of wall-clock time, also while the game is closed. It
/// changes only when somebody checks it. A manager is light: make one wherever it is needed.
///
/// The time is kept in the settings. To keep it in a database, provide the mapped class that
/// "trials/QVTrialsManagerDBPersistence.hpp" describes, and pass its factory as `persistenceModel`.
class QVTrialsManager {
public:
    struct Params {
        /// Managers made on one key share their last update time.
        std::string key = "kTrialsManagerDefaultKey";
        std::string trialsCredit = "kCreditTrial";
        double trialsForUpdate = 1;  ///< A negative step drains the credit.
        double maxTrials = 50;
        double minTrials = 0;
        Seconds updateTime{10};  ///< Has to be above 0; it is the caller's to keep so.
        TrialsPersistence::Factory persistenceModel;
    };

    struct ClockShift {
        bool negative = false;  ///< The clock stands before the last update.
        Seconds size{};
        Seconds difference{};
    };

    explicit QVTrialsManager(Params params);

    /// Managers made from one shared record see each other's setters.
    explicit QVTrialsManager(Ref<Params> params);

    /// Starts the period now if no time is stored.
    void init();

    /// Grants every whole period that has passed since the last update, and drops the rest. A full
    /// credit restarts its period. `dontSave` concerns the balance only.
    void check(bool dontSave = false);

    /// Adds so many steps, and leaves the balance within its bounds.
    void update(double times = 1, bool dontSave = false);

    double getCurrentTrials() const;

    /// Is not held to the bounds. Gives the new balance.
    double addCurrentTrials(double amount = 1);

    bool isMaxed() const { return getCurrentTrials() >= getMaxTrials(); }
    bool isMin() const { return getCurrentTrials() <= getMinTrials(); }

    double getMaxTrials() const { return params_->maxTrials; }
    double getMinTrials() const { return params_->minTrials; }
    double getTrialsForUpdate() const { return params_->trialsForUpdate; }
    Seconds getUpdateTime() const { return params_->updateTime; }

    void setMaxTrials(double trials) { params_->maxTrials = trials; }
    void setMinTrials(double trials) { params_->minTrials = trials; }
    void setTrialsForUpdate(double step) { params_->trialsForUpdate = step; }
    void setUpdateTime(Seconds period) { params_->updateTime = period; }

    std::optional<std::int64_t> getLastUpdateTime() const { return model_->getLastUpdateTime(); }

    /// Below 0 when a check is overdue, above the period when the clock was turned back.
    Seconds timeToUpdate() const { return getUpdateTime() - elapsed(); }

    /// In full periods from now; infinite when the balance moves the other way.
    Seconds timeToTrials(double trials) const;
    Seconds timeToMinTrials() const { return timeToTrials(getMinTrials()); }
    Seconds timeToMaxTrials() const { return timeToTrials(getMaxTrials()); }
    Seconds timeToFullTrials() const { return timeToMaxTrials(); }

    /// With `shouldFix`, a clock that was turned back restarts the period.
    ClockShift checkForNegativeTime(bool shouldFix = false);

private:
    bool isFull() const;
    Seconds elapsed() const;
    void restartPeriod();

    Ref<Params> params_;
    std::unique_ptr<TrialsPersistence> model_;
};

}  // namespace qv
