#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileBytes.hpp"
#include "qvlibrary/core/util/JsonFile.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

namespace qv {

/// What a backend finds under a table's name.
struct StoredText {
    std::optional<std::string> text;

    /// Reading failed, so there may well be a table.
    bool unavailable = false;

    /// Why, as "Code 13, Reason: Permission denied", where the backend did not report it itself.
    std::string cause;

    /// The reason alone, for the player.
    std::string reason;

    /// The reader sent the fault report itself; the player is still told.
    bool reported = false;
};

/// What is stored cannot be read for that error.
StoredText unreadable(const FileError& error);

/// The owner of a table that did not load goes on with its defaults, and soon saves them. The
/// guard keeps that save from destroying what is stored.
class TableGuard {
public:
    struct Source {
        std::string_view name;
        StoredText (*fetch)(const std::string& fileName, Directory directory);
    };

    /// Fetches and decodes a table. A text that is not JSON is reported and kept aside.
    std::optional<Json> read(Source source, const std::string& fileName, Directory directory);

    /// False while a table may be stored that its last read could not reach, and while writes
    /// are ignored.
    bool mayWrite(const std::string& fileName, Directory directory);

    /// Once saved files are replaced from elsewhere, no table is written over them, whether through
    /// the table store or straight through a backend.
    void setIgnoringWrites(bool enabled) { ignoringWrites_ = enabled; }

    /// Whether writes are ignored; if so, says so on the console in the writer's name.
    bool ignores(std::string_view writer, const std::string& fileName) const;
    bool ignoringWrites() const { return ignoringWrites_; }

    /// Larger than any table that the game writes: one stored at more is not read, whichever
    /// backend holds it, and cannot be read as too large.
    std::uint64_t largestTable() const { return largestTable_; }
    void setLargestTable(std::uint64_t bytes) { largestTable_ = bytes; }

private:
    struct Unread {
        Source source;
        std::string fileName;
        Directory directory;
        bool reported = false;
    };

    std::vector<Unread> unread_;
    bool ignoringWrites_ = false;
    std::uint64_t largestTable_ = fileBytes::kLargestFile;
};

/// Copies a file whose owner can make no sense of it to its name for damaged files, readable by
/// those alone who may read the file, and tells the player. Gives whether the copy is safe.
bool keepFileAside(const std::string& fileName, Directory directory);

/// Likewise for a table that is JSON but of the wrong shape, whichever backend holds it: the owner
/// reports it as damaged. The copy lies among the documents.
bool keepTableAside(std::string_view owner, const Json& table, const std::string& name);

/// "<fileName>.damaged", numbered if need be: the first such name that is free or that already
/// holds these contents.
std::string nameForDamaged(const std::string& fileName, Directory directory,
                           std::optional<std::string_view> contents = {});

}  // namespace qv
