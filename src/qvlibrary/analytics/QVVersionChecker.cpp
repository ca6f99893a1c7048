/*
 * Compares the running build's version code with a minimum read from the tags, and opens the
 * forced-update screen that the resolver finds. Both tag reads go through one helper, which turns
 * a failed read into the caller's fallback.
 */
#include "qvlibrary/analytics/QVVersionChecker.hpp"

#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace qv::QVVersionChecker {
namespace {

template <class Value>
Value tagOr(Value (QVTagsManager::*getter)(const std::string&), const char* key, Value fallback) {
    try {
        return (tags().*getter)(key);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

double getMinimumVersionCode() {
    return tagOr(&QVTagsManager::getNumber, "MinimumVersionCode", 0.0);
}

// With a minimum of 120, build 120 passes and build 119 does not; the fallback of 0 lets any
// non-negative code pass.
bool validateAppVersion() {
    return getMinimumVersionCode() <= buildSettings().versionCode;
}

void showBlockedVersionPopup(std::function<void(BlockedVersionChoice choice)> callback) {
    const auto path = configQV().libPath + kBlockedVersionPath;
    const auto open = require<QVRequire>().load<BlockedVersionScreen>(path);
    if (!open) throw ModuleNotFound(path);
    (*open)(
        {.callback = std::move(callback),
         .finishStack = true,
         .canClose = !tagOr(&QVTagsManager::getBoolean, "VersionBlockerPopupDoesntClose", false)});
}

}  // namespace qv::QVVersionChecker
