#include "qvlibrary/persistence/QVTableToDisk.hpp"

#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/persistence/QVTableToDB.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"
#include "qvlibrary/persistence/tables/DueSaves.hpp"
#include "qvlibrary/persistence/tables/KeptCommits.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv {
namespace {

using QVErrorAnalytics::sendErrorMessage;

std::string databaseBackendPath() {
    return configQV().libPath + "QVTableToDB";
}

std::string fileBackendPath() {
    return configQV().libPath + "QVTableToFile";
}

template <auto read, auto write, auto getFilenameInDiskFor, auto savesLater>
void defineBackend(const std::string& path) {
    const auto readWithNoDefault = [](const std::string& fileName, Directory directory) {
        return read(fileName, directory, std::nullopt);
    };
    require<QVRequire>().defineValue(
        path, TableToDiskBackend{readWithNoDefault, write, getFilenameInDiskFor, savesLater});
}

Ref<TableToDiskBackend> loadBackend(const std::string& path) {
    auto backend = require<QVRequire>().load<TableToDiskBackend>(path);
    return backend && backend->read ? backend : nullptr;
}

QVTableToDiskConfig chosenConfig() {
    if (const auto* config = findModule<QVTableToDiskConfig>()) return *config;
    return {require<DeviceInfo>().simulator ? fileBackendPath() : databaseBackendPath()};
}

std::optional<Json> readWithRecordedBackend(const std::string& filename, Directory directory) {
    const auto path = directory == Directory::resource
                          ? fileBackendPath()
                          : QVTableToDiskMetadata::usedModulePath(filename, directory);
    if (!path) return std::nullopt;

    const auto backend = loadBackend(*path);
    if (!backend) {
        sendErrorMessage(
            fmt::format("QVTableToDiskMetadata: Invalid module for '{}': {}", filename, *path));
        return std::nullopt;
    }
    auto table = backend->read(filename, directory);
    if (!table) {
        sendErrorMessage(fmt::format("QVTableToDisk: read for '{}' failed with saved module '{}'",
                                     filename, *path));
    }
    return table;
}

}  // namespace

QVTableToDisk::QVTableToDisk() {
    defineBackend<QVTableToDB::read, QVTableToDB::write, QVTableToDB::getFilenameInDiskFor,
                  QVTableToDB::savesLater>(databaseBackendPath());
    defineBackend<QVTableToFile::read, QVTableToFile::write, QVTableToFile::getFilenameInDiskFor,
                  QVTableToFile::savesLater>(fileBackendPath());

    // Made before the owners of tables, so that they outlive an owner's last write.
    require<TableGuard>();
    require<SqlStore>();

    const QVTableToDiskConfig config = chosenConfig();
    primaryPath_ = config.primary;
    primary_ = loadBackend(primaryPath_);
    for (const std::string& path : config.fallback.value_or(std::vector{fileBackendPath()})) {
        if (auto backend = loadBackend(path)) fallback_.push_back(std::move(backend));
    }
    ensure(primary_ && primary_->write, "QVTableToDisk: invalid primary module");
}

std::optional<Json> QVTableToDisk::read(const std::string& filename, Directory directory,
                                        const std::optional<DefaultTable>& defaultTable) {
    auto table = find(filename, directory);
    if (table || !defaultTable) return table;

    table = find(defaultTable->filename, defaultTable->directory.value_or(Directory::documents));
    if (table) write(*table, filename, directory);
    return table;
}

std::optional<Json> QVTableToDisk::find(const std::string& filename, Directory directory) const {
    if (auto table = readWithRecordedBackend(filename, directory)) return table;
    for (const auto& backend : fallback_) {
        if (auto table = backend->read(filename, directory)) return table;
    }
    return std::nullopt;
}

void QVTableToDisk::setIgnoringWrites(bool enabled) {
    require<TableGuard>().setIgnoringWrites(enabled);
    // Nor is a save that failed before made over the files that replace them.
    if (enabled) {
        require<KeptCommits>().forgetAll();
        if (auto* due = findModule<DueSaves>()) due->forgetAll();
    }
}

bool QVTableToDisk::write(const Json& data, const std::string& filename, Directory directory) {
    ensure(directory != Directory::resource, "Can't write to ResourceDirectory");
    auto& guard = require<TableGuard>();
    if (guard.ignores("QVTableToDisk", filename) || !guard.mayWrite(filename, directory)) {
        return false;
    }

    // The record follows the table, so that it never names a backend that lacks it, also when the
    // two are cut apart. A write kept to be made again is what the table reads from the primary
    // now, and holds there once it is made, so the record follows it too: otherwise a table
    // recorded elsewhere would read older text, in play and after the next launch.
    const bool stored = primary_->write(data, filename, directory);
    if (!stored && !(primary_->savesLater && primary_->savesLater(filename, directory))) {
        return false;
    }
    QVTableToDiskMetadata::record({filename, primaryPath_}, directory);
    return stored;
}

}  // namespace qv
