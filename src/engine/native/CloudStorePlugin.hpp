#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// The player's cloud store, which keeps one blob of bytes for the application.
class CloudStorePlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.qvnicloud";

    struct Answer {
        bool success = false;
        std::optional<std::string> data;
    };
    using Callback = std::function<void(const Answer&)>;

    virtual void save(const std::string& data) = 0;

    /// Answers in a later step.
    virtual void load(Callback callback) = 0;

    virtual bool isAvailable() = 0;
};

}  // namespace engine
