#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/Case.hpp"
#include "game/model/CaseSaveFile.hpp"
#include "game/model/CaseSlot.hpp"

namespace game {

/// The keeper of all clients: `require<CaseManager>()`. It draws and ends them, and saves them on
/// suspend and exit and at the end of any frame that changed one.
///
/// A screen that goes on showing a client after its end holds on to the `Ref`.
class CaseManager {
public:
    CaseManager();

    /// The clients in training, by the number of their slot.
    const std::map<int, Ref<Case>>& cases() const { return cases_; }

    /// Null for a free slot.
    Ref<Case> getCase(int slot) const;

    /// The client being played; null when none is chosen.
    Ref<Case> getCurrentCase() const;
    std::optional<int> currentCaseIndex() const { return currentCaseIndex_; }

    /// Posts `kCurrentCaseChosen`.
    void setCurrentCaseByIndex(int slot);

    /// Draws a client into the slot, in place of any other, with full energy and one of each shake.
    /// Null when no goal can be drawn.
    Ref<Case> addNewCase(const CaseSlot& slot);

    /// Ends the current client, if there is one. A successful one joins the history, with a photo.
    void removeCurrentCase(bool isSuccessful);

    int getCompletedCasesCount() const;

    /// Counts from 1; null past either end.
    const CaseConfig* getCompletedCaseByIndex(int index) const;

    /// A goal for the number of completed clients, with its intervals. It is the one drawn last
    /// only when there is no other.
    std::optional<GoalConfig> getRandomGoal();

    /// Each starts at the target and stretches away from where the client starts.
    static GoalIntervals getGoalIntervals(const GoalConfig& goal);

    static const Story& getRandomStory(StoryType type);
    static std::string getRandomName(Gender gender);
    static std::string getRandomSkin();

    void save();

private:
    void init();
    void load();
    Ref<Case> install(int slot, CaseConfig config);
    void retire(int slot);
    void finishFrame();
    void scheduleNotifications() const;

    CaseSaveFile file_;
    CaseHistory history_;
    std::map<int, Ref<Case>> cases_;
    std::optional<int> currentCaseIndex_;

    /// A client is often ended from inside its own signal, so it lives until the frame is over.
    std::vector<Ref<Case>> retired_;

    bool unsaved_ = false;
    Connections connections_;
    Lifetime lifetime_;
};

}  // namespace game
