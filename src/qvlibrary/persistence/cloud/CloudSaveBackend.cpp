#include "qvlibrary/persistence/cloud/CloudSaveBackend.hpp"

#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {
namespace {

std::string toText(CloudSaveString /*key*/) {
    return "UnavailableReasons";
}

class QViCloud : public CloudSaveBackend {
public:
    std::string name() const override { return "icloud"; }

    void save(const std::string& data) override {
        plugin_.call("save", &CloudStorePlugin::save, data);
    }

    void load(Callback callback) override {
        plugin_.call("load", &CloudStorePlugin::load, std::move(callback));
    }

    bool isAvailableForThisPlatform() const override { return buildSettings().usesFeature(name()); }

    bool isAvailable() const override {
        return plugin_.call("isAvailable", &CloudStorePlugin::isAvailable).value_or(false);
    }

    std::string getStringFor(CloudSaveString key) const override {
        return "QVCloudSave iCloud " + toText(key);
    }

private:
    NativePlugin<CloudStorePlugin> plugin_ =
        QVNativePluginLoader::loadPlugin<CloudStorePlugin>({CloudStorePlugin::kName});
};

class GoogleGameNetworkCloudSave : public CloudSaveBackend {
public:
    std::string name() const override { return "googleplaygameservices_savedgames"; }

    void save(const std::string& data) override { require<SavedGames>().saveData(data); }

    void load(Callback callback) override {
        ensure(callback, "GoogleGameNetworkCloudSave: load needs a callback");
        require<SavedGames>().receiveData(std::move(callback));
    }

    bool isAvailableForThisPlatform() const override { return buildSettings().usesFeature(name()); }

    bool isAvailable() const override {
        auto* savedGames = findModule<SavedGames>();
        return savedGames && savedGames->isConnected();
    }

    std::string getStringFor(CloudSaveString key) const override {
        return "QVCloudSave GooglePlayGameServicesSavedGames " + toText(key);
    }
};

/// The simulator's cloud: a file among the caches that takes a second to load.
class DummyCloudSave : public CloudSaveBackend {
public:
    std::string name() const override { return "dummy"; }

    void save(const std::string& data) override {
        QVIO::writeContentsToFile(kFile, Directory::caches, data);
    }

    void load(Callback callback) override {
        const auto data = QVIO::readContentsOfFile(kFile, Directory::caches);
        std::erase_if(answers_, [](const Timer& timer) { return !timer.active(); });
        answers_.emplace_back(1000ms, [callback = std::move(callback), data] {
            callIfSet(callback, Answer{data.has_value(), data});
        });
    }

    bool isAvailableForThisPlatform() const override { return platform().simulator; }
    bool isAvailable() const override { return true; }

    std::string getStringFor(CloudSaveString /*key*/) const override {
        return "Weird, on simulator it's always available...";
    }

private:
    static constexpr const char* kFile = "DummyCloudSave.sav";

    std::vector<Timer> answers_;
};

}  // namespace

void defineCloudSaveBackends() {
    auto& resolver = require<QVRequire>();
    const std::string& library = configQV().libPath;
    resolver.define<CloudSaveBackend, DummyCloudSave>(library + kDummyCloudSavePath);
    resolver.define<CloudSaveBackend, QViCloud>(library + kAppleCloudSavePath);
    resolver.define<CloudSaveBackend, GoogleGameNetworkCloudSave>(library + kGoogleCloudSavePath);
}

}  // namespace qv
