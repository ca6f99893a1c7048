#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileError.hpp"

namespace engine {

class Disk;

/// The saves whose bytes are with the system and not yet on the disk, and the life of each. The
/// game's thread begins a save and reads it; the save writer's thread brings it to the disk. Each
/// save keeps its bytes in memory until they are there, because a flush that fails is never
/// trusted again: Linux reports a failed write-back once and marks the pages clean, so a later
/// flush of the same file reports success without writing them. What failed is written afresh.
///
/// The life of a file's save, each step on the thread named:
///
///     drafted --flushed (writer)--> renamed --folder flushed (writer)--> on the disk, forgotten
///        ^  \                          |
///        |   flush failed (writer)     folder flush failed (writer)
///        |     \                       |
///        |      v                      v
///        +-- a fresh draft is written (writer) <-- refused
///
///     appended --flushed (writer)--> on the disk, forgotten
///         \--flush failed (writer)--> refused, with the whole content
///
/// A newer save of the file (game) replaces the one in any state with a new drafted one.
class PendingSaves {
public:
    enum class State {
        /// A draft beside the file holds the bytes; the writer flushes it, then renames it over
        /// the file.
        drafted,
        /// The file holds the bytes and its draft's name is gone; the writer flushes the folder.
        renamed,
        /// A flush failed, so the bytes on the disk are not trusted: the writer writes them to a
        /// fresh draft, which is then drafted. The file keeps its old content meanwhile.
        refused,
        /// The file itself was appended to, and holds the bytes at its end from `flushedSize` on.
        appended,
    };

    explicit PendingSaves(Disk& disk);

    // The game's thread.

    /// Writes the bytes to a fresh draft of the file, which replaces any older save of it.
    void write(const std::filesystem::path& file, std::string bytes);

    /// Adds the bytes at the end of the file, or of its pending content.
    void append(const std::filesystem::path& file, std::string_view bytes);

    /// The newest content, when a save holds it; nothing when the file itself does.
    std::optional<std::string> newest(const std::filesystem::path& file) const;

    bool has(const std::filesystem::path& file) const;

    /// Forgets the file's save and removes its draft; tells whether it had one.
    bool drop(const std::filesystem::path& file);

    /// Makes the save of one file that of another, whose own save is dropped. False when the
    /// first had none that a draft holds; its file is then renamed by the caller.
    bool move(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Makes a save appended to `from` one of `to`, after the caller has renamed the file.
    void renamed(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Puts the newest content in the file itself at once, on the caller's thread, flushed
    /// before its name changes: for what others open by its path. Tells whether it had a save,
    /// whose folder is then to be flushed.
    bool settleNow(const std::filesystem::path& file);

    /// The name that the next draft of these bytes takes.
    std::filesystem::path nextName(const std::filesystem::path& file, std::string_view bytes) const;

    /// Later drafts come after one of that sequence, left by an earlier run.
    void follow(std::uint64_t sequence);

    // The writer's thread.

    /// What a step of the writer left of a save.
    enum class Step {
        /// There is none: it is on the disk, or it was dropped.
        none,
        /// Its bytes are on the disk, and its name is to be: the folder is flushed next.
        flushed,
        /// A newer save of the file came meanwhile, which its own step takes on.
        replaced,
    };

    /// Takes the file's save a step towards the disk: writes a fresh draft if it was refused,
    /// flushes it, and renames it over the file, or flushes what was appended. A failed flush
    /// refuses the save; whatever fails throws a `FileError`.
    Step bringToDisk(const std::filesystem::path& file);

    /// Forgets the saves renamed in the folder, now that its names are on the disk.
    void folderFlushed(const std::filesystem::path& folder);

    /// Refuses the saves renamed in the folder, since their names may not be on the disk, and
    /// gives their files.
    std::vector<std::filesystem::path> folderRefused(const std::filesystem::path& folder);

private:
    struct Save {
        State state = State::drafted;
        /// The whole content, or what was appended since `flushedSize`.
        std::string bytes;
        std::filesystem::path draft;
        std::uint64_t flushedSize = 0;
        /// Tells the writer whether the game changed the save while it flushed.
        std::uint64_t version = 0;
        /// The same bytes, or appends to them, whatever the game renames them to meanwhile.
        std::uint64_t lineage = 0;
    };

    /// A copy of a save, taken by the writer to work on without the lock.
    struct Taken {
        Save save;
        std::size_t appendedSize = 0;
    };

    std::filesystem::path writeDraft(const std::filesystem::path& file, std::string_view bytes);
    void handOverDraft(const std::filesystem::path& draft, std::string_view bytes);
    void install(const std::filesystem::path& file, Save save);
    /// Removes a draft that holds no newest content any more, or keeps it to try again.
    void discard(const std::filesystem::path& draft);
    void flush(const std::filesystem::path& file, const std::filesystem::path& onDisk,
               const char* doing) const;
    Step finishStep(const std::filesystem::path& file, const Taken& taken);
    /// Removes the older drafts of the file whose removal failed before: a launch would take them
    /// up over newer content. Throws a `FileError` while one cannot go.
    void removeStaleOf(const std::filesystem::path& file);
    void refuse(const Taken& taken);
    /// Whether what the writer could not open is gone because the game moved or dropped it.
    bool movedAway(const std::filesystem::path& file, const Taken& taken,
                   const FileError& error) const;

    Disk& disk_;
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Save> saves_;
    std::set<std::filesystem::path> stale_;
    std::uint64_t next_ = 1;
    std::uint64_t versions_ = 0;
};

}  // namespace engine
