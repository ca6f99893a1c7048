#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/native/Plugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct PluginRequest {
    std::string plugin_name;
    bool silent = false;          ///< The substitute does not print its calls.
    bool noErrorMessage = false;  ///< A missing plug-in is printed instead of reported.
};

namespace QVNativePluginLoader {

void reportMissing(const PluginRequest& request);
void printCall(const PluginRequest& request, std::string_view operation,
               const std::vector<std::string>& arguments);

}  // namespace QVNativePluginLoader

/// A plug-in or, when the build lacks it, a substitute that takes the same calls and does nothing.
///
///     const auto cloud = QVNativePluginLoader::loadPlugin<CloudPlugin>({"plugin.qvnicloud"});
///     cloud.call("save", &CloudPlugin::save, data);
template <class Interface>
class NativePlugin {
public:
    NativePlugin(PluginRequest request, Ref<Interface> plugin)
        : request_(std::move(request)), plugin_(std::move(plugin)) {}

    bool isSubstitute() const { return plugin_ == nullptr; }

    /// Calls an operation, whose name is for the substitute's printed line. A result comes as an
    /// optional, which the substitute leaves empty.
    template <class Operation, class... Args>
    auto call(std::string_view name, Operation operation, Args&&... args) const {
        using Result = std::invoke_result_t<Operation, Interface&, Args...>;
        if (!plugin_ && !request_.silent) {
            QVNativePluginLoader::printCall(request_, name, {describe(args)...});
        }
        if constexpr (std::is_void_v<Result>) {
            if (plugin_) std::invoke(operation, *plugin_, std::forward<Args>(args)...);
        } else {
            decltype(std::optional(std::declval<Result>())) result;
            if (plugin_) result = std::invoke(operation, *plugin_, std::forward<Args>(args)...);
            return result;
        }
    }

private:
    template <class Value>
    static std::string describe(const Value& value) {
        if constexpr (std::is_same_v<Value, Json>) {
            return toJsonText(value);
        } else if constexpr (std::is_arithmetic_v<Value> ||
                             std::is_convertible_v<Value, std::string_view>) {
            return fmt::format("{}", value);
        } else {
            return "...";
        }
    }

    PluginRequest request_;
    Ref<Interface> plugin_;
};

namespace QVNativePluginLoader {

/// Never fails: a missing plug-in is told of once, except on the simulator, and substituted.
template <class Interface>
NativePlugin<Interface> loadPlugin(PluginRequest request) {
    auto plugin = require<Plugins>().find<Interface>(request.plugin_name);
    if (!plugin) reportMissing(request);
    return {std::move(request), std::move(plugin)};
}

}  // namespace QVNativePluginLoader

}  // namespace qv
