/*
 * Passes tag reads and data layer values to a native module that may be absent, in which case
 * reads give nothing and pushes are dropped. initGTM opens the container of the current store, and
 * hasLoadedData stays false until that succeeds.
 */
#include "qvlibrary/analytics/tags/QVGTM.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/analytics/NativeModule.hpp"
#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/analytics/tags/QVTagsManagerConfig.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv {
namespace {

std::optional<std::string> containerId(const QVTagsManagerConfig& config) {
    const auto store = QVConfigSelectorByStore::getCurrentStore();
    if (store == Store::apple) return config.appleId;
    if (store == Store::google) return config.googleId;
    if (store == Store::amazon) return config.amazonId;
    return std::nullopt;
}

}  // namespace

QVGTM::QVGTM() : module_(findNativeModule<TagsManagerPlugin>()) {}

void QVGTM::initGTM() {
    if (!module_) return;
    const auto& config = require<QVTagsManagerConfig>();
    if (const auto id = containerId(config)) {
        hasData_ = module_->init(*id);
    } else if (!config.fileList.empty()) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("Missing GTM id for store '{}'.", currentStoreName()));
    }
}

std::optional<std::string> QVGTM::getString(const std::string& key) {
    const auto text = module_ ? module_->getString(key) : std::nullopt;
    // Empty text becomes nothing, so that the manager's search goes on to the default instead of
    // returning "".
    return text == "" ? std::nullopt : text;
}

std::optional<double> QVGTM::getNumber(const std::string& key) {
    return module_ ? module_->getNumber(key) : std::nullopt;
}

std::optional<bool> QVGTM::getBoolean(const std::string& key) {
    return module_ ? module_->getBoolean(key) : std::nullopt;
}

Ref<const Json> QVGTM::getTable(const std::string& key) {
    if (!module_) return nullptr;
    // While a caller holds the table, reads share that object even if the module has newer text.
    // Once the last holder lets go, lock() gives null and the text is decoded afresh.
    if (auto cached = tables_[key].lock()) return cached;
    auto table = decodeTable(module_->getTable(key));
    tables_[key] = table;
    return table;
}

void QVGTM::pushValue(const std::string& key, const Json& value) {
    // Null arrives here in normal use: QVTagsManager::apply pushes it for an experiment without a
    // variant.
    if (value.is_null()) return;
    ensure(value.is_string() || value.is_number(), "Trying to push an invalid value type to GTM");
    if (module_) module_->pushValue(key, value);
}

}  // namespace qv
