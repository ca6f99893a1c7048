#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/CaseConfig.hpp"
#include "game/model/CaseSignals.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"

namespace game {

/// A client in training. While it is started it counts down to its deadline and follows its diet,
/// both by the wall clock; a start catches up with the hours that have passed.
///
/// Its record is read through `config()` and changed only through its operations, so that no
/// change goes unsaved.
class Case : public QVGameObject {
public:
    /// `onChange` hears of every change of the record.
    explicit Case(CaseConfig config = {}, Action onChange = {});

    const CaseConfig& config() const { return config_; }
    const std::string& name() const { return config_.name; }
    const Story& story() const { return config_.story; }
    const GoalConfig& goal() const { return config_.goal; }
    const Stats& stats() const { return config_.goal.current; }
    const std::string& energyCredit() const { return config_.energyCredit; }
    int dietIndex() const { return config_.dietIndex; }
    const Diet& diet() const { return dietAt(config_.dietIndex); }

    /// What a `QVTrialsManager` of this client's energy is made from.
    const QVTrialsManager::Params& energyManagerConfig() const { return energyManagerConfig_; }

    /// The settings key that holds the seconds left as the deadline task last saw them.
    std::string caseTimeKey() const { return "caseTime" + config_.energyCredit; }

    /// No stat falls below 1. Posts `kCaseUpdate`.
    void addStat(Stat stat, double amount);
    void addCardio(double amount) { addStat(Stat::cardio, amount); }
    void addMuscle(double amount) { addStat(Stat::muscle, amount); }
    void addFat(double amount) { addStat(Stat::fat, amount); }

    bool isSuccessful() const { return config_.isSuccessful(); }
    bool isOverdue() const;
    bool goalReachedByStat(Stat stat) const { return config_.goalReachedByStat(stat); }

    /// A gadget that the client owns already is ignored.
    void addEquipment(const Equipment& equipment);
    bool hasEquipment(std::string_view name) const { return config_.hasEquipment(name); }

    void setDisplayedBriefing(bool displayed = true);

    /// The hour in progress counts wholly for the new diet.
    void setDietByIndex(int index);

    /// Applies the whole hours since the last accounting, up to the deadline, and drops the rest.
    void updateDiet();

    /// Applies one hour of the diet.
    void redeemDiet();

    void startDietTask();
    void stopDietTask();
    void restartDietTask();

    /// Starts the client's clock, unless it runs already.
    void setDeadline();
    void startDeadlineTask();
    void stopDeadlineTask();

    /// How long the diet alone needs to meet the goal; nothing when it never will.
    std::optional<Seconds> winnableWithCurrentDiet() const;

    /// Reminds the player of the deadline, and of the moment at which the diet meets the goal.
    void scheduleNotifications() const;

    /// Has the photo of that number taken on the next frame.
    void saveCharacterPhoto(int index) const;

    /// Stops the client for good, even in the middle of its start: it posts nothing more.
    void end();
    bool hasEnded() const { return ended_; }

private:
    void onStart() override;
    void onStop() override;

    void updateDeadline();
    void changed() const { callIfSet(onChange_); }

    CaseConfig config_;
    QVTrialsManager::Params energyManagerConfig_;
    Action onChange_;
    int stops_ = 0;
    bool ended_ = false;
};

}  // namespace game
