/*
 * Supplies the texts and links for sharing a score or a picture, and the short links used to
 * register. Hosts and the app id come from the app settings, which must be provided before either
 * function runs.
 */
#include "game/config/QVFBConfig.hpp"

#include "engine/base/AppSettings.hpp"

namespace game {

// The `%{...}` placeholders are passed on as they stand; nothing here fills them in.
QVFBConfig gameFacebookConfig() {
    const auto& settings = require<AppSettings>();
    return {.appId = settings.text("ids.socialApp"),
            .shareScore = {.name = "Trim Tide Sunvale",
                           .caption = "Game for %{device_name}",
                           .link = settings.text("hosts.maker") + "/app/trim-tide-sunvale/",
                           .description = "I just scored %{score} on Trim Tide! Give it a try too! "
                                          "Available for FREE on %{store_name}."},
            .sharePicture = {
                .source = {.baseDir = Directory::temporary, .filename = "SharedPicture.png"}}};
}

QVRegisterConfig registerConfig() {
    const std::string host = require<AppSettings>().text("hosts.shortLinks");
    return {.iOS = host + "/bundleID-register", .android = host + "/bundleIDand-register"};
}

}  // namespace game
