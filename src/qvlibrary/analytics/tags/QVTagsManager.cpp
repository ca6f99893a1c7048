/*
 * Resolves tags by asking the providers in order and falling back to defaults merged from resource
 * files. Creating the manager initialises the providers and then pushes the saved data layer
 * values to them. Fresh remote values take two steps: fetch downloads them in a TagsFetch, and
 * apply puts them into effect and pushes the experiment variants. The results of both steps can
 * then go to logFetchApplyAnalytics.
 */
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/analytics/tags/QVFirebaseRemoteConfig.hpp"
#include "qvlibrary/analytics/tags/QVGTM.hpp"
#include "qvlibrary/analytics/tags/QVTagsManagerConfig.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr const char* kDataLayerTable = "QVPersistentDataLayer.json";
constexpr int kExperiments = 4;

// The order is the priority, because findRemote stops at the first provider with a value.
std::vector<TagProvider*> providersOfBuild() {
    std::vector<TagProvider*> providers{&require<QVOmniata>()};
    if (buildSettings().usesFeature("firebase")) {
        providers.push_back(&require<QVFirebaseRemoteConfig>());
    }
    providers.push_back(&require<QVGTM>());
    return providers;
}

Json readDefaults() {
    Json defaults = Json::object();
    for (const auto& name : require<QVTagsManagerConfig>().fileList) {
        // A listed file that gives nothing is skipped, and tags defined just there are left
        // without a default.
        if (const auto file = QVTableToFile::read(name, Directory::resource)) {
            table::merge(defaults, asRecord(*file));
        }
    }
    return defaults;
}

// Without hasDeltaness the fetch alone decides between "fresh" and "old". With it, a failed fetch
// with hadData set and valuesChanged false or unknown gives "old unchanged"; with valuesChanged
// true it gives "old from cache", and a successful fetch gives "fresh new".
std::string statusOf(const FetchResult& fetched, const std::optional<ApplyResult>& applied) {
    if (!applied) return "default";
    std::string freshness = fetched.success ? "fresh" : "old";
    if (!applied->hasDeltaness) return freshness;
    if (applied->hadData && applied->valuesChanged != true) return freshness + " unchanged";
    return freshness + (fetched.success ? " new" : " from cache");
}

// The result maps compare with std::less<>, so a string_view can be looked up as it is.
template <class Results>
std::optional<typename Results::mapped_type> resultOf(const Results& results,
                                                      std::string_view name) {
    const auto found = results.find(name);
    if (found == results.end()) return std::nullopt;
    return found->second;
}

}  // namespace

QVTagsManager::QVTagsManager() : QVTagsManager(providersOfBuild()) {}

QVTagsManager::QVTagsManager(std::vector<TagProvider*> providers)
    : providers_(std::move(providers)) {
    init();
}

void QVTagsManager::init() {
    // Providers come first, because the saved values below are pushed into them.
    for (auto* provider : providers_) {
        provider->initGTM();
    }
    const Json saved = require<QVTableToDisk>().read(kDataLayerTable).value_or(nullptr);
    SavedValues values("QVTagsManager", saved, kDataLayerTable);
    for (const auto& [key, value] : asRecord(saved).items()) {
        // Other types are kept out because QVGTM::pushValue asserts that a value is a string or a
        // number.
        if (!value.is_string() && !value.is_number()) {
            values.noteUnreadable();
            continue;
        }
        // Stored and pushed directly: pushPersistentValue would write the whole table to disk
        // again for each key.
        persistent_[key] = value;
        pushValue(key, value);
    }
    values.keepAsideIfDamaged();
}

// Value is itself an optional or a Ref, so the test is for presence: a remote 0 or false counts as
// found. The empty Value at the end means that no provider had one.
template <class Value>
Value QVTagsManager::findRemote(Value (TagProvider::*getter)(const std::string&),
                                const std::string& key) const {
    for (auto* provider : providers_) {
        if (!provider->hasLoadedData()) continue;
        if (auto value = (provider->*getter)(key)) return value;
    }
    return {};
}

const Json& QVTagsManager::defaultOf(const std::string& key, std::string_view type) {
    // Read at the first need and set once. The references returned here, and the pointer a
    // TagTable keeps, rely on defaults_ not being replaced.
    if (!defaults_) defaults_ = readDefaults();
    const Json& value = field(*defaults_, key);
    ensure(typeNameOf(value) == type,
           "Default value for '{}' with wrong type. Expected '{}', got '{}'", key, type,
           typeNameOf(value));
    return value;
}

std::string QVTagsManager::getString(const std::string& key) {
    const auto remote = findRemote(&TagProvider::getString, key);
    // The default is looked up just when no provider has the tag, so a missing one stays unnoticed
    // as long as a remote value exists.
    return remote ? *remote : defaultOf(key, "string").get<std::string>();
}

double QVTagsManager::getNumber(const std::string& key) {
    const auto remote = findRemote(&TagProvider::getNumber, key);
    return remote ? *remote : defaultOf(key, "number").get<double>();
}

bool QVTagsManager::getBoolean(const std::string& key) {
    const auto remote = findRemote(&TagProvider::getBoolean, key);
    return remote ? *remote : defaultOf(key, "boolean").get<bool>();
}

TagTable QVTagsManager::getTable(const std::string& key) {
    // Unlike the scalar getters, this needs a default even when a remote table exists, since
    // TagTable takes the expected field types from it.
    const Json& defaults = defaultOf(key, "table");
    return {key, defaults, getTableWithoutDefault(key), displayErrorMessages_};
}

std::string QVTagsManager::getOneOf(const std::string& key, const std::vector<std::string>& known) {
    const auto name = getString(key);
    // The default is returned as it is, without a check against the known names.
    return table::indexOf(known, name) ? name : defaultOf(key, "string").get<std::string>();
}

Ref<const Json> QVTagsManager::getTableWithoutDefault(const std::string& key) const {
    return findRemote(&TagProvider::getTable, key);
}

void QVTagsManager::remotePairs(const std::string& tag, const TableVisitor& visit) {
    const auto remote = getTableWithoutDefault(tag);
    if (!remote) return;
    const auto view = getTable(tag);
    // The keys come from the raw remote table but the values from the checked view, so a key whose
    // remote value is mistyped is still visited, with its default.
    generalPairs(*remote, [&](const TableKey& key, const Json&) { visit(key, view.get(key)); });
}

void QVTagsManager::pushValue(const std::string& key, const Json& value) const {
    for (auto* provider : providers_) {
        // Providers without loaded data get the value too.
        provider->pushValue(key, value);
    }
}

void QVTagsManager::pushPersistentValue(const std::string& key, const Json& value) {
    // Null and false are refused before anything is pushed or saved, so an earlier value under the
    // key stays in force.
    if (value.is_null() || asBool(value) == false) {
        if (configQV().debug) {
            printLine(
                "QVTagsManager :: WARNING :: Trying to push with invalid key or value to data "
                "layer (key type = string, value type = {})",
                typeNameOf(value));
        }
        return;
    }
    pushValue(key, value);
    persistent_[key] = value;
    require<QVTableToDisk>().write(persistent_, kDataLayerTable);
}

void QVTagsManager::incrementAndPushPersistentValue(const std::string& key) {
    // A missing or non-numeric value counts as 0, so the first call stores 1 and the second 2.
    pushPersistentValue(key, asNumber(field(persistent_, key)).value_or(0) + 1);
}

void QVTagsManager::fetch(FetchParams params) {
    // Finished downloads are dropped here rather than from onFinish, which runs inside the
    // TagsFetch itself. The list keeps the running ones at fixed addresses, which their callbacks
    // need because they capture this.
    fetches_.remove_if(std::mem_fn(&TagsFetch::finished));
    fetches_.emplace_back(providers_, std::move(params));
}

ApplyResults QVTagsManager::apply() {
    ApplyResults results;
    for (auto* provider : providers_) {
        if (const auto result = provider->apply()) results.emplace(provider->name(), *result);
    }
    // Runs after the providers have applied, so the variants come from the values now in effect.
    // findRemote is used instead of getString because an experiment needs no default; without a
    // variant, null is pushed.
    for (int experiment = 1; experiment <= kExperiments; ++experiment) {
        const auto key = fmt::format("experiment_{}", experiment);
        const auto variant = findRemote(&TagProvider::getString, key);
        pushValue(key, variant ? Json(*variant) : Json());
    }
    return results;
}

void QVTagsManager::logFetchApplyAnalytics(const FetchResults& fetchResults,
                                           const ApplyResults& applyResults) const {
    for (const auto* provider : providers_) {
        const std::string name(provider->name());
        // A provider without a fetch result is logged as a failed fetch with a download time of 0.
        const auto fetched = resultOf(fetchResults, name).value_or(FetchResult{});
        Json parameters = {
            {"qv_remote_config_fetch", fetched.success},
            {"qv_remote_config_status", statusOf(fetched, resultOf(applyResults, name))},
            {"qv_remote_config_download_time",
             Seconds(fetched.downloadTime.value_or(0ms)).count()}};
        if (fetched.timedOut) parameters["qv_remote_config_is_timeout"] = true;
        analytics().logEvent("qv_remote_config", parameters, {.backend = name});
    }
}

}  // namespace qv
