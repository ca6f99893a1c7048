#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/storage/FileError.hpp"
#include "engine/storage/WriterJob.hpp"

namespace engine {

class GameCommits;

/// A file or folder that the writer could not bring to the disk, and why.
struct WriterFailure {
    std::filesystem::path file;
    FileError error;
};

/// A job that failed, and why.
struct FailedJob {
    WriterJob job;
    FileError error;
};

/// What came of a batch of jobs.
struct WriterOutcome {
    /// Told once, and tried again a second later.
    std::vector<FailedJob> failed;
    /// Wait for a job of the batch that failed, and are tried again with it, untold.
    std::vector<WriterJob> blocked;
    /// A reader kept a database's log from being copied in; tried again soon.
    std::vector<WriterJob> waiting;
    /// Failed in a way that may pass, and was told of on the game's thread: tried again a second
    /// later, untold, holding nothing back.
    std::vector<WriterJob> again;
    /// Their fresh bytes, or names, reached the disk: a fault of theirs is over.
    std::vector<std::filesystem::path> recovered;
};

/// The jobs between the game's thread and the save writer's, what failed of them, and the waits
/// for them. Each path's fault is kept until it recovers, and told once meanwhile. A job that
/// failed holds back what was queued after it, files and databases alike, until it or a newer job
/// of its path, which goes at once, is done, or it has failed three times in a row, so that a cut
/// leaves the saves at one moment; a finish tries all at once.
class WriterQueue {
public:
    using Clock = std::chrono::steady_clock;

    /// `gameCommits` tells which databases record what others hold.
    explicit WriterQueue(const GameCommits& gameCommits) : gameCommits_(gameCommits) {}

    void push(WriterJob job);

    /// A job that failed on the game's thread, which has told of it: tried a second later, and
    /// told of again only once it has recovered.
    void retryLater(WriterJob job, const FileError& error);

    /// A job first tried a second from now, holding nothing back; one of the same kind and path
    /// that waits already stands for it.
    void pushLater(WriterJob job);

    /// The next batch for the writer's thread: what failed before, once it is due, then what is
    /// queued. Nothing once it is to stop.
    std::optional<std::vector<WriterJob>> next();

    /// What came of the batch that `next` gave.
    void settle(WriterOutcome outcome);

    /// Whether the job, which has just failed, is to hold back what came after it.
    bool holdsBackAfterFailing(const WriterJob& job) const;

    /// When the finish under way stops waiting, or never: what may wait, such as copying a log
    /// into its database, is left for later after it.
    Clock::time_point deadline() const;

    /// Whether the writer is to stop after the step that it is in.
    bool abandoned() const { return abandoned_; }

    /// Tries what failed again at once, lets go of the databases, and waits until what was queued
    /// before is done or has failed once since, or the time is up. Gives what is still on its way.
    std::vector<std::filesystem::path> finish(std::chrono::milliseconds atMost);

    /// Each path that is still failing is told of again.
    void tellFailingAgain();

    std::vector<WriterFailure> takeFailures();

    /// Each path that is failing now and is to be tried again, told of or not, and why.
    std::map<std::filesystem::path, FileError> failing() const;

    /// Asks the writer's thread to stop once what is queued is done, waits for that at most this
    /// long, or not at all once a finish gave up, and then asks it to stop after its step. Tells
    /// whether the thread has ended.
    bool stop(std::chrono::milliseconds atMost);

    /// The writer's thread is done.
    void ended();

private:
    /// A job tried before, and when it is due again.
    struct Later {
        WriterJob job;
        Clock::time_point due;
        /// Kept back by a reader, rather than by a fault.
        bool forAReader = false;
        /// Holds back what was queued after it until it is done.
        bool holdsBack = false;
        /// Waits for a job that failed, and goes once nothing is held back any more.
        bool waitsForAFailure = false;
    };

    /// A job that failed, tried again later: whether it is to hold back the others.
    Later failedLater(WriterJob job, Clock::time_point due);
    bool holdsBackLocked(const WriterJob& job, int tries) const;
    bool heldBack() const;
    /// Whether a queued job goes in the next batch.
    bool goesNow(const WriterJob& job) const;

    std::vector<std::filesystem::path> pending() const;
    bool laterIsDue() const;
    bool laterWaitsForAReader() const;
    void addLater(WriterJob job, Clock::time_point due);

    const GameCommits& gameCommits_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<WriterJob> queue_;
    std::vector<WriterJob> working_;
    std::vector<Later> later_;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::uint64_t queued_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t finished_ = 0;
    std::map<std::filesystem::path, FileError> failing_;
    /// How many times in a row the job of each path that is failing failed.
    std::map<std::filesystem::path, int> tries_;
    bool finishing_ = false;
    std::vector<WriterFailure> failures_;
    bool gaveUp_ = false;
    bool stopping_ = false;
    /// The batch under way was taken once the writer was to stop.
    bool lastChance_ = false;
    bool ended_ = false;
    std::atomic<bool> abandoned_ = false;
};

}  // namespace engine
