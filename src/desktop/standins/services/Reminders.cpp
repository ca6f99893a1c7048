/*
 * Keeps scheduled reminders in a map by id, copies that map to a JSON file when it changes, and
 * delivers them by the wall clock. The constructor reads the file, then ties deliverDue to the
 * input step of the frames and openWaiting to the resume event. A reminder that falls due leaves
 * the map first; then it is shown as a toast, or put in waiting_ while the application is
 * suspended. openWaiting takes it from there and tells the game of it with an event.
 */
#include "desktop/standins/services/Reminders.hpp"

#include "desktop/overlay/Toasts.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/audio/Media.hpp"
#include "engine/base/Application.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

constexpr CacheFile kFile{"Reminders.json"};

void note(std::string call, Json args) {
    require<Journal>().note("notifications", std::move(call), std::move(args));
}

// Brings both kinds of time to seconds since the epoch. A delay of 60 asked for at 1000 gives
// 1060; a date is read as UTC.
Seconds dueTimeOf(const NotificationTime& when) {
    if (const auto* delay = std::get_if<Seconds>(&when)) return wallTime() + *delay;
    return std::chrono::seconds(toEpochSeconds(std::get<Date>(when), Zone::utc));
}

/// A phone has a sound of its own for a file that it cannot find; here there is silence.
void playSound(const std::optional<std::string>& file) {
    if (!file || !require<Files>().exists(*file, Directory::resource)) return;
    require<Media>().playEventSound(Media::newEventSound(*file));
}

void showToast(const NotificationOptions& reminder) {
    require<Toasts>().show({.title = require<DeviceInfo>().appName, .message = reminder.alert});
}

}  // namespace

Reminders::Reminders() {
    load();
    listeners_ += require<Frames>().input.listen([this] { deliverDue(); });
    listeners_ += require<Application>().on(SystemEvent::Type::resume, [this] { openWaiting(); });
}

std::optional<NotificationId> Reminders::scheduleNotification(const NotificationTime& when,
                                                              const NotificationOptions& options) {
    const Seconds due = dueTimeOf(when);
    note("scheduleNotification",
         {{"alert", options.alert}, {"secondsFromNow", std::round((due - wallTime()).count())}});
    // Ids count upwards and are not given out again during a run. A time already past is accepted
    // too, and falls due at the next deliverDue.
    pending_[++lastId_] = {due, options};
    save();
    return lastId_;
}

void Reminders::cancelNotification(std::optional<NotificationId> id) {
    note("cancelNotification", {{"id", orNull(id)}});
    // Without an id the test holds for every entry, so all pending reminders go. An unknown id
    // erases nothing, and the file is then not rewritten.
    const auto cancelled = [&](const auto& entry) { return !id || entry.first == *id; };
    if (std::erase_if(pending_, cancelled) > 0) save();
}

void Reminders::deliverDue() {
    if (pending_.empty()) return;
    const Seconds now = wallTime();
    std::optional<Pending> latest;
    for (const auto& [id, pending] : pending_) {
        // With now at 100 and reminders due at 90, 95 and 120, the one of 95 is chosen. On a tie
        // the higher id wins, as the map runs in order of id and the test is <=.
        if (pending.due <= now && (!latest || latest->due <= pending.due)) latest = pending;
    }
    if (!latest) return;
    // The stale ones go together with the chosen one, before anything is shown, so the next step
    // cannot deliver them again. latest is a copy and outlives the erasing.
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.due <= now; });
    save();

    const NotificationOptions& reminder = latest->options;
    note("show", {{"alert", reminder.alert}});
    if (reminder.badge > 0) require<DeviceControls>().setBadge(reminder.badge);
    if (require<Application>().suspended()) {
        // There is one place to wait in: a later reminder replaces an earlier one that was not yet
        // opened.
        waiting_ = reminder;
    } else {
        showToast(reminder);
    }
    playSound(reminder.sound);
}

void Reminders::openWaiting() {
    // Emptied before the toast and the event, so a second resume finds nothing to open.
    const auto reminder = std::exchange(waiting_, std::nullopt);
    if (!reminder) return;
    showToast(*reminder);
    require<NamedEvents>().dispatch(
        kNotificationEvent,
        {{"type", "local"}, {"alert", reminder->alert}, {"custom", reminder->custom}});
}

void Reminders::load() {
    const Json saved = kFile.readJson();
    for (const Json& entry : asList(saved)) {
        const auto id = asInt(field(entry, "id"));
        const Seconds due{asNumber(field(entry, "due")).value_or(0)};
        // A missing due time reads as 0 and so counts as long past. What is skipped here stays in
        // the file until the next save.
        if (!id || due <= wallTime()) continue;
        pending_[*id] = {due,
                         {.alert = asText(field(entry, "alert")).value_or(""),
                          .badge = asInt(field(entry, "badge")).value_or(0),
                          .sound = asText(field(entry, "sound")),
                          .custom = field(entry, "custom")}};
        // Keeps new ids clear of the restored ones: after 3 and 7, the next is 8.
        lastId_ = std::max<NotificationId>(lastId_, *id);
    }
}

void Reminders::save() const {
    Json saved = Json::array();
    for (const auto& [id, pending] : pending_) {
        saved.push_back({{"id", id},
                         {"due", pending.due.count()},
                         {"alert", pending.options.alert},
                         {"badge", pending.options.badge},
                         {"sound", orNull(pending.options.sound)},
                         {"custom", pending.options.custom}});
    }
    kFile.writeJson(saved);
}

}  // namespace desktop
