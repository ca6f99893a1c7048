#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/storage/PendingSaves.hpp"
#include "engine/storage/WriterQueue.hpp"

namespace engine {

class Disk;
class DueCommits;
class GameCommits;
class PendingSaves;

/// Brings what the game has saved to the disk on a thread of its own, so that no step of play
/// waits for a flush. The game's thread has already handed the bytes to the system, so a crash
/// of the game loses nothing; the writer makes them outlast a power cut, soon after and in the
/// order in which they came. What comes while it is busy is done together, each file and folder
/// once. A job that fails is tried again a second later, and its failure is kept for the game's
/// thread to report, once until it recovers.
class SaveWriter {
public:
    using Failure = WriterFailure;

    /// How long a suspend and an exit wait for the disk at most: what is left then is with the
    /// system, and the next launch takes it up.
    static constexpr std::chrono::milliseconds kAtSuspend{2000};
    static constexpr std::chrono::milliseconds kAtExit{5000};

    explicit SaveWriter(std::shared_ptr<Disk> disk);

    /// Waits for what is queued as an exit does, or not at all once a wait gave up, and stops
    /// after the step that it is in. A flush that does not return is left to end on its own.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// The file's save changed (`PendingSaves`): the writer takes it on towards the disk.
    void saved(std::filesystem::path file);

    /// A job that a change of `PendingSaves` left.
    void queue(WriterJob job);

    /// A save that the system did not take on the game's thread, which told of it: tried again a
    /// second later, and told of again only once it has recovered.
    void retryLater(WriterJob job, const FileError& error);

    /// The bytes of a file that others wrote by its path, or that was renamed into place, and
    /// then its folder.
    void flushFile(std::filesystem::path file);

    /// A folder whose names changed: a file was made, removed or renamed away.
    void flushFolder(std::filesystem::path folder);

    /// A database's log is flushed and copied into it, which flushes the database. The writer's
    /// connection is closed again, and the last one to close removes the log.
    void checkpoint(std::filesystem::path database);

    /// The database has commits due (`dueCommits`): the writer makes them a second from now, and
    /// again a second after each failure, until they are in.
    void commitLater(std::filesystem::path database);

    DueCommits& dueCommits();

    /// What the game committed to each database, which this writer brings to the disk.
    GameCommits& gameCommits();

    /// Each file, folder and database that is failing now and is to be tried again, told of or
    /// not, and why.
    std::map<std::filesystem::path, FileError> failing() const;

    /// The saves not yet on the disk.
    PendingSaves& saves();

    /// Waits until all that was queued before the call is on the disk, or has failed once since,
    /// or the time is up. Gives the files and folders still on their way then; each that is still
    /// failing is told of again. The game's thread always gives a time: a log that waits for
    /// another connection's lock, which may be the game's own, would otherwise hold it for ever.
    std::vector<std::filesystem::path> finish(
        std::chrono::milliseconds atMost = std::chrono::milliseconds::max());

    /// Tells each file and folder that is still failing again, at the next `takeFailures`: a
    /// suspend and an exit do.
    void tellFailingAgain();

    /// The failures since the last call. A file that goes on failing is told of once, until its
    /// fresh bytes have reached the disk.
    std::vector<Failure> takeFailures();

private:
    struct Shared;

    /// What the writer's thread works on. It outlives the writer while a flush that the writer
    /// gave up waiting for has not returned.
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace engine
