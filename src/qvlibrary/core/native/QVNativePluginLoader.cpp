#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"

namespace qv::QVNativePluginLoader {

void reportMissing(const PluginRequest& request) {
    if (platform().simulator) return;
    const bool inTask = platform().android && QVNonPreemptionManager::isInsideTask();
    const std::string message =
        fmt::format("{}Error loading '{}': {}", inTask ? "(Running on Coroutine) " : "",
                    request.plugin_name, ModuleNotFound(request.plugin_name).what());
    request.noErrorMessage ? printText(message) : QVErrorAnalytics::sendErrorMessage(message);
}

void printCall(const PluginRequest& request, std::string_view operation,
               const std::vector<std::string>& arguments) {
    printLine("{}: Calling method '{}': {}", request.plugin_name, operation,
              fmt::join(arguments, "\t"));
}

}  // namespace qv::QVNativePluginLoader
