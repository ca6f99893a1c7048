#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"

namespace engine {

/// A service that holds remote values. One that is missing or of another type gives nothing, and a
/// table is a text of JSON.
class RemoteValuesPlugin : public Plugin {
public:
    virtual std::optional<std::string> getString(const std::string& key) = 0;
    virtual std::optional<double> getNumber(const std::string& key) = 0;
    virtual std::optional<bool> getBoolean(const std::string& key) = 0;
};

/// The native tag manager, which refreshes its container by itself.
class TagsManagerPlugin : public RemoteValuesPlugin {
public:
    static constexpr const char* kName = "QVNTagsManager";

    /// Whether it holds values.
    virtual bool init(const std::string& containerId) = 0;

    virtual std::optional<std::string> getTable(const std::string& key) = 0;

    /// Takes a text or a number.
    virtual void pushValue(const std::string& key, const Json& value) = 0;
};

class RemoteConfigPlugin : public RemoteValuesPlugin {
public:
    static constexpr const char* kName = "plugin.firebase_remote_config";

    /// Whether it holds values.
    virtual bool init() = 0;

    virtual void setDeveloperMode() = 0;

    /// Answers in a later step. What it fetched waits for `activateFetched`.
    virtual void fetch(std::function<void(bool success)> callback) = 0;

    /// Whether new values became active.
    virtual bool activateFetched() = 0;
};

}  // namespace engine
