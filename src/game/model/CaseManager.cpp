/*
 * Draws clients into numbered slots, ends them, and keeps the save file in step with them. A draw,
 * an end or a reported change of a client raises unsaved_, which the end of the frame turns into
 * one save; suspend and exit save without looking at the flag. A client that leaves its slot moves
 * from cases_ to retired_ and is let go of after that save. The current client is held as a slot
 * number, so each request for it looks the client up in cases_ again.
 */
#include "game/model/CaseManager.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Application.hpp"
#include "engine/base/Random.hpp"
#include "engine/time/Frames.hpp"
#include "game/config/ReminderSignals.hpp"
#include "game/model/CaseServices.hpp"
#include "game/model/ModelTags.hpp"
#include "game/model/NameData.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/persistence/tables/DueSaves.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace game {
namespace {

/// The positions, from 1, of the goals that may come next.
std::vector<int> eligibleGoals(const std::vector<GoalConfig>& goals, int completed, int last) {
    // A goal fits when the completed count lies in its band, both ends included; without a
    // maxLevel the band has no upper end. With 3 completed, bands of 0 to 2, 3 to 5 and 2 upwards,
    // and a last of 2, the result is {3}.
    std::vector<int> eligible;
    int position = 0;
    for (const GoalConfig& goal : goals) {
        const bool inBand =
            goal.minLevel <= completed && completed <= goal.maxLevel.value_or(completed);
        // The increment stands first in the condition so that no short circuit can skip it and
        // shift the later positions. A last of 0 matches no goal.
        if (++position != last && inBand) eligible.push_back(position);
    }
    // Here the band of the last goal is not asked about again. The range test keeps out 0 and
    // positions beyond the list, which getRandomGoal would use as an index.
    if (eligible.empty() && last >= 1 && last <= position) eligible.push_back(last);
    return eligible;
}

// With a different offset of 10, a start of 40 and a target of 60 give 60 to 70, and a start of 60
// and a target of 40 give 30 to 40. When both are 50 and the equal offset is 5, the interval is 45
// to 55.
Interval intervalFor(double start, double target, GoalOffsets offsets) {
    if (target > start) return {target, target + offsets.different};
    if (target < start) return {target - offsets.different, target};
    return {target - offsets.equal, target + offsets.equal};
}

}  // namespace

CaseManager::CaseManager() {
    init();
}

void CaseManager::init() {
    // The clients must be in place before a listener can call save(), which would otherwise write
    // an empty set over the file.
    load();
    for (const auto type : {SystemEvent::Type::suspend, SystemEvent::Type::exit}) {
        connections_ += require<Application>().on(type, [this] { save(); });
    }
    connections_ += require<Frames>().release.listen([this] { finishFrame(); });
    connections_ +=
        sharedBus().listen(kScheduleLocalNotifications, [this] { scheduleNotifications(); });
}

void CaseManager::load() {
    auto [currentCases, history] = file_.read();
    history_ = std::move(history);
    for (auto& [slot, config] : currentCases) {
        install(slot, std::move(config));
    }
}

void CaseManager::save() {
    CurrentCases currentCases;
    for (const auto& [slot, client] : cases_) {
        currentCases[slot] = client->config();
    }
    // Cleared before the outcome is known, so that finishFrame does not repeat a failed write on
    // every frame. A change made after this raises it again.
    unsaved_ = false;
    auto& due = require<DueSaves>();
    if (file_.write(currentCases, history_)) {
        due.landed(kCaseSaveFileName, Directory::documents);
        return;
    }
    // Stays due, and is made again a second later, until it lands or a change of a client saves
    // it anew: the save writer makes it again itself, unless it failed before it came to the
    // table, as when a damaged file could not be kept aside first.
    if (require<Files>().writesLater(kCaseSaveFileName, Directory::documents) ||
        require<TableGuard>().ignoringWrites()) {
        return;
    }
    due.failed(kCaseSaveFileName, Directory::documents, lifetime_.guard([this] { save(); }));
}

/// Coins and energy are saved at once. The clients keep step, or a crash would lose what was paid
/// for and let an ended client pay again.
void CaseManager::finishFrame() {
    if (unsaved_) save();
    retired_.clear();
}

Ref<Case> CaseManager::getCase(int slot) const {
    const auto found = cases_.find(slot);
    return found == cases_.end() ? nullptr : found->second;
}

Ref<Case> CaseManager::getCurrentCase() const {
    return currentCaseIndex_ ? getCase(*currentCaseIndex_) : nullptr;
}

void CaseManager::setCurrentCaseByIndex(int slot) {
    currentCaseIndex_ = slot;
    sharedBus().notify(kCurrentCaseChosen);
}

Ref<Case> CaseManager::addNewCase(const CaseSlot& slot) {
    // Drawn before anything else is touched, so that a null return leaves the credits and the slot
    // as they were.
    const auto goal = getRandomGoal();
    if (!goal) return nullptr;
    const Story& story = getRandomStory(goal->storyType);
    CaseConfig config{.goal = *goal,
                      .initialStatus = *goal,
                      .story = story,
                      .skinAnimation = getRandomSkin(),
                      .name = getRandomName(story.gender),
                      .energyCredit = slot.energyCredit,
                      .shakeCredits = slot.shakeCredits};

    auto& credits = require<QVCredits>();
    credits.setCredits(slot.energyCredit, ModelTags::maxEnergy());
    for (const std::string& shake : slot.shakeCredits) {
        credits.setCredits(shake, 1);
    }

    if (const auto replaced = getCase(slot.index)) {
        // The old client leaves the slot before end() runs, so whatever end() sets off no longer
        // finds it through getCase. If this slot is the current one, currentCaseIndex_ stays and
        // leads to the new client.
        retire(slot.index);
        replaced->end();
    }
    unsaved_ = true;
    return install(slot.index, std::move(config));
}

void CaseManager::removeCurrentCase(bool isSuccessful) {
    const Ref<Case> client = getCurrentCase();
    if (!client) return;
    // The index is cleared and the slot emptied before end(), as in addNewCase; the local Ref
    // keeps the client usable below.
    retire(*std::exchange(currentCaseIndex_, std::nullopt));
    unsaved_ = true;

    require<QVCredits>().setCredits(client->energyCredit(), 0);
    if (isSuccessful) {
        // The state is copied before end() can change it. Adding it first makes the count the
        // client's own position: after four successes the fifth gets photo 5 and is found by
        // getCompletedCaseByIndex(5).
        history_.completedCases.push_back(client->config());
        // The history shows the photo of its N-th client from file N, so the number follows the
        // list even where an older save counted its photos otherwise.
        history_.photoIndex = getCompletedCasesCount();
        client->saveCharacterPhoto(history_.photoIndex);
    }
    client->end();
}

Ref<Case> CaseManager::install(int slot, CaseConfig config) {
    return cases_[slot] = std::make_shared<Case>(std::move(config),
                                                 lifetime_.guard([this] { unsaved_ = true; }));
}

void CaseManager::retire(int slot) {
    // The slot must be occupied, as both callers make sure: for a free one extract() gives an
    // empty node, on which mapped() is undefined.
    retired_.push_back(std::move(cases_.extract(slot).mapped()));
}

int CaseManager::getCompletedCasesCount() const {
    return static_cast<int>(history_.completedCases.size());
}

const CaseConfig* CaseManager::getCompletedCaseByIndex(int index) const {
    if (index < 1 || index > getCompletedCasesCount()) return nullptr;
    // The pointer leads into history_. A deque leaves its elements in place on push_back, so a
    // later success does not invalidate it.
    return &history_.completedCases[static_cast<std::size_t>(index - 1)];
}

std::optional<GoalConfig> CaseManager::getRandomGoal() {
    const auto& goals = goalData().goals;
    const auto eligible = eligibleGoals(goals, getCompletedCasesCount(), history_.lastGoalIndex);
    if (eligible.empty()) return std::nullopt;

    history_.lastGoalIndex = require<Random>().pick(eligible);
    // A copy, so that the intervals are not written into the shared goal data. The position counts
    // from 1, hence the subtraction.
    GoalConfig goal = goals[static_cast<std::size_t>(history_.lastGoalIndex - 1)];
    goal.finalInterval = getGoalIntervals(goal);
    return goal;
}

GoalIntervals CaseManager::getGoalIntervals(const GoalConfig& goal) {
    GoalIntervals intervals;
    for (const Stat stat : kStats) {
        intervals[stat] =
            intervalFor(goal.current[stat], goal.final[stat], goalData().offsets[stat]);
    }
    return intervals;
}

const Story& CaseManager::getRandomStory(StoryType type) {
    return require<Random>().pick(StoryData::stories(type));
}

std::string CaseManager::getRandomName(Gender gender) {
    auto& random = require<Random>();
    const std::string_view first = random.pick(NameData::names(gender));
    const std::string_view last = random.pick(NameData::lastnames());
    return fmt::format("{} {}", first, last);
}

std::string CaseManager::getRandomSkin() {
    return fmt::format("type{}", require<Random>().between(1, kLookCount));
}

void CaseManager::scheduleNotifications() const {
    Seconds untilAllFull{};
    std::vector<std::string> counted;
    for (const auto& [slot, client] : cases_) {
        client->scheduleNotifications();

        QVTrialsManager energy(client->energyManagerConfig());
        energy.init();
        const Seconds untilFull = energy.timeToMaxTrials();
        // A client whose energy has no finite time to full is left out, or it would push the
        // common reminder out to infinity.
        if (!std::isfinite(untilFull.count())) continue;
        untilAllFull = std::max(untilAllFull, untilFull);
        counted.push_back(client->name());
    }
    if (untilAllFull <= 0s) return;

    // One reminder serves all counted clients, at the time the slowest is full: 1200 and 3000
    // seconds give one at 3000. A client that is already full adds 0 seconds but still counts
    // towards the plural. The front() is there because a time above 0 can only come from a counted
    // client.
    callIfSet(require<CaseServices>().remind,
              counted.size() > 1 ? Reminder{"EnergyRestoredMultiple", "", untilAllFull}
                                 : Reminder{"EnergyRestoredSingle", counted.front(), untilAllFull});
}

}  // namespace game
