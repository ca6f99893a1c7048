#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <sys/types.h>

#include "engine/storage/WriterQueue.hpp"

namespace engine {

class DatabaseLogs;
class Disk;
class DueCommits;
class GameCommits;
class PendingSaves;

/// One batch of the save writer's jobs, done on its thread in the order in which they came, each
/// path once, and then the folders, so that a name only reaches the disk once the bytes that it
/// points at are there; before a database, the folders of what came before it. What came after a
/// job that failed waits for it, as does a folder while a file in it fails, or a file that was
/// moved out of it.
class WriterBatch {
public:
    struct Tools {
        Disk& disk;
        PendingSaves& saves;
        DatabaseLogs& logs;
        DueCommits& commits;
        const GameCommits& gameCommits;
    };

    WriterBatch(const Tools& tools, const WriterQueue& queue);

    WriterOutcome run(const std::vector<WriterJob>& jobs);

private:
    std::vector<WriterJob> inOrder(const std::vector<WriterJob>& jobs) const;
    /// Tried again with the job that failed before it.
    void holdBack(const WriterJob& job);
    void save(const std::filesystem::path& file);
    void flushFile(const std::filesystem::path& file);
    void database(const std::filesystem::path& database);
    /// Makes the database's commits due, and then brings it to the disk.
    void commit(const std::filesystem::path& database);
    /// Before a database: the folders of what the batch brought so far.
    void flushFoldersSoFar();
    /// Gives whether it did not fail.
    bool flushFolder(const std::filesystem::path& folder);
    /// Whether a file renamed into the folder was replaced again since its flush.
    bool replacedIn(const std::filesystem::path& folder) const;
    void addFolder(const std::filesystem::path& folder);
    /// The file's folder, and then those that it left.
    void addFolders(const std::filesystem::path& file);
    void fail(WriterJob job, const FileError& error);

    Tools tools_;
    const WriterQueue& queue_;
    WriterOutcome outcome_;
    std::vector<std::filesystem::path> folders_;
    std::set<std::filesystem::path> blocked_;
    /// A job of the batch failed, and what comes after it waits.
    bool holding_ = false;
    /// The files renamed into place that were flushed, by the file each was then.
    std::map<std::filesystem::path, ino_t> flushed_;
    /// The folders that each file was moved out of, whose flushes wait for the file's.
    std::map<std::filesystem::path, std::set<std::filesystem::path>> leaving_;
};

}  // namespace engine
