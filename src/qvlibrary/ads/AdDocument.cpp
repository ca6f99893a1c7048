/*
 * Turns the parsed ad document into an `AdsInfo`. `readAdsInfo` reads the general settings, then
 * the networks, then the screen lists for interstitial and native ads. Numbers that order networks
 * stay empty when they are missing, and `NetworkEntry::configurationFor` fills in a weight and a
 * backfill priority when it is asked for a type.
 */
#include "qvlibrary/ads/AdDocument.hpp"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr AdType kAdTypes[] = {AdType::banner, AdType::interstitial,
                               AdType::incentivizedInterstitial, AdType::moreGames, AdType::native};

bool isSet(const Json& value) {
    // A missing flag and one that is not a boolean both count as false.
    return asBool(value).value_or(false);
}

/// Leaves the setting at its default unless the field is a number.
template <class Setting>
void readNumber(const Json& record, std::string_view key, Setting& setting) {
    if (const auto number = asNumber(field(record, key))) setting = Setting{*number};
}

/// A field such as "bannerWeight".
const Json& typeField(const Json& record, AdType type, std::string_view suffix) {
    return field(record, fmt::format("{}{}", toText(type), suffix));
}

NetworkConfiguration readOrder(const Json& record, AdType type) {
    // Missing numbers are kept empty and not set to 0, so that `configurationFor` can tell a
    // missing weight from a weight of 0.
    return {.weight = asNumber(typeField(record, type, "Weight")),
            .backfillPriority = asNumber(typeField(record, type, "BackfillPriority"))};
}

NetworkEntry readNetwork(const Json& record) {
    NetworkEntry entry{.name = asText(field(record, "name")).value_or(""),
                       .enabled = isSet(field(record, "enabled")),
                       .networkParams = field(record, "networkParams"),
                       .weight = asNumber(field(record, "weight"))};
    for (const Json& type : asList(field(record, "type"))) {
        // Elements that are not text are skipped, and a repeated type is kept once.
        if (auto text = asText(type)) entry.type.insert(std::move(*text));
    }
    for (const AdType type : kAdTypes) {
        // This assigns the whole configuration, so it must run before the next loop, or it would
        // wipe out `tryNextTime`.
        entry.perType[type] = readOrder(record, type);
    }
    for (const AdType type : {AdType::interstitial, AdType::incentivizedInterstitial}) {
        if (const auto time = asNumber(typeField(record, type, "TryNext"))) {
            entry.perType[type].tryNextTime = Millis{*time};
        }
        if (isSet(typeField(record, type, "SimulateAutoCache")))
            entry.simulateAutoCache.insert(type);
    }
    return entry;
}

std::vector<ScreenNetwork> readScreenNetworks(const Json& list, AdType type) {
    std::vector<ScreenNetwork> networks;
    for (const Json& network : list) {
        // An element is either a plain name or an object with a name; anything else is dropped. A
        // plain name leaves `configuration` empty, while an object gets one even if it holds no
        // numbers.
        if (const auto plainName = asText(network)) {
            networks.push_back({*plainName});
        } else if (const auto name = asText(field(network, "name"))) {
            networks.push_back({*name, readOrder(network, type)});
        }
    }
    return networks;
}

std::optional<ScreenEntries> readScreens(const Json& records, AdType type) {
    // No value means that the document has no such section, which differs from an empty section:
    // `configureManagers` passes on the latter but not the former.
    if (!records.is_object()) return std::nullopt;
    ScreenEntries screens;
    for (const auto& [name, record] : records.items()) {
        if (!record.is_object()) continue;
        ScreenEntry& screen = screens[name];
        // Without an array, `networks` stays unset; an empty array gives a list with no networks.
        if (const Json& list = field(record, "networks"); list.is_array()) {
            screen.networks = readScreenNetworks(list, type);
        }
        readNumber(record, "prob", screen.prob);
        readNumber(record, "initialLoadPriority", screen.initialLoadPriority);
        screen.ignoreCutOff = isSet(field(record, "ignoreCutOff"));
    }
    return screens;
}

void readConfigs(const Json& configs, AdsInfo& info) {
    info.debug = isSet(field(configs, "debug"));
    readNumber(field(configs, "banner"), "cyclingPeriod", info.banner.cyclingPeriod);

    const Json& interstitial = field(configs, "interstitial");
    readNumber(interstitial, "cutOffTimer", info.interstitial.cutOffTimer);
    readNumber(interstitial, "showAfterCalls", info.interstitial.showAfterCalls);
    readNumber(interstitial, "interstitialTryNext", info.interstitial.interstitialTryNext);

    readNumber(field(configs, "incentivizedInterstitial"), "incentivizedInterstitialTryNext",
               info.incentivizedInterstitial.incentivizedInterstitialTryNext);

    const Json& moreGames = field(configs, "moreGames");
    info.moreGames.cache = isSet(field(moreGames, "cache"));
    readNumber(moreGames, "delayCacheFor", info.moreGames.delayCacheFor);

    // The presence of the key is enough, whatever its value.
    if (configs.contains("native")) info.native.emplace();
}

}  // namespace

NetworkConfiguration NetworkEntry::configurationFor(AdType adType) const {
    const auto own = perType.find(adType);
    auto configuration = own == perType.end() ? NetworkConfiguration{} : own->second;
    if (!configuration.weight) {
        // The network's general weight does not reach more games. With a general weight of 5 and
        // no weights by type, banners get 5 and more games 1. Without a general weight, banners
        // get 0.
        configuration.weight = adType == AdType::moreGames ? 1 : weight.value_or(0);
    }
    if (!configuration.backfillPriority) {
        // An explicit 0 is kept, since the default replaces a missing priority alone.
        configuration.backfillPriority = adType == AdType::native ? 1 : kDefaultBackfillPriority;
    }
    return configuration;
}

AdsInfo readAdsInfo(const Json& document) {
    AdsInfo info;
    readConfigs(field(document, "configs"), info);
    for (const Json& record : asList(field(document, "networks"))) {
        info.networks.push_back(readNetwork(record));
    }
    const Json& types = field(document, "types");
    // The key here is the plural "interstitials", unlike the type's name, which is the prefix of
    // the fields inside a network.
    info.interstitialScreens = readScreens(field(types, "interstitials"), AdType::interstitial);
    info.nativeScreens = readScreens(field(types, "native"), AdType::native);
    return info;
}

}  // namespace qv
