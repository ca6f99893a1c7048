#pragma once

#include <map>
#include <string>
#include <vector>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// The registry of ad networks: the names that the ad document may use, and the one way in which
/// a network is loaded and started. A registered name followed by "-" and digits is a further
/// instance of that network.
class NetworkLoader {
public:
    /// Builds a network. One whose plug-in is needed and missing may throw.
    using Maker = std::function<Ref<AdNetworkModule>(const std::string& name)>;

    NetworkLoader();

    /// With other modules than the library's, for which the action calls `define`.
    explicit NetworkLoader(const Action& defineNetworks) { defineNetworks(); }

    /// Registers the module of a network name with the resolver.
    static void define(std::string_view name, Maker maker);

    template <class Module>
    static void define(std::string_view name) {
        define(name, [](const std::string&) { return std::make_shared<Module>(); });
    }

    static bool networkExists(std::string_view name);
    static bool isNetworkOfType(std::string_view name, AdType type);
    static std::vector<std::string> availableNetworksOfType(AdType type);

    /// Null when the name is not registered or its module cannot be loaded.
    AdNetworkModule* getInstance(const std::string& name);

    /// Starts an entry's network for the type of the callbacks, and gives it the entry's numbers.
    /// Null for an entry that is disabled or cannot serve the type, and with a warning for a
    /// network that fails.
    AdNetworkModule* startNetwork(const NetworkEntry& entry, const TypeCallbacks& callbacks);

    /// As `startNetwork`, and the registry remembers that it is started.
    AdNetworkModule* initializeNetwork(const NetworkEntry& entry, const TypeCallbacks& callbacks);

    bool isInitializedForType(const std::string& name, AdType type) const {
        return initialized_.contains({type, name});
    }

    /// Each network once, however many names it has.
    NetworkList getInitializedNetworkOfType(AdType type) const;

private:
    Ref<AdNetworkModule> load(const std::string& name);
    AdNetworkModule* start(const NetworkEntry& entry, const TypeCallbacks& callbacks);

    std::map<std::string, Ref<AdNetworkModule>> instances_;
    std::map<std::string_view, Ref<AdNetworkModule>> sharedModules_;
    std::map<std::pair<AdType, std::string>, AdNetworkModule*> initialized_;
};

}  // namespace qv
