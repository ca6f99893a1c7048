/*
 * Fills the analytics configuration from AppSettings, with entries keyed by store where the stores
 * differ and single values elsewhere.
 */
#include "game/config/QVAnalyticsConfig.hpp"

#include "engine/base/AppSettings.hpp"

namespace game {

QVAnalyticsConfig analyticsConfig() {
    const auto& settings = require<AppSettings>();
    // One account serves four stores, told apart by a suffix: an account "A-1" would give "A-1-7"
    // for Store::apple and "A-1-10" for Store::microsoft. Changing the setting moves all four at
    // once.
    const std::string account = settings.text("ids.webAnalyticsAccount");
    return {.flurry = {{Store::apple, settings.text("keys.flurry.iOS")},
                       {Store::google, settings.text("keys.flurry.android")},
                       {Store::amazon, settings.text("keys.flurry.amazon")}},
            .propertyId = {{Store::apple, account + "-7"},
                           {Store::google, account + "-8"},
                           {Store::amazon, account + "-9"},
                           {Store::microsoft, account + "-10"}},
            .url = settings.text("hosts.storage") + "/json/trimtidesunvale.json",
            .omniataOrganisation = settings.text("ids.engagementOrganisation"),
            .omniataEventDomain = settings.text("hosts.engagementEvents"),
            .omniataChannelDomain = settings.text("hosts.engagementChannels"),
            .appTrackerKey = settings.text("keys.appTracker")};
}

}  // namespace game
