#pragma once

#include <filesystem>

namespace engine {

/// What a fresh launch would find of a database and its write-ahead log.
enum class Soundness {
    sound,
    damaged,
    unknown,  ///< The bytes could not be copied or read: they may well be whole.
};

/// Whether a folder, a pipe or a device, through a link too, lies in the file's place: no database
/// or log of anyone's, and one that SQLite would fail on, block on or write into nothing, so that
/// it is never opened.
bool isNoFile(const std::filesystem::path& file);

/// Checks a copy of the database and its log, as the system holds them, on a connection of its
/// own: the log is recovered from its bytes, and no other connection's view of the file, which a
/// read error or a failed flush may have left wrong, counts. A reader on the database keeps its
/// log from starting again while it is copied, and the game's thread never waits for it.
Soundness soundnessOf(const std::filesystem::path& database);

}  // namespace engine
