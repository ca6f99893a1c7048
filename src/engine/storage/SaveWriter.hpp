#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "engine/storage/DatabaseLogs.hpp"
#include "engine/storage/Drafts.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

class Disk;

/// Brings what the game has saved to the disk on a thread of its own, so that no step of play
/// waits for a flush. The game's thread has already handed the bytes to the system, so a crash
/// of the game loses nothing; the writer makes them outlast a power cut, soon after and in the
/// order in which they came. What comes while it is busy is done together, each file and folder
/// once. A job that fails is tried again a second later, and its failure is kept for the game's
/// thread to report.
class SaveWriter {
public:
    struct Failure {
        std::filesystem::path file;
        FileError error;
    };

    explicit SaveWriter(Disk& disk);

    /// Finishes what is queued, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// The file's bytes and then its folder: a file appended to or renamed into place.
    void flushFile(std::filesystem::path file);

    /// Makes the draft the newest content of its file. Once the draft's bytes are on the disk,
    /// and if no newer draft came meanwhile, it is renamed over the file, and then the folder is
    /// flushed: a name only ever points at bytes that are on the disk.
    void promote(std::filesystem::path file, std::filesystem::path draft);

    /// The drafts not yet renamed over their files.
    Drafts& drafts() { return drafts_; }

    /// A folder whose names changed: a file was removed or renamed away.
    void flushFolder(std::filesystem::path folder);

    /// A database's log is flushed and copied into it, which flushes the database. The writer's
    /// connection is closed again, and the last one to close removes the log.
    void checkpoint(std::filesystem::path database);

    /// Waits until all that was queued before the call is on the disk, or has failed once since.
    void finish();

    /// The failures since the last call. A file that goes on failing is told of once, until it
    /// is written again.
    std::vector<Failure> takeFailures();

private:
    using Clock = std::chrono::steady_clock;

    /// `release` closes the writer's connections to the databases.
    enum class Kind { file, folder, database, draft, release };

    struct Job {
        Kind kind;
        std::filesystem::path path;
        std::filesystem::path draft = {};  ///< Of a promotion.
    };

    /// A job that did not get done, and whether that was a fault or only a reader in the way.
    struct Undone {
        Job job;
        std::optional<FileError> fault;
        bool blocked = false;  ///< Waits for another job of the batch, whose fault is told.

        /// Only a reader was in the way, which will soon be gone.
        bool incomplete() const { return !fault && !blocked; }
    };

    void enqueue(Job job);
    void run();
    std::vector<Undone> work(const std::vector<Job>& batch);
    void flushFileNow(const std::filesystem::path& file);
    /// Whether the draft was renamed over its file.
    bool promoteNow(const Job& job);

    Disk& disk_;
    Drafts drafts_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> queue_;
    std::vector<Undone> later_;
    Clock::time_point laterAt_;
    std::uint64_t queued_ = 0;
    std::uint64_t finished_ = 0;
    std::vector<Failure> failures_;
    std::set<std::filesystem::path> failing_;
    bool stopping_ = false;

    // The writer's thread alone uses these.
    std::map<std::filesystem::path, ino_t> flushed_;
    DatabaseLogs logs_;

    std::thread thread_;
};

}  // namespace engine
