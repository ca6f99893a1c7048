/*
 * Keeps stored tables from being written over while their content can be neither read nor copied.
 * `read` fetches and decodes a table, and lists it in `unread_` when it got none and replacing it
 * could lose something. `mayWrite` looks again at the listed entries and refuses the write while
 * one of them remains. Text that is not JSON is first copied under a name from `nameForDamaged`,
 * and the copy is what permits the write. The free functions at the end put aside what other code
 * found damaged.
 */
#include "qvlibrary/persistence/tables/TableGuard.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Console.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/persistence/tables/DamagedSaves.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"

namespace qv {
namespace {

struct Outcome {
    std::optional<Json> table;
    bool safeToReplace = false;  ///< Nothing is stored that is not kept elsewhere, too.
};

/// A copy that cannot be made is reported, and the table is then not written over.
bool keepAside(const std::string& fileName, Directory directory, const std::string& text) {
    const std::string name = nameForDamaged(urlEscape(fileName), directory, text);
    const auto& files = require<Files>();
    try {
        // A name that is taken comes back from `nameForDamaged` only when that file already holds
        // this very text, so the same damage met twice leaves one copy.
        if (!files.exists(name, directory)) files.writeLike(name, fileName, directory, text);
        DamagedSaves::tellKeptAside(fileName, name);
        require<UnsavedProgress>().saved(fileName);
        return true;
    } catch (const FileError& error) {
        QVErrorAnalytics::sendErrorMessageOnce(
            fmt::format("QVIO: Failed to keep '{}' aside as '{}'. {}", fileName, name,
                        QVIO::describeCause(error)));
        // Nothing is saved over it until a copy is kept.
        require<UnsavedProgress>().failing(fileName, error.cause());
        return false;
    }
}

/// Only where the system said why: a database that is locked or failing may pass a moment later,
/// and its own failures are reported as they happen.
void tellUnreadable(TableGuard::Source source, const std::string& fileName,
                    const StoredText& stored) {
    if (stored.cause.empty()) return;
    if (!stored.reported) {
        QVErrorAnalytics::sendErrorMessageOnce(
            fmt::format("{}: Failed to read '{}'. {}", source.name, fileName, stored.cause));
    }
    // Nothing is saved over it until it can be read.
    require<UnsavedProgress>().unreadable(fileName, stored.reason);
}

Outcome load(TableGuard::Source source, const std::string& fileName, Directory directory) {
    const StoredText stored = source.fetch(fileName, directory);
    // Comes before the decoding, because a copy that fails further down marks the file as failing
    // again.
    if (!stored.unavailable) require<UnsavedProgress>().saved(fileName);
    if (!stored.text) {
        if (stored.unavailable && directory != Directory::resource) {
            tellUnreadable(source, fileName, stored);
        }
        // No text means one of two things: nothing is stored, which may be replaced, or the store
        // could not be reached, and then there may be a table to lose.
        return {.safeToReplace = !stored.unavailable};
    }
    if (auto table = decodeTable(*stored.text)) return {.table = std::move(table)};

    QVErrorAnalytics::sendErrorMessage(
        fmt::format("{}: File '{}' is not a JSON file.", source.name, fileName));
    // Nothing is copied for the resource directory. Elsewhere the answer is whether the copy is
    // there.
    return {.safeToReplace =
                directory == Directory::resource || keepAside(fileName, directory, *stored.text)};
}

}  // namespace

// With `unavailable` set, `load` takes the table for one that may still exist, and not for a
// missing one.
StoredText unreadable(const FileError& error) {
    return {
        .unavailable = true, .cause = QVIO::describeCause(error), .reason = QVIO::reasonOf(error)};
}

std::optional<Json> TableGuard::read(Source source, const std::string& fileName,
                                     Directory directory) {
    Outcome outcome = load(source, fileName, directory);
    // The source's earlier entry goes before the new result is listed, so a table has at most one
    // entry for each source, and a read that succeeds lifts that source's refusal.
    std::erase_if(unread_, [&](const Unread& entry) {
        return entry.source.name == source.name && entry.fileName == fileName &&
               entry.directory == directory;
    });
    if (!outcome.table && !outcome.safeToReplace) unread_.push_back({source, fileName, directory});
    return std::move(outcome.table);
}

bool TableGuard::mayWrite(const std::string& fileName, Directory directory) {
    if (ignoringWrites_) return false;

    const auto isThisTable = [&](const Unread& entry) {
        return entry.fileName == fileName && entry.directory == directory;
    };

    // A second look may show that there was nothing to lose, as on a first launch.
    for (const Unread& entry : std::vector(unread_)) {
        // A table that decodes now does not count as replaceable either: the write stays refused
        // until `read` has fetched that content, as the caller's values were made without it. The
        // loop walks a copy, since entries are erased from the list inside it.
        if (!isThisTable(entry) || !load(entry.source, fileName, directory).safeToReplace) continue;
        std::erase_if(unread_, [&](const Unread& other) {
            return isThisTable(other) && other.source.name == entry.source.name;
        });
    }

    // Two sources may have failed on the same file; when only one of them now finds nothing
    // stored, the other's entry still refuses the write.
    const auto held = std::ranges::find_if(unread_, isThisTable);
    if (held == unread_.end()) return true;
    // The flag is set on the entry itself, so repeated writes to the same table report one
    // refusal.
    if (!std::exchange(held->reported, true)) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("{}: Write for '{}' refused: the stored table could not be read",
                        held->source.name, fileName));
    }
    return false;
}

bool TableGuard::ignores(std::string_view writer, const std::string& fileName) const {
    if (ignoringWrites_) printLine("{}: Write for '{}' ignored", writer, fileName);
    return ignoringWrites_;
}

bool keepFileAside(const std::string& fileName, Directory directory) {
    // A file that cannot be read gives false, and no copy is made.
    const auto text = QVIO::readContentsOfFile(fileName, directory);
    return text && keepAside(fileName, directory, *text);
}

bool keepTableAside(std::string_view owner, const Json& table, const std::string& name) {
    QVErrorAnalytics::sendErrorMessageOnce(fmt::format("{}: Table '{}' is damaged.", owner, name));
    // The copy is the table written out as JSON again, not the bytes that were stored, and it goes
    // to the documents directory.
    return keepAside(name, Directory::documents, toJsonText(table));
}

std::string nameForDamaged(const std::string& fileName, Directory directory,
                           std::optional<std::string_view> contents) {
    std::string name = fileName + ".damaged";
    // With "a.damaged" taken, the next name tried is "a.damaged-2", then "a.damaged-3". When
    // contents are given, the search also stops at a file that holds the same text; without them
    // it ends only at a free name, as a rename needs.
    for (int number = 2; require<Files>().exists(name, directory); ++number) {
        if (contents && QVIO::readContentsOfFile(name, directory) == contents) break;
        name = fmt::format("{}.damaged-{}", fileName, number);
    }
    return name;
}

}  // namespace qv
