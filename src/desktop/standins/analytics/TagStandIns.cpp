/*
 * Answers reads of tags and remote configuration from AppSettings. ValuesStandIn does the work for
 * both plugins: it finds the record of its service, notes a key the first time it is read and
 * converts the value to the type asked for. Values are not cached, so each read goes to the
 * settings again. What the app pushes or fetches has no effect on them.
 */
#include <set>

#include "desktop/standins/analytics/AnalyticsStandIns.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/base/AppSettings.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/TagPlugins.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace desktop {

using namespace engine;

namespace {

using Text = const std::string&;

/// Answers reads from the settings.
template <class Interface>
class ValuesStandIn : public Noting<Interface> {
public:
    // The service gives both the journal's name and the path in the settings: "tagManager" reads
    // from "standIns.tagManager".
    explicit ValuesStandIn(Text service)
        : Noting<Interface>(service), path_("standIns." + service) {}

    std::optional<double> getNumber(Text key) override { return asNumber(read(key)); }
    std::optional<bool> getBoolean(Text key) override { return asBool(read(key)); }

    std::optional<std::string> getString(Text key) override {
        const Json& value = read(key);
        // An object or array goes back as JSON text, and a plain value through asText. getTable
        // relies on this to hand over a whole table.
        return value.is_structured() ? toJsonText(value) : asText(value);
    }

protected:
    const Json& values() const { return require<AppSettings>().at(path_); }

private:
    /// Some tags are read in every frame, which would flood the journal.
    const Json& read(Text key) {
        // insert tells whether the key is new. The getters share the set, so a key read as a
        // number and then as a string is noted once. The "this->" is needed because the base class
        // depends on a template parameter.
        if (keysRead_.insert(key).second) this->note("read", {{"key", key}});
        return field(values(), key);
    }

    std::string path_;
    std::set<std::string> keysRead_;
};

class TagManagerStandIn : public ValuesStandIn<TagsManagerPlugin> {
public:
    TagManagerStandIn() : ValuesStandIn("tagManager") {}

    bool init(Text) override {
        note("init");
        return true;
    }

    std::optional<std::string> getTable(Text key) override { return getString(key); }

    // The value is noted and not stored, so a later read of the same key still gives what the
    // settings hold.
    void pushValue(Text key, const Json& value) override {
        note("pushValue", {{"key", key}, {"value", value}});
    }
};

class RemoteConfigStandIn : public ValuesStandIn<RemoteConfigPlugin> {
public:
    RemoteConfigStandIn() : ValuesStandIn("remoteConfig") {}

    bool init() override {
        note("init");
        return false;
    }

    void setDeveloperMode() override { note("setDeveloperMode"); }

    void fetch(std::function<void(bool success)> callback) override {
        note("fetch");
        // Reports success after fetch has returned. Reads needn't wait for it, as the settings can
        // be read at any time.
        require<Frames>().post([callback = std::move(callback)] { callIfSet(callback, true); });
    }

    bool activateFetched() override {
        note("activateFetched");
        // True if the settings hold at least one value for this service. It doesn't depend on an
        // earlier fetch, and asking again gives the same answer while the settings stay as they
        // are.
        return !values().empty();
    }
};

bool isWindowsPhone() {
    // Without a DeviceInfo module the answer is false and the tag manager is added, so on a
    // Windows phone that module must be in place before addTagStandIns runs.
    const auto* device = findModule<DeviceInfo>();
    return device && qv::QVDevices(*device).winphone;
}

}  // namespace

void addTagStandIns(Plugins& plugins) {
    if (!isWindowsPhone()) {
        plugins.add(TagsManagerPlugin::kName, std::make_shared<TagManagerStandIn>());
    }
    plugins.add(RemoteConfigPlugin::kName, std::make_shared<RemoteConfigStandIn>());
}

}  // namespace desktop
