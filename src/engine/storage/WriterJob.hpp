#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// A job of the save writer.
struct WriterJob {
    enum class Kind {
        save,      ///< A file's pending save changed.
        file,      ///< Bytes that others wrote by the file's path, or a file renamed into place.
        folder,    ///< A folder whose names changed.
        database,  ///< A commit to a database's log.
        commit,    ///< The commits due of a database (`DueCommits`), which the writer makes.
        release,   ///< The writer lets go of its connections to the databases.
    };

    Kind kind;
    std::filesystem::path path;
    /// The folder that a file was moved out of: its flush, which makes the old name go, waits
    /// until the file is on the disk under its new name, lest a cut keep neither.
    std::optional<std::filesystem::path> leftFolder = std::nullopt;
};

}  // namespace engine
