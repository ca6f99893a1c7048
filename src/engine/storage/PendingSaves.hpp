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
#include "engine/storage/WriterJob.hpp"

namespace engine {

class Disk;

/// The saves whose bytes are with the system and not yet on the disk, and the life of each. Every
/// change to a save's file on the disk goes through here: the game's thread begins a save, renames
/// and removes files, and gets the writer's jobs back to queue; the save writer's thread brings
/// each save to the disk. Each save keeps its bytes in memory until they are there, because a
/// flush that fails is never trusted again: Linux reports a failed write-back once and marks the
/// pages clean, so a later flush of the same file reports success without writing them. What
/// failed is written afresh.
///
/// The life of a file's save, each step on the thread named:
///
///     drafted --flushed (writer)--> renamed --folder flushed (writer)--> forgotten
///        ^  \                          |
///        |   flush failed (writer)     folder flush failed (writer)
///        |     \                       |
///        |      v                      v
///        +-- a fresh draft is written (writer) <-- refused <-- no room at hand-over (game)
///
///     appended --flushed (writer)--> forgotten
///         \--flush failed (writer)--> refused, with the whole content
///
/// Forgotten, a file has no save here: its name points at its newest content, on the disk. A newer
/// save of the file (game) replaces the one in any state with a new drafted one, or a refused one
/// when the system has no room for its bytes; a refused save is tried again a second later.
///
/// A draft that the writer is flushing when a newer save of its file replaces it is overtaken: it
/// stays until its flush ends, and is then renamed over the file, as it is newer than what the
/// file holds, while the newer save takes its own steps. A file saved more often than the disk
/// flushes thus stays a flush behind the game, not behind until the saves pause. One whose flush
/// failed, or whose file was removed, renamed or put in place meanwhile, is removed.
///
/// What holds between the steps, checked at each in the checked build:
/// - a drafted save has a draft, named for its file and its bytes;
/// - a renamed or appended save has no draft;
/// - a stale draft, one that is to be removed since it holds no newest content, is older than the
///   draft of its file's save; it is never a save's own draft;
/// - an overtaken draft is the one that the writer flushes, and is older than the draft of its
///   file's save, which is drafted or refused;
/// - the content of a file goes in place (a promotion, a removal, a rename) only once its stale
///   drafts are gone, since a launch would take them up over it.
class PendingSaves {
public:
    enum class State {
        /// A draft beside the file holds the bytes; the writer flushes it, then renames it over
        /// the file.
        drafted,
        /// The file holds the bytes and its draft's name is gone; the writer flushes the folder.
        renamed,
        /// The bytes on the disk are not trusted, or were never taken: the writer writes them to
        /// a fresh draft, which is then drafted. The file keeps its old content meanwhile.
        refused,
        /// The file itself was appended to, and holds the bytes at its end from `flushedSize` on.
        appended,
    };

    /// What a change of the game's leaves the writer to do, and what failed of it. The jobs are
    /// queued even when it failed, since what did change must reach the disk.
    struct Change {
        std::vector<WriterJob> jobs;
        std::optional<FileError> failure;
        /// The file whose bytes the system did not take for want of room or through a fault of
        /// the disk: they are kept as a refused save and tried again a second later.
        std::optional<std::filesystem::path> retry = std::nullopt;
    };

    explicit PendingSaves(Disk& disk);

    // The game's thread.

    /// Writes the bytes to a fresh draft of the file, which replaces any older save of it.
    Change write(const std::filesystem::path& file, std::string bytes);

    /// Replaces the file itself at once, through a draft that is renamed over it: for temporary
    /// files, which others open by their path and which need not outlast a cut, and for a new
    /// file made with permissions of its own, or fewer as the process's mask has it.
    Change writeInPlace(const std::filesystem::path& file, std::string_view bytes,
                        std::optional<std::filesystem::perms> permissions = std::nullopt);

    /// Adds the bytes at the end of the file, or of its pending content.
    Change append(const std::filesystem::path& file, std::string_view bytes);

    /// The newest content, when a save holds it; nothing when the file itself does.
    std::optional<std::string> newest(const std::filesystem::path& file) const;

    bool has(const std::filesystem::path& file) const;

    /// Removes the file, its save and its drafts.
    Change remove(const std::filesystem::path& file);

    /// Renames the file, or moves its save when a draft holds it, over any file of the new name.
    /// The failure names the source when it is missing.
    Change rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Puts the newest content in the file itself at once, on the caller's thread, flushed
    /// before its name changes: for what others open by its path.
    Change settleNow(const std::filesystem::path& file);

    /// The name that the next draft of these bytes takes.
    std::filesystem::path nextName(const std::filesystem::path& file, std::string_view bytes) const;

    /// Takes up the drafts that an earlier run left of the file: the newest whose bytes match its
    /// name is saved afresh, since they may never have reached the disk, and all are removed.
    Change takeUp(const std::filesystem::path& file, std::vector<drafts::Left> left);

    // The writer's thread.

    /// What a step of the writer left of a save.
    enum class Step {
        /// The file is forgotten: its save is on the disk, or was dropped.
        forgotten,
        /// Its bytes are on the disk, and its name is to be: the folder is flushed next.
        flushed,
        /// A newer save of the file came meanwhile, which its own step takes on.
        replaced,
    };

    /// Takes the file's save a step towards the disk: writes a fresh draft if it was refused,
    /// flushes it, and renames it over the file, or flushes what was appended. A failed flush
    /// refuses the save; whatever fails throws a `FileError`.
    Step bringToDisk(const std::filesystem::path& file);

    /// Where the saves stand before a folder is flushed, for `folderFlushed`.
    std::uint64_t mark() const;

    /// Forgets the saves renamed in the folder before the mark, now that their names are on the
    /// disk. One that the game renamed since keeps its place; its own job flushes the folder.
    void folderFlushed(const std::filesystem::path& folder, std::uint64_t mark);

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
        /// An appended save whose flush failed, and whose start, on the disk before, could not
        /// be read back yet to write the whole afresh.
        bool startUnread = false;
    };

    /// A copy of a save, taken by the writer to work on without the lock.
    struct Taken {
        Save save;
        std::size_t appendedSize = 0;
        /// The place in the order of the fresh draft of a refused save, taken with it, so that
        /// a game's save made meanwhile comes after it.
        std::uint64_t sequence = 0;
    };

    /// Hands the bytes to a draft of that place, which is removed again when that fails.
    void handOverDraft(const std::filesystem::path& draft, std::string_view bytes);
    /// Gives a draft its new name, or, on another file system, hands its bytes to a draft of that
    /// name and removes it. Throws a `FileError`.
    void moveDraft(const std::filesystem::path& draft, const std::filesystem::path& moved,
                   std::string_view bytes);
    /// Renames a file onto another file system, which the system cannot: its newest content goes
    /// to a draft of the new name, and the old name goes.
    Change copyAcross(const std::filesystem::path& from, const std::filesystem::path& to);
    void install(const std::filesystem::path& file, Save save);
    /// Keeps the bytes that the system did not take, to be tried again.
    Change refusedAtHandOver(const std::filesystem::path& file, std::string bytes,
                             const FileError& error);
    /// Removes a draft that holds no newest content any more, or keeps it to try again.
    void discard(const std::filesystem::path& draft);
    /// Removes the older drafts of the file whose removal failed before: a launch would take them
    /// up over newer content. Throws a `FileError` while one cannot go.
    void removeStaleOf(const std::filesystem::path& file);
    /// Renames the draft over its file, once the file's stale drafts are gone.
    void renameOver(const std::filesystem::path& draft, const std::filesystem::path& file);
    /// Renames the save's draft over its file, once its stale drafts are gone.
    void promote(const std::filesystem::path& file, Save& save);
    /// Keeps the file's draft that the writer flushes until its flush ends, as a newer save of
    /// the file replaces it: one with a draft of that place in the order, or none.
    void overtake(const std::filesystem::path& file, std::optional<std::uint64_t> sequence);
    /// Removes the file's overtaken draft, when its file changes otherwise than by a newer save.
    void dropOvertaken(const std::filesystem::path& file);
    /// Removes the file's overtaken draft and its save's draft, before other content goes in
    /// place: the save is then refused, its bytes still held. Throws a `FileError` while one
    /// cannot go, and leaves it as it was.
    void removeDraftsOf(const std::filesystem::path& file);
    /// Ends the writer's flush of the draft: an overtaken one that was flushed goes over its file,
    /// and one whose flush failed goes. Gives whether it went over its file.
    bool endFlush(const std::filesystem::path& file, const std::filesystem::path& draft,
                  bool flushed);
    void flush(const std::filesystem::path& file, const std::filesystem::path& onDisk,
               const char* doing) const;
    /// Builds the whole content of an appended save whose flush failed, from the start that is on
    /// the disk and the rest held here.
    void readStartBack(const std::filesystem::path& file);
    /// A copy of the file's save, once the older drafts of the file are gone.
    std::optional<Taken> take(const std::filesystem::path& file);
    Step finishStep(const std::filesystem::path& file, const Taken& taken);
    void refuse(const Taken& taken);
    /// Whether what the writer could not open is gone because the game moved or dropped it.
    bool movedAway(const std::filesystem::path& file, const Taken& taken,
                   const FileError& error) const;
    void checkInvariants() const;

    Disk& disk_;
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Save> saves_;
    std::set<std::filesystem::path> stale_;
    /// The draft that the writer is flushing, when it flushes one.
    std::filesystem::path underFlush_;
    /// By file, the draft under flush that a newer save replaced.
    std::map<std::filesystem::path, std::filesystem::path> overtaken_;
    std::uint64_t next_ = 1;
    std::uint64_t versions_ = 0;
};

}  // namespace engine
