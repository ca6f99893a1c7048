/*
 * Turns a fixed table of names and texts into the reminder settings. All reminders share one
 * badge, sound and time window, so the table holds just what differs between them.
 */
#include "game/config/QVLocalNotificationsConfig.hpp"

namespace game {
namespace {

// Some texts have no "%s", such as "EnergyRestoredMultiple", so whoever fills them in must allow
// for both kinds.
constexpr std::pair<const char*, const char*> kAlerts[] = {
    {"2HoursLeft", "You have only 2 hours left to help %s!"},
    {"6HoursLeft", "You have only 6 hours left to help %s!"},
    {"1DayLeft", "You have only 1 day left to help %s!"},
    {"CaseCompleted", "%s is back and wants to talk to you!"},
    {"EnergyRestoredSingle", "%s's energy is full again! Let's play!"},
    {"EnergyRestoredMultiple", "Everyone's energy is full again! Let's play!"},
    {"5Days", "People at the gym are asking about you! Come and play!"},
    {"10Days", "A new friend is here looking for a trainer! Come and play!"}};

}  // namespace

QVLocalNotificationsConfig localNotificationsConfig() {
    QVLocalNotificationsConfig config;
    for (const auto& [name, alert] : kAlerts) {
        // Entries are keyed by name: a repeated name in the table would replace the earlier text.
        config.notifications[name] = {.alert = alert,
                                      .badge = 1,
                                      .sound = "snd_out_of_game_notification.ogg",
                                      .timeWindow = TimeWindow{.from = 8, .to = 22}};
    }
    return config;
}

}  // namespace game
