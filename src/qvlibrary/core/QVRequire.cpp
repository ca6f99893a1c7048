/*
 * Finds modules by text path and wanted type, building each on first use. A cached request returns
 * its live instance; otherwise the name is mapped, candidate paths are tried in turn, and the
 * first that loads wins. Entries own the instances, while the memo holds weak references. Failures
 * along the fallback path become null and a report, whereas an exact load throws.
 */
#include "qvlibrary/core/QVRequire.hpp"

#include "engine/base/Faults.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/ModulePath.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv {
namespace {

constexpr std::string_view kLegacyFolder = "qvlibrary.old.";
constexpr std::string_view kSceneManager = "sceneManager";
constexpr std::string_view kSceneManagerPath = "qvlibrary.ExternalLibraries.sceneManager";
constexpr std::string_view kLoopMessage = "loop or previous error loading module";

std::optional<std::string_view> mappedPath(std::string_view name) {
    const auto& paths = require<QVRequireConfig>().paths;
    if (const auto found = paths.find(name); found != paths.end()) return found->second;
    if (name == kSceneManager) return kSceneManagerPath;
    return std::nullopt;
}

// Maps once, without mapping the result again, and leaves a versioned name alone. A target without
// a folder keeps the asked one.
ModulePath applyNameMap(ModulePath asked) {
    const auto target = asked.version.empty() ? mappedPath(asked.name) : std::nullopt;
    if (!target) return asked;
    ModulePath mapped = ModulePath::parse(*target);
    if (mapped.folder.empty()) mapped.folder = asked.folder;
    return mapped;
}

}  // namespace

void QVRequire::add(const Key& key, std::function<Instance()> loader) {
    // The type is part of the key, so one path may be defined once for each type.
    const bool added = entries_.try_emplace(key, Entry{.loader = std::move(loader)}).second;
    ensure(added, "ERROR : QVRequire : define - module '{}' is defined twice", key.first);
}

void QVRequire::unrequire(const std::string& path) {
    for (auto& [key, entry] : entries_) {
        // The memo still finds the instance while somebody else holds it, so a rebuild waits for
        // the last owner.
        if (key.first == path) entry.instance.reset();
    }
}

bool QVRequire::attempt(const std::string& path, const Action& loading) {
    try {
        loading();
        return true;
    } catch (const ModuleNotFound& missing) {
        // A loader that lacks a dependency throws with that other path, so its absence is
        // reported.
        if (missing.path() != path) report(path, missing.what());
        return false;
    } catch (...) {
        report(path, currentExceptionText());
        return false;
    }
}

QVRequire::Instance QVRequire::recall(const Key& key) {
    if (const auto found = memo_.find(key); found != memo_.end()) {
        if (auto instance = found->second.lock()) return instance;
    }
    auto instance = resolve(key);
    // Null is not remembered, so a failed request is resolved again next time.
    if (instance) memo_[key] = instance;
    return instance;
}

QVRequire::Instance QVRequire::resolve(const Key& key) {
    const ModulePath path = applyNameMap(ModulePath::parse(key.first));
    if (!path.version.empty()) {
        const ModulePath legacy{std::string(kLegacyFolder), path.name, path.version};
        // Not every name with a dash is a legacy version, so only one that fails is reported.
        if (auto instance = loadOrReport({legacy.text(), key.second})) return instance;
        if (auto instance = loadOrReport({path.text(), key.second})) return instance;
    }
    return loadOrReport({path.unversioned(), key.second});
}

QVRequire::Instance QVRequire::loadOrReport(const Key& key) {
    Instance instance;
    attempt(key.first, [&] { instance = loadExactly(key); });
    return instance;
}

QVRequire::Instance QVRequire::loadExactly(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) throw ModuleNotFound(key.first);
    Entry& entry = found->second;
    if (entry.instance) return entry.instance;

    ensure(!entry.loading, "{} '{}'", kLoopMessage, key.first);
    entry.loading = true;
    // Clears the mark also when the loader throws, so a later load can retry instead of being
    // taken for a loop.
    const Connection whileLoading([&entry] { entry.loading = false; });
    return entry.instance = entry.loader();
}

void QVRequire::report(const std::string& path, std::string message) {
    const std::string& first = firstFailures_.try_emplace(path, message).first->second;
    // If a path first failed with "bad data", a later loop there is sent as "(loop or previous
    // error) bad data", which keeps the cause visible.
    if (message.find(kLoopMessage) != message.npos) message = "(loop or previous error) " + first;
    QVErrorAnalytics::sendErrorMessage(
        fmt::format("QVRequire: require for '{}' failed with message: {}", path, message));
}

}  // namespace qv
