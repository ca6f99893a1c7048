#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/ads/AdConstants.hpp"

namespace qv {

/// The numbers that order the networks of one ad type.
struct NetworkConfiguration {
    std::optional<double> weight;            ///< In the draw for the first place.
    std::optional<double> backfillPriority;  ///< Lowest first; 0 or less is never a backfill.
    std::optional<Millis> tryNextTime;
};

/// One element of the document's "networks".
struct NetworkEntry {
    std::string name;
    bool enabled = false;
    std::set<std::string, std::less<>> type;  ///< As written, which may be no `AdType`.
    Json networkParams;
    std::optional<double> weight;  ///< For each type that has none of its own.
    std::map<AdType, NetworkConfiguration> perType;
    std::set<AdType> simulateAutoCache;

    bool serves(AdType adType) const { return type.contains(toText(adType)); }

    /// The type's own numbers, with the defaults for a missing weight and priority.
    NetworkConfiguration configurationFor(AdType adType) const;
};

/// A network as one screen lists it.
struct ScreenNetwork {
    std::string name;
    std::optional<NetworkConfiguration> configuration;  ///< For that screen alone.
};

struct ScreenEntry {
    std::optional<std::vector<ScreenNetwork>> networks;
    double prob = 1;                  ///< The chance that a loaded interstitial is shown.
    double initialLoadPriority = -1;  ///< From 0 up, the screen is loaded at once, lowest first.
    bool ignoreCutOff = false;
};

using ScreenEntries = std::map<std::string, ScreenEntry>;

struct BannerSettings {
    Seconds cyclingPeriod{30};  ///< 0 or less: a banner is never replaced.
};

struct InterstitialSettings {
    Seconds cutOffTimer{-1};    ///< The least time between two interstitials.
    double showAfterCalls = 0;  ///< That many requests since the installation are refused.
    Millis interstitialTryNext = kInterstitialTryNext;
};

struct IncentivizedSettings {
    Millis incentivizedInterstitialTryNext = kIncentivizedInterstitialTryNext;
};

struct MoreGamesSettings {
    bool cache = false;
    Millis delayCacheFor{};
};

/// The native ads take no settings of their own: a section of them is read and left unused.
struct NativeSettings {};

/// The ad server's document: which networks serve what, and how often.
struct AdsInfo {
    bool debug = false;
    BannerSettings banner;
    InterstitialSettings interstitial;
    IncentivizedSettings incentivizedInterstitial;
    MoreGamesSettings moreGames;
    std::optional<NativeSettings> native;  ///< Whether the document has a section for them.
    std::vector<NetworkEntry> networks;
    std::optional<ScreenEntries> interstitialScreens;
    std::optional<ScreenEntries> nativeScreens;
};

/// Whatever is missing, or is of another type, takes its default.
AdsInfo readAdsInfo(const Json& document);

}  // namespace qv
