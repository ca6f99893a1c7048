/*
 * Answers the named calls that a Windows phone game makes to its device. Each handler takes the
 * call's JSON event, reads its fields and passes them to a service of the engine or the desktop.
 * Handlers set with answer give a value back, those set with on give none. Texts and numbers that
 * cannot be read become "" and 0, so the handlers need no checks of their own for them.
 */
#include "desktop/standins/services/WindowsPhoneServices.hpp"

#include "desktop/standins/analytics/Noting.hpp"
#include "desktop/standins/services/Reminders.hpp"
#include "engine/base/Faults.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "engine/native/Popups.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/time/DateJson.hpp"

namespace desktop {
namespace {

std::string textOf(const Json& event, std::string_view key) {
    return asText(field(event, key)).value_or("");
}

double numberOf(const Json& event, std::string_view key) {
    return asNumber(field(event, key)).value_or(0);
}

Json scheduleNotification(const Json& event) {
    const auto date = dateFromJson(field(event, "coordinatedUniversalTime"));
    // A date wins over a delay. With neither, the delay is 0 and the reminder is due at once.
    const NotificationTime when =
        date ? NotificationTime(*date) : Seconds(numberOf(event, "secondsFromNow"));
    return orNull(require<Reminders>().scheduleNotification(when, {textOf(event, "alert")}));
}

void cancelNotification(const Json& event) {
    // An event without a readable id passes on an empty one, which cancels every pending reminder.
    require<Reminders>().cancelNotification(asInt64(field(event, "notificationId")));
}

/// The picture is looked for among the documents.
void share(const Json& event) {
    ShareSheet sheet{.message = textOf(event, "message"), .url = textOf(event, "url")};
    if (const auto file = textOf(event, "filename"); !file.empty()) sheet.images.push_back({file});
    require<Popups>().showShareSheet(sheet);
}

/// Throws unless the path lies in one of the application's own directories.
void writeOwnFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto& files = require<Files>();
    for (const auto directory : {Directory::documents, Directory::caches, Directory::temporary}) {
        // The name "any" serves only to get a path inside the directory; its parent is the
        // directory itself.
        const auto root = files.path("any", directory).parent_path();
        // With the root /data/docs, the path /data/docs/a.png becomes a.png, while /data/b.png
        // becomes ../b.png. isValidName then decides whether the result may be a name in this
        // directory.
        const std::string name = path.lexically_relative(root).string();
        if (Files::isValidName(name)) return files.write(name, directory, bytes);
    }
    throw FileError(path.string() + " is outside the application's directories");
}

/// A failure is recorded once, and not offered for another try.
Json captureScreen(const Json& event) {
    const Bounds region{numberOf(event, "xMin"), numberOf(event, "yMin"), numberOf(event, "xMax"),
                        numberOf(event, "yMax")};
    // A region without an area stands for the whole screen. That covers an event with no region,
    // whose four numbers all read as 0.
    const bool whole = region.width() <= 0 || region.height() <= 0;
    try {
        writeOwnFile(textOf(event, "filename"),
                     encodePng(capturePixels(whole ? std::nullopt : std::optional(region))));
    } catch (const FileError& error) {
        // The refusal by writeOwnFile ends here as a recorded fault; exceptions of other kinds
        // pass on to the caller.
        require<Faults>().record(error.what());
    }
    return true;
}

}  // namespace

void serveDeviceServices(WindowsPhoneHost& host) {
    host.answer("WP8-rateApp", [](const Json&) { return Json(require<Popups>().showRating({})); });
    host.on("WP8-QVShare", share);
    host.answer("WP8-scheduleNotification", scheduleNotification);
    host.on("WP8-cancelNotification", cancelNotification);
    host.answer("WP8-Display.TryCaptureScreen", captureScreen);
    // The request changes nothing here and only leaves a note in the journal.
    host.on("WP8-Display.SetBackgroundRendering", [](const Json& event) {
        require<Journal>().note("device", "setBackgroundRendering", event);
    });
    host.answer("WP8-getAnonId", [](const Json&) { return Json(require<DeviceInfo>().deviceId); });
}

}  // namespace desktop
