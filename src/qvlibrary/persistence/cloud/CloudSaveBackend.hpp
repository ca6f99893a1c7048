#pragma once

#include <optional>
#include <string>

#include "engine/native/CloudStorePlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The texts that a backend words in its own way.
enum class CloudSaveString { UnavailableReasons };

/// Somewhere to keep one save archive.
class CloudSaveBackend {
public:
    using Answer = CloudStorePlugin::Answer;
    using Callback = CloudStorePlugin::Callback;

    virtual ~CloudSaveBackend() = default;

    virtual std::string name() const = 0;
    virtual void save(const std::string& data) = 0;
    virtual void load(Callback callback) = 0;
    virtual bool isAvailableForThisPlatform() const = 0;
    virtual bool isAvailable() const = 0;

    /// A localisation key.
    virtual std::string getStringFor(CloudSaveString key) const = 0;
};

/// The saved games of the game network, which provides itself to the runtime under this type.
/// Without it the player counts as not connected.
class SavedGames {
public:
    virtual ~SavedGames() = default;

    virtual void saveData(const std::string& data) = 0;
    virtual void receiveData(CloudSaveBackend::Callback listener) = 0;
    virtual bool isConnected() = 0;
};

/// Registers the three backends with the resolver, under these paths within the library.
void defineCloudSaveBackends();

constexpr const char* kDummyCloudSavePath = "QVPluginWrappers.DummyCloudSave";
constexpr const char* kAppleCloudSavePath = "QVNatives.QViCloud";
constexpr const char* kGoogleCloudSavePath = "QVPluginWrappers.GoogleGameNetworkCloudSave";

}  // namespace qv
