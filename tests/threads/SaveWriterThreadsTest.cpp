#include <atomic>
#include <chrono>

#include <gtest/gtest.h>

#include "engine/base/Runtime.hpp"
#include "engine/storage/Database.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/DueCommits.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/TemporaryFolder.hpp"

namespace engine {
namespace {

using enum Directory;

/// Refuses every third flush, so that the writer's retries run beside the saves too.
class UnsteadyDisk : public Disk {
public:
    void flush(int descriptor, const std::filesystem::path& file) override {
        if (++flushes_ % 3 == 0) throw FileError(file.string() + ": refused");
        Disk::flush(descriptor, file);
    }

private:
    std::atomic<int> flushes_ = 0;
};

/// The game's thread saves, renames and removes files and commits while the writer promotes,
/// flushes and checkpoints them, and waits for it now and then, as a suspend does.
void play(std::shared_ptr<Disk> disk) {
    const support::TemporaryFolder folder;
    Runtime runtime;
    const auto& files = runtime.provide<Files>(folder.path(), folder.path(), std::move(disk));
    Database database(files.path("saves.db", documents));
    database.execute("CREATE TABLE IF NOT EXISTS saves (value)");
    for (std::int64_t save = 0; save < 300; ++save) {
        files.write(save % 2 ? "one" : "two", documents, std::to_string(save));
        // Drafts are moved and dropped while the writer promotes them.
        if (save % 7 == 1) files.rename("one", "three", documents);
        if (save % 11 == 0) files.remove("three", documents);
        files.read("three", documents);
        files.append("log", caches, "x");
        database.execute("INSERT INTO saves VALUES (?)", {save});
        if (save % 50 == 0) files.writer().finish();
        files.writer().takeFailures();
    }
    EXPECT_EQ(files.read("two", documents), "298");
    // The runtime ends with saves still queued.
}

TEST(SaveWriterThreadsTest, SavesAndFlushesShareNothingUnguarded) {
    play(nullptr);
}

TEST(SaveWriterThreadsTest, RetriesShareNothingUnguarded) {
    play(std::make_shared<UnsteadyDisk>());
}

/// The game's thread keeps commits that failed, reads and replaces them and commits newer ones
/// itself, while the writer makes what is due, for a while longer than the writer waits.
TEST(SaveWriterThreadsTest, DueCommitsShareNothingUnguarded) {
    const support::TemporaryFolder folder;
    Runtime runtime;
    const auto& files = runtime.provide<Files>(folder.path(), folder.path());
    const auto path = std::filesystem::absolute(files.path("due.db", documents));
    Database database(path);
    database.execute("CREATE TABLE IF NOT EXISTS saves (name UNIQUE, value)");
    const std::string upsert =
        "INSERT INTO saves VALUES ('one', ?) ON CONFLICT (name) DO UPDATE SET value = ?";
    const auto commitOf = [&](std::int64_t value) {
        return DueCommit{{{upsert, {value, value}}}, std::to_string(value)};
    };
    auto& writer = files.writer();
    auto& due = writer.dueCommits();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    std::int64_t save = 0;
    for (; std::chrono::steady_clock::now() < end || save % 3 == 0; ++save) {
        if (!due.replace(path, "one", commitOf(save))) {
            due.keep(path, "one", commitOf(save));
            writer.commitLater(path);
        }
        EXPECT_EQ(due.contentOf(path, "one").value_or(std::to_string(save)), std::to_string(save));
        if (save % 3 == 0) {
            database.execute(upsert, {save, save});
            due.drop(path, "one");
        }
        due.failing();
    }
    writer.finish();
    EXPECT_EQ(database.query("SELECT value FROM saves").at(0).at("value"), SqlValue(save - 1));
}

}  // namespace
}  // namespace engine
