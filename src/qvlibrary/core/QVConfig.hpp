#pragma once

#include <map>
#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The build record. The game provides it before the library starts, and it never changes.
struct ConfigQV {
    bool debug = false;
    std::string appstoreID;
    std::string androidBundle;
    std::optional<std::string> nookAppEAN;
    std::string libPath = "qvlibrary.";
    std::string libConfigPath = "QVConfig.";
    std::string libAssetsFolder = "qvlibrary/QVAssets/";
    std::string libAssetsPath = "qvlibrary.QVAssets.";
    bool debugTools = false;      ///< With `debug`, start-up switches the debug overlay on.
    bool forceImmersive = false;  ///< On the Google store, the system bars are hidden.
    std::optional<std::string> libFolder;
    bool omniataOnSimulator = false;
    std::optional<std::string> assetsFolder;
};

/// The store that the build targets.
struct QVStore {
    bool apple = false;
    bool google = false;
    bool amazon = false;
    bool microsoft = false;
    bool dummystore = false;            ///< A debug build sells through the debug store.
    bool bypassOnlineProducts = false;  ///< Products that the store did not list are sold too.
};

/// Plain module names that the resolver sends to a full path.
struct QVRequireConfig {
    std::map<std::string, std::string, std::less<>> paths;
};

inline const ConfigQV& configQV() {
    return require<ConfigQV>();
}

inline const QVStore& storeFlags() {
    return require<QVStore>();
}

}  // namespace qv
