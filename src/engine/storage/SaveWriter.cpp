/*
 * Runs the save writer's thread and hands it the game's requests. Most calls only queue a job,
 * which `run` takes in batches, and each batch's outcome goes back to the queue, which decides
 * what is tried again. Both threads work on one `Shared`, which each of them keeps alive.
 */
#include "engine/storage/SaveWriter.hpp"

#include <utility>

#include "engine/storage/DatabaseLogs.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/DueCommits.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/PendingSaves.hpp"
#include "engine/storage/WriterBatch.hpp"
#include "engine/storage/WriterQueue.hpp"

namespace engine {

// The order of the fields matters: `saves`, `logs` and `queue` are built from `disk` and
// `gameCommits`, which must therefore be declared before them.
struct SaveWriter::Shared {
    explicit Shared(std::shared_ptr<Disk> given)
        : disk(std::move(given)), saves(*disk), logs(*disk, gameCommits), queue(gameCommits) {}

    /// Batch after batch, until it is to stop.
    void run() {
        while (auto jobs = queue.next()) {
            WriterBatch batch({*disk, saves, logs, commits, gameCommits}, queue);
            queue.settle(batch.run(*jobs));
        }
        // Abandoned, it leaves the logs on the disk for the next launch.
        logs.release(queue.abandoned() ? WriterQueue::Clock::now()
                                       : WriterQueue::Clock::time_point::max());
        // Comes last, after the logs are released, since `stop` takes it as the sign that the
        // thread can be joined without a long wait.
        queue.ended();
    }

    std::shared_ptr<Disk> disk;
    GameCommits gameCommits;
    PendingSaves saves;
    DatabaseLogs logs;
    DueCommits commits;
    WriterQueue queue;
};

// The thread starts at once and copies `shared_`, so `shared_` must be declared, and thus built,
// before `thread_`.
SaveWriter::SaveWriter(std::shared_ptr<Disk> disk)
    : shared_(std::make_shared<Shared>(std::move(disk))),
      thread_([shared = shared_] { shared->run(); }) {}

SaveWriter::~SaveWriter() {
    if (shared_->queue.stop(kAtExit)) {
        thread_.join();
    } else {
        // Its flush may never return; what is left of its work is with the system.
        thread_.detach();
    }
}

void SaveWriter::saved(std::filesystem::path file) {
    shared_->queue.push({WriterJob::Kind::save, std::move(file)});
}

void SaveWriter::queue(WriterJob job) {
    shared_->queue.push(std::move(job));
}

// The error is noted as failing but not added to the failures to report, so another failure of the
// same path is not told of as a new one.
void SaveWriter::retryLater(WriterJob job, const FileError& error) {
    shared_->queue.retryLater(std::move(job), error);
}

void SaveWriter::flushFile(std::filesystem::path file) {
    shared_->queue.push({WriterJob::Kind::file, std::move(file)});
}

void SaveWriter::flushFolder(std::filesystem::path folder) {
    shared_->queue.push({WriterJob::Kind::folder, std::move(folder)});
}

void SaveWriter::checkpoint(std::filesystem::path database) {
    shared_->queue.push({WriterJob::Kind::database, std::move(database)});
}

void SaveWriter::commitLater(std::filesystem::path database) {
    // A commit job already waiting for the same database absorbs this one and keeps its time:
    // calls at 0, 0.3 and 0.9 seconds make one job, due at 1 second.
    shared_->queue.pushLater({WriterJob::Kind::commit, std::move(database)});
}

DueCommits& SaveWriter::dueCommits() {
    return shared_->commits;
}

GameCommits& SaveWriter::gameCommits() {
    return shared_->gameCommits;
}

std::map<std::filesystem::path, FileError> SaveWriter::failing() const {
    return shared_->queue.failing();
}

PendingSaves& SaveWriter::saves() {
    return shared_->saves;
}

std::vector<std::filesystem::path> SaveWriter::finish(std::chrono::milliseconds atMost) {
    // If the time runs out here, the queue remembers it, and the destructor then gives the thread
    // only a brief last moment instead of `kAtExit`.
    return shared_->queue.finish(atMost);
}

void SaveWriter::tellFailingAgain() {
    shared_->queue.tellFailingAgain();
}

std::vector<SaveWriter::Failure> SaveWriter::takeFailures() {
    return shared_->queue.takeFailures();
}

}  // namespace engine
