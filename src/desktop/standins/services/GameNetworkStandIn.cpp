/*
 * Keeps achievements and best scores in two cache files and lists them in dialogs. Changes are
 * written only while connected_ is set, which init does for one network and login for the other,
 * until logout clears it. The lists can be shown without a connection. Callbacks go through
 * answerLater, so they run after the method that took them has returned.
 */
#include "desktop/standins/services/GameNetworkStandIn.hpp"

#include <fmt/format.h>

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Toasts.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

/// Records of numbers: the percentage of each achievement, and the best score of each board.
constexpr CacheFile kAchievements{"GameNetworkAchievements.json"};
constexpr CacheFile kScores{"GameNetworkScores.json"};

void answerLater(GameNetworkPlugin::Callback callback, bool success) {
    require<Frames>().post([callback = std::move(callback), success] {
        callIfSet(callback, GameNetworkPlugin::Answer{.isError = !success});
    });
}

/// Whether the value beat the one that was kept.
bool keepBest(const CacheFile& file, const std::string& key, double value) {
    Json record = asRecord(file.readJson());
    // A key with no number yet gives an empty optional, which compares as less than any number, so
    // a first value is kept even if it is 0 or negative. With 40 kept, another 40 returns false
    // and leaves the file alone, while 55 is stored.
    if (asNumber(field(record, key)) >= value) return false;
    record[key] = value;
    file.writeJson(record);
    return true;
}

void showList(std::string title, const Json& record, std::string_view unit) {
    std::string lines;
    for (const auto& [name, value] : asRecord(record).items()) {
        // Makes one line for each entry, with the unit straight after the number. A value that
        // isn't a number is shown as 0.
        lines += fmt::format("{}: {}{}\n", name, formatNumber(asNumber(value).value_or(0)), unit);
    }
    require<Dialogs>().show({.title = std::move(title),
                             .message = (lines.empty() ? "None yet.\n" : lines) +
                                        "\nThey are kept on this computer alone.",
                             .buttons = {"OK"}});
}

}  // namespace

void GameNetworkStandIn::init(Network network, bool savedGames, Callback callback) {
    const bool gameCenter = network == Network::gamecenter;
    note("init", {{"network", gameCenter ? "gamecenter" : "google"}, {"savedGames", savedGames}});
    // Calling init for the other network also ends a connection made before.
    connected_ = gameCenter;  // The other network waits for a login.
    answerLater(std::move(callback), true);
}

void GameNetworkStandIn::login(bool userInitiated, Callback callback) {
    note("login", {{"userInitiated", userInitiated}});
    connected_ = true;
    answerLater(std::move(callback), true);
}

void GameNetworkStandIn::logout() {
    note("logout");
    connected_ = false;
}

void GameNetworkStandIn::unlockAchievement(const Unlock& unlock, Callback callback) {
    note("unlockAchievement", {{"identifier", unlock.identifier},
                               {"percentComplete", unlock.percentComplete},
                               {"showsCompletionBanner", unlock.showsCompletionBanner}});
    // The order matters: keepBest writes the file, so it must come after the check of the
    // connection and before that of the banner flag. Otherwise progress would be lost whenever no
    // banner is wanted. Sending the same percentage again shows no second toast.
    if (connected_ && keepBest(kAchievements, unlock.identifier, unlock.percentComplete) &&
        unlock.showsCompletionBanner) {
        require<Toasts>().show({.title = "Achievement unlocked", .message = unlock.identifier});
    }
    // Success means that there was a connection, not that the percentage was a new best.
    answerLater(std::move(callback), connected_);
}

void GameNetworkStandIn::resetAchievements(Callback callback) {
    note("resetAchievements");
    // Replaces the whole record with an empty one. The scores have their own file and stay.
    if (connected_) kAchievements.writeJson(Json::object());
    answerLater(std::move(callback), connected_);
}

void GameNetworkStandIn::showAchievements() {
    note("showAchievements");
    showList("Achievements", kAchievements.readJson(), "%");
}

void GameNetworkStandIn::setHighScore(const std::string& category, double value) {
    note("setHighScore", {{"category", category}, {"value", value}});
    // Without a connection the score is noted in the journal but not kept, and the caller isn't
    // told.
    if (connected_) keepBest(kScores, category, value);
}

void GameNetworkStandIn::showLeaderboards(const std::optional<LeaderboardView>& board) {
    note("showLeaderboards", {{"category", board ? Json(board->category) : Json()}});
    Json scores = kScores.readJson();
    // Narrows the list to the board asked for: from a = 10 and b = 7, the category "b" leaves b =
    // 7. A board without a score leaves null, which showList presents as "None yet."
    if (board) {
        const Json& best = field(scores, board->category);
        // best refers into scores, so the new record must be complete before it is assigned over
        // the old one.
        scores = best.is_null() ? Json() : Json{{board->category, best}};
    }
    showList("Best Scores", scores, "");
}

}  // namespace desktop
