#include "qvlibrary/persistence/cloud/QVSaveArchive.hpp"

#include <algorithm>

#include "engine/base/Application.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/persistence/QVTableToDB.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/persistence/cloud/ReplaceFiles.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv {
namespace {

constexpr int kMetadataVersion = 1;

constexpr std::string_view kDatabaseStart("SQLite format 3\0", 16);

/// A database's file lacks the commits that are still in its log; a connection reads the two as
/// one.
std::optional<std::string> contentsOf(const std::string& name) {
    auto contents = QVIO::readContentsOfFile(name, Directory::documents);
    const auto& files = require<Files>();
    if (!contents || (!contents->starts_with(kDatabaseStart) &&
                      !files.exists(name + "-wal", Directory::documents))) {
        return contents;
    }
    const auto path = files.path(name, Directory::documents);
    try {
        if (Database* open = require<SqlStore>().find(path)) return open->image();
        return Database(path).image();
    } catch (const DatabaseError& error) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("QVSaveArchive: Failed to read '{}': {}", name, error.what()));
        return contents;
    }
}

void renameEntry(Json& header, const std::string& from, const std::string& to) {
    Json& sizes = header["sizes"];
    sizes[to] = field(sizes, from);
    sizes.erase(from);
    std::ranges::replace(header["order"], Json(from), Json(to));
}

void setContentsVersion(Json& header, std::optional<int> version) {
    header.erase("contentsVersion");
    if (version) header["contentsVersion"] = *version;
}

/// The first archives called the two databases by short names and had no data version.
void upgradeToVersion1(Json& header) {
    const Json& sizes = field(header, "sizes");
    if (sizes.contains("metadata") && sizes.contains("db")) {
        renameEntry(header, "metadata", QVTableToDisk::getMetadataDatabaseFilename());
        renameEntry(header, "db", QVTableToDB::getFilenameInDiskFor({}));
    }
    setContentsVersion(header, require<QVVersion>().getVersion());
    header["metadataVersion"] = 1;
}

}  // namespace

QVSaveArchive::QVSaveArchive() {
    const auto* config = findModule<QVSaveArchiveConfig>();
    ensure(config, "QVSaveArchiveConfig is not a table");
    ensure(config->extraFiles, "QVSaveArchiveConfig.extraFiles is not a function");
    config_ = *config;
}

std::string QVSaveArchive::createEncodedArchiveWithFiles(const FileSet& files,
                                                         std::optional<int> contentsVersion) {
    Json header = {
        {"order", Json::array()}, {"sizes", Json::object()}, {"metadataVersion", kMetadataVersion}};
    setContentsVersion(header, contentsVersion);
    std::string bodies;
    for (const auto& [name, content] : files) {
        header["order"].push_back(name);
        header["sizes"][name] = content.size();
        bodies += content;
    }
    return toJsonText(header) + bodies;
}

std::optional<QVSaveArchive::Decoded> QVSaveArchive::decodeArchive(std::string_view archive) {
    const auto parts = splitJsonPrefix(archive);
    const auto stored = parts ? parseJson(parts->text) : std::nullopt;
    if (!stored || !field(*stored, "order").is_array() || !field(*stored, "sizes").is_object()) {
        return std::nullopt;
    }
    const auto header = adjustHeaderToCurrentVersion(*stored);
    if (!header) return std::nullopt;

    Decoded decoded{.contentsVersion = asInt(field(*header, "contentsVersion"))};
    std::string_view bodies = parts->rest;
    for (const Json& entry : field(*header, "order")) {
        const auto name = asText(entry);
        const auto size = name ? asInt64(field(field(*header, "sizes"), *name)) : std::nullopt;
        if (!size || *size < 0 || *size > std::ssize(bodies)) return std::nullopt;
        decoded.files[*name] = bodies.substr(0, static_cast<std::size_t>(*size));
        bodies.remove_prefix(static_cast<std::size_t>(*size));
    }
    return decoded;
}

std::optional<Json> QVSaveArchive::adjustHeaderToCurrentVersion(const Json& header) {
    const double version = asNumber(field(header, "metadataVersion")).value_or(0);
    if (version > kMetadataVersion) return std::nullopt;
    Json adjusted = asRecord(header);
    if (version < 1) upgradeToVersion1(adjusted);
    return adjusted;
}

std::set<std::string> QVSaveArchive::getTrackedFileNames() const {
    const auto& tables = require<QVTableToDisk>();
    std::set<std::string> names{tables.getMetadataDatabaseFilename()};
    for (const auto& row : tables.getAllMetadata().value_or(std::vector<TableMetadata>{})) {
        const auto backend = require<QVRequire>().load<TableToDiskBackend>(row.usedModulePath);
        if (backend) names.insert(backend->getFilenameInDiskFor(row.filename));
    }
    const auto extraFiles = config_.extraFiles();
    names.insert(extraFiles.begin(), extraFiles.end());
    return names;
}

std::string QVSaveArchive::createEncodedArchiveFromDisk() const {
    FileSet files;
    for (const std::string& name : getTrackedFileNames()) {
        if (auto content = contentsOf(name)) {
            files[name] = std::move(*content);
        }
    }
    return createEncodedArchiveWithFiles(files, require<QVVersion>().getVersion());
}

void QVSaveArchive::writeDecodedArchiveToDiskAndExit(const FileSet& files) const {
    require<QVTableToDisk>().setIgnoringWrites(true);
    replaceFiles(files);
    if (platform().ios || platform().simulator) {
        require<Application>().exitAtOnce();
    } else {
        require<Application>().requestExit();
    }
}

}  // namespace qv
