#pragma once

#include <functional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// The engine's plug-in of this name is a `QVNAdPlugin`.
constexpr const char* kSupersonicPlugin = "plugin.supersonic";

/// What an ad plug-in with one listener for everything tells it, in a later step than the call.
struct AdPluginEvent {
    std::string phase;
    std::string placementId;
};

using AdPluginListener = std::function<void(const AdPluginEvent&)>;

/// Its phases are "init", "loaded", "failed", "displayed", "reward" and "closed".
class MediaBrixPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.mediabrix";

    virtual void init(AdPluginListener listener, const std::string& appId) = 0;
    virtual void load(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

/// Its phases are "onModuleCached", "onModuleLoaded", "onModuleClosed" and "onModuleFailed".
class LeadboltPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.leadbolt";

    virtual void start(const std::string& apiKey) = 0;
    virtual void init(AdPluginListener listener) = 0;
    virtual void loadModuleToCache(const std::string& module) = 0;

    /// Shows the module.
    virtual void loadModule(const std::string& module) = 0;
};

}  // namespace engine
