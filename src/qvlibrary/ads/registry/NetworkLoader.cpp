/*
 * Maps the network names of the ad document to modules, and loads, starts and remembers those
 * modules. A fixed table gives each name its module path, the ad types it serves, and whether
 * numbered names share one module. Starting an entry goes from checks on the entry, through the
 * caches of instances, to the maker that the resolver holds for the path, and then to the module's
 * init. Makers have to be defined before a network is first loaded; the default constructor does
 * that by running defineAdNetworks.
 */
#include "qvlibrary/ads/registry/NetworkLoader.hpp"

#include <algorithm>
#include <array>

#include "engine/base/Console.hpp"
#include "qvlibrary/ads/networks/Networks.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {
namespace {

// The enum's value is the position of the bit, so one number can hold a set of types: a type of
// value 2 gives 4. Values must stay below the width of unsigned.
constexpr unsigned bitOf(AdType type) {
    return 1U << static_cast<unsigned>(type);
}

constexpr unsigned kBanner = bitOf(AdType::banner);
constexpr unsigned kInterstitial = bitOf(AdType::interstitial);
constexpr unsigned kRewarded = bitOf(AdType::incentivizedInterstitial);
constexpr unsigned kMoreGames = bitOf(AdType::moreGames);
constexpr unsigned kNative = bitOf(AdType::native);

/// Whether a numbered name is a network of its own, or another name of the one module.
enum class Instances { shared, perName };

struct Registration {
    std::string_view name;
    std::string_view module;
    unsigned types;
    Instances instances = Instances::shared;

    // Both define and load build the path here, so libPath has to be the same at both times, or
    // the maker is not found.
    std::string path() const { return configQV().libPath + std::string(module); }
};

constexpr auto kRegistry = std::to_array<Registration>({
    {"dummyBanner", "QVAds.Modules.QVDummyBanner", kBanner},
    {"dummyInterstitial", "QVAds.Modules.QVDummyInterstitial", kInterstitial},
    {"dummyIncentivizedInterstitial", "QVAds.Modules.QVDummyIncentivizedInterstitial", kRewarded,
     Instances::perName},
    {"chartboost", "QVNatives.QVChartboost", kInterstitial | kRewarded | kMoreGames},
    {"mopub", "QVNatives.QVMoPub", kBanner | kInterstitial | kRewarded},
    {"vungle", "QVNatives.QVVungle", kInterstitial | kRewarded},
    {"applovin", "QVNatives.QVAppLovin", kInterstitial | kRewarded},
    {"inmobi", "QVNatives.QVInMobi", kBanner | kInterstitial},
    {"adx", "QVNatives.QVAdX", kBanner | kInterstitial, Instances::perName},
    {"mobilecore", "QVNatives.QVMobileCore", kInterstitial},
    {"startapp", "QVNatives.QVStartApp", kBanner | kInterstitial},
    {"amazon", "QVNatives.QVAmazonAds", kBanner},
    {"leadbolt", "QVPluginWrappers.QVLeadbolt", kInterstitial},
    {"vmax", "QVNatives.QVVmax", kBanner | kInterstitial},
    {"adcolony", "QVNatives.QVAdcolony", kInterstitial | kRewarded},
    {"pubnative", "QVPluginWrappers.QVPubNative", kNative},
    {"supersonic", "QVNatives.QVSupersonic", kInterstitial | kRewarded},
    {"mediabrix", "QVAds.Modules.QVMediaBrix", kInterstitial | kRewarded},
});

// Cuts a hyphen and the digits after it: "adx-2" gives "adx", while "adx2", "adx-" and a name of
// digits alone come back whole.
std::string_view withoutNumber(std::string_view name) {
    const auto last = name.find_last_not_of("0123456789");
    const bool numbered = last != name.npos && last + 1 < name.size() && name[last] == '-';
    return numbered ? name.substr(0, last) : name;
}

const Registration* findRegistration(std::string_view name) {
    const auto found = std::ranges::find(kRegistry, withoutNumber(name), &Registration::name);
    return found == kRegistry.end() ? nullptr : &*found;
}

}  // namespace

NetworkLoader::NetworkLoader() : NetworkLoader(defineAdNetworks) {}

void NetworkLoader::define(std::string_view name, Maker maker) {
    const Registration* registration = findRegistration(name);
    ensure(registration, "QVAds :: Error :: '{}' is not a network name", name);
    // The path belongs to the registration, so a maker defined for "adx-2" lands where the one for
    // "adx" does.
    require<QVRequire>().defineValue<Maker>(registration->path(), std::move(maker));
}

bool NetworkLoader::networkExists(std::string_view name) {
    return findRegistration(name) != nullptr;
}

bool NetworkLoader::isNetworkOfType(std::string_view name, AdType type) {
    const Registration* registration = findRegistration(name);
    return registration && (registration->types & bitOf(type)) != 0;
}

std::vector<std::string> NetworkLoader::availableNetworksOfType(AdType type) {
    std::vector<std::string> names;
    for (const Registration& registration : kRegistry) {
        if ((registration.types & bitOf(type)) != 0) names.emplace_back(registration.name);
    }
    return names;
}

AdNetworkModule* NetworkLoader::getInstance(const std::string& name) {
    // Keyed by the full name, number included. A load that gave null is not stored, so the next
    // call for that name tries again.
    if (const auto known = instances_.find(name); known != instances_.end()) {
        return known->second.get();
    }
    const auto network = load(name);
    if (!network) return nullptr;
    // A shared module is renamed by each further name that loads it: after "dummyBanner" and then
    // "dummyBanner-2", the one module is called "dummyBanner-2".
    network->name_ = name;
    instances_[name] = network;
    return network.get();
}

Ref<AdNetworkModule> NetworkLoader::load(const std::string& name) {
    const Registration* registration = findRegistration(name);
    if (!registration) return nullptr;
    // A miss leaves a null entry, which counts as not loaded; for a perName network it stays null,
    // so each number gets a module of its own. The key is the table's own text, which outlives the
    // map.
    if (auto shared = sharedModules_[registration->name]) return shared;

    auto& resolver = require<QVRequire>();
    Ref<AdNetworkModule> network;
    if (const auto maker = resolver.load<Maker>(registration->path())) {
        // The maker gets the full name, so it can tell "adx-1" from "adx-2".
        resolver.attempt(registration->path(), [&] { network = (*maker)(name); });
    }
    if (registration->instances == Instances::shared) sharedModules_[registration->name] = network;
    return network;
}

AdNetworkModule* NetworkLoader::startNetwork(const NetworkEntry& entry,
                                             const TypeCallbacks& callbacks) {
    // Tested before anything is loaded, so an entry that is switched off or of the wrong type
    // costs no module and prints no warning.
    if (!entry.enabled || !isNetworkOfType(entry.name, typeOf(callbacks))) return nullptr;
    // An init that throws ends as null here, just like one that says it is not ready, and both get
    // the warning.
    auto* network = QVSafeCall::safeCall([&] { return start(entry, callbacks); }).value_or(nullptr);
    if (!network) {
        printLine("QVAds :: Warning :: Network '{}': Couldn't load module or failed to initialize.",
                  entry.name);
    }
    return network;
}

AdNetworkModule* NetworkLoader::start(const NetworkEntry& entry, const TypeCallbacks& callbacks) {
    const AdType type = typeOf(callbacks);
    AdNetworkModule* network = getInstance(entry.name);
    if (!network) return nullptr;

    // A network of native ads is asked for them whatever its start says.
    if (!network->init(entry.networkParams, callbacks) && type != AdType::native) return nullptr;
    // Has to follow init, which hands over the callbacks that a prepared video is reported to.
    if (entry.simulateAutoCache.contains(type)) network->simulateAutoCache(type);
    network->addConfiguration(type, entry.configurationFor(type));
    return network;
}

AdNetworkModule* NetworkLoader::initializeNetwork(const NetworkEntry& entry,
                                                  const TypeCallbacks& callbacks) {
    AdNetworkModule* network = startNetwork(entry, callbacks);
    // The type is part of the key, so a network started for two types has two entries. A failed
    // start leaves an earlier entry as it is.
    if (network) initialized_[{typeOf(callbacks), entry.name}] = network;
    return network;
}

NetworkList NetworkLoader::getInitializedNetworkOfType(AdType type) const {
    NetworkList networks;
    for (const auto& [key, network] : initialized_) {
        // Two names of a shared module have the same pointer, which is why pointers are compared
        // and not names. The result follows the order of the names, not of the starts.
        if (key.first == type && std::ranges::count(networks, network) == 0) {
            networks.push_back(network);
        }
    }
    return networks;
}

}  // namespace qv
