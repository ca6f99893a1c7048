/*
 * Fills the client panel and keeps it current. The constructor builds the stat rows and the
 * deadline strip, then writes the first values into the texts that those two steps have stored.
 * From `onStart` until it stops, the panel repaints on two signals: one for the stats, which it
 * reads from the shared case, and one that carries the time left. The briefing button pushes its
 * screen onto the stack that was passed in.
 */
#include "game/screens/ContentClientManager/ClientInfo.hpp"

#include <cmath>

#include <fmt/format.h>

#include "game/config/GameObjectNotifications.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/model/Case.hpp"
#include "game/screens/ContentClientManager/ContentClientManagerStylesheet.hpp"
#include "game/screens/Routes.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentClientManagerStylesheet;

// The three rows are centred at y = -25, 7 and 39, as `addRows` steps down by `kOffsetY`.
constexpr double kBaseY = -25;
constexpr double kOffsetY = 32;
constexpr double kCurrentValueRight = 1;
constexpr double kGoalX = 26;
// From this many whole days on, no number is shown: 7 days and 23 hours still give "7", 8 days
// give "many".
constexpr int kManyDays = 8;

struct StatLook {
    const TextStyle* currentValueTextStyle = nullptr;
    const char* icon = nullptr;
};

// The entries stand in the order cardio, muscle, fat. They hold the addresses of the stylesheet's
// constants, which live as long as the program.
constexpr PerStat<StatLook> kLooks{{&styles::text::CardioCurrentValue, "icon_cardio"},
                                   {&styles::text::MuscleCurrentValue, "icon_muscle"},
                                   {&styles::text::FatCurrentValue, "icon_fat"}};

// Adds the plural: 1 and "day" give "1" and "day to go!", 5 gives "5" and "days to go!".
ClientInfo::TimeLeft counted(std::int64_t count, std::string_view unit) {
    return {std::to_string(count), fmt::format("{}{} to go!", unit, count == 1 ? "" : "s")};
}

}  // namespace

ClientInfo::ClientInfo(QVContentStack& contentStack, Ref<Case> client)
    : QVGameObject(GameObjectNotifications),
      contentStack_(contentStack),
      client_(std::move(client)) {
    put(newImage(styles::sheet.frame("holder_bg_clientinfo")), 0, -7)->setScale(1.15);
    put(newText({.style = styles::text::ClientInfo, .label = client_->name(), .width = 60}), -27,
        -53);
    put(newText({.style = styles::text::Goal, .label = "Goal"}), kGoalX, -51);
    addRows();
    addDeadline();
    updateCurrentValues();
}

void ClientInfo::addRows() {
    const GoalConfig& goal = client_->goal();
    double y = kBaseY;
    for (const Stat stat : kStats) {
        put(newImage(styles::sheet.frame("box_stats")), 0, y);
        put(newImage(general::sheet.frame(kLooks[stat].icon)), -46, y)->setScale(0.75);

        const auto target =
            put(newText({.style = styles::text::GoalValue, .label = "--"}), kGoalX, y - 1);
        // A stat without a target interval keeps the "--".
        if (goal.finalInterval[stat]) target->setNumber(goal.final[stat]);

        const auto value = newText({.style = *kLooks[stat].currentValueTextStyle, .anchorX = 1});
        rows_[stat] = {
            put(value, kCurrentValueRight, y - 1),
            put(newImage(general::sheet.frame("icon_check")), kCurrentValueRight + 50, y)};
        y += kOffsetY;
    }
}

void ClientInfo::addDeadline() {
    constexpr double kX = -19;
    constexpr double kY = -101;
    constexpr double kNumberY = kY - 4;
    put(newImage(styles::sheet.frame("holder_bg_deadline")), kX, kY)->setScale(0.85);
    deadlineNumber_ = put(newText({.style = styles::text::DeadlineNumber}), kX, kNumberY);
    deadlineText_ = put(newText({.style = styles::text::DeadlineText}), kX, kNumberY + 10);
    // A missing, unreadable or negative time falls back to 100 seconds, which reads "1 minute to
    // go!" until a deadline signal brings the real value.
    const auto secondsLeft = [](const Json& value) -> std::optional<double> {
        const auto seconds = asNumber(value);
        if (!seconds || *seconds < 0) return std::nullopt;
        return seconds;
    };
    updateDeadline(
        Seconds{require<QVSettings>().readAs(client_->caseTimeKey(), secondsLeft).value_or(100)});

    put(newButton({.id = "btBriefing",
                   .style = styles::button::ClientInfo,
                   .onRelease = [this] { briefingButtonEvent(); }}),
        53, kY + 2);
}

// Rounds down to whole units, so 36 hours are "1 day" and 119 minutes are "1 hour". Less than a
// minute, or a time already past, still gives "1 minute" and never a zero.
ClientInfo::TimeLeft ClientInfo::timeString(Seconds left) {
    using std::chrono::floor;
    const auto days = floor<std::chrono::days>(left).count();
    if (days >= kManyDays) return {"many", "days to go!"};
    if (days >= 1) return counted(days, "day");
    if (left >= 1h) return counted(floor<std::chrono::hours>(left).count(), " hour");
    return counted(std::max(floor<std::chrono::minutes>(left), 1min).count(), " minute");
}

void ClientInfo::updateCurrentValues() {
    for (const Stat stat : kStats) {
        // Rounded down so that a stat just short of its goal does not look complete: 49.9 shows as
        // 49. The check mark asks the case instead of comparing the number shown.
        rows_[stat].currentValue->setNumber(std::floor(client_->stats()[stat]));
        rows_[stat].checkMark->setVisible(client_->goalReachedByStat(stat));
    }
}

void ClientInfo::updateDeadline(Seconds left) {
    const auto [number, unit] = timeString(left);
    deadlineNumber_->setText(number);
    deadlineText_->setText(unit);
}

void ClientInfo::onStart() {
    // The stats may have changed while the panel was not listening, so it reads them once before
    // it waits for signals.
    updateCurrentValues();
    listenUntilStop(kCaseUpdate, [this] { updateCurrentValues(); });
    listenUntilStop(kDeadlineUpdate, [this](Seconds left) { updateDeadline(left); });
}

void ClientInfo::briefingButtonEvent() {
    // A finger may have been on the button since before the case ended.
    if (client_->hasEnded()) return;
    require<QVAudio>().playSound(sounds::Popup);
    contentStack_.pushContentAndStart(routes::briefing, {.animated = true});
}

}  // namespace game
