/*
 * Checks how saves reach the disk: a save can be read back at once, while its flush comes later
 * and is brought to an end by writer().finish(). A recording disk sits under the storage, lists
 * the flushes that went through and fails those it is told to, so order and retries can be read
 * from its list. A refused flush also holds a save back as a draft, which lets the last test act
 * on files that are visible but not yet in place. The tests save, call finish() so that the writer
 * is done, and then judge the list, the failures or the contents.
 */
#include <functional>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/OnTestDisk.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using enum Directory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each flush as "file NAME" or "folder NAME", and refuses those of the files it is told.
class NotedDisk : public Disk {
public:
    void flush(int, const fs::path& file) override { note("file " + file.filename().string()); }

    void flushFolder(const fs::path& folder) override {
        note("folder " + folder.filename().string());
    }

    // The name must be spelled as note() receives it: "file save" refuses the bytes of `save`, but
    // not the flush of its folder. Refusals add up until allow() clears them all.
    void refuse(const std::string& name) {
        const std::lock_guard lock(mutex_);
        refused_.insert(name);
    }

    void allow() {
        const std::lock_guard lock(mutex_);
        refused_.clear();
    }

    // Empties the list as it hands it over, so no flush is reported by two calls.
    std::vector<std::string> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(flushes_, {});
    }

private:
    // Throws before the flush is listed, so take() gives only those that went through. The lock
    // covers both the look-up and the append, since the writer may be flushing while a test
    // changes the refusals.
    void note(const std::string& flush) {
        const std::lock_guard lock(mutex_);
        if (refused_.contains(flush)) {
            throw FileError(flush + ": Input/output error", FileError::Step::write,
                            std::make_error_code(std::errc::io_error));
        }
        flushes_.push_back(flush);
    }

    std::mutex mutex_;
    std::set<std::string> refused_;
    std::vector<std::string> flushes_;
};

class SaveWriterTest : public OnTestDisk<NotedDisk> {
protected:
    void SetUp() override {
        OnTestDisk::SetUp();
        // Drops the flushes made during the base set-up, so that a test sees just its own.
        testDisk->take();
    }
};

TEST_F(SaveWriterTest, EachSaveIsReadAtOnceAndFlushedLaterBytesBeforeTheirName) {
    const auto& files = require<Files>();
    files.write("one", documents, "1");
    EXPECT_EQ(files.read("one", documents), "1");
    files.write("two", caches, "2");
    files.write("new/three", documents, "3");
    files.remove("one", documents);
    writer().finish();

    // The writer may have begun before the last save, and flushed a folder more than once.
    const auto flushes = testDisk->take();
    // A flush that is absent gives the size of the list, which last() cannot exceed, so the
    // comparisons below fail instead of passing by accident.
    const auto first = [&](const std::string& flush) {
        return std::ranges::find(flushes, flush) - flushes.begin();
    };
    // Searches from the back and turns the result into an index from the front: a match at the end
    // of three flushes gives 3 - 1 = 2. An absent flush gives -1, which fails the comparisons too.
    const auto last = [&](const std::string& flush) {
        return flushes.rend() - std::ranges::find(flushes.rbegin(), flushes.rend(), flush) - 1;
    };
    EXPECT_LT(first("file two"), last("folder caches")) << testing::PrintToString(flushes);
    EXPECT_LT(first("file three"), last("folder new"));
    EXPECT_THAT(flushes, testing::Contains("folder documents"));
}

TEST_F(SaveWriterTest, AFlushThatFailsIsToldOnceAndTriedAgainUntilItIsDone) {
    const auto& files = require<Files>();
    testDisk->refuse("file save");
    files.write("save", documents, "1");
    writer().finish();
    files.write("save", documents, "2");
    writer().finish();

    // Both finish() calls met the refusal, with a newer save between them, yet only one failure
    // may be told.
    const auto failures = writer().takeFailures();
    ASSERT_EQ(failures.size(), 1);
    // Asking for its path would put the draft in place.
    EXPECT_EQ(failures.front().file, dataFolder.path() / "documents" / "save");
    EXPECT_THAT(failures.front().error.what(), HasSubstr("Input/output error"));
    // Its name is not flushed while its bytes are not.
    EXPECT_THAT(testDisk->take(), testing::Not(testing::Contains("folder documents")));

    testDisk->allow();
    writer().finish();
    // No new save was made, so finish() itself takes up the flush still owed. The take() above
    // emptied the list, which makes these two the whole of it, bytes first.
    EXPECT_THAT(testDisk->take(), ElementsAre("file save", "folder documents"));
    EXPECT_THAT(writer().takeFailures(), IsEmpty());
}

TEST_F(SaveWriterTest, AFileWhoseDraftIsNotOnTheDiskYetIsSeenAsTheDraft) {
    using Contents = std::optional<std::string>;
    // Something done to `a` while its draft is pending and `c` is settled, with what each must
    // hold afterwards; std::nullopt means that the file must not exist.
    struct Case {
        const char* what;
        std::function<void(const Files&, const std::string& a, const std::string& c)> act;
        Contents a;
        Contents c;
    };
    const std::vector<Case> cases{
        {"kept", [](auto&&...) {}, "new", "old c"},
        {"written again",
         [](const Files& files, const std::string& a, const std::string&) {
             files.write(a, documents, "newer");
         },
         "newer", "old c"},
        {"removed",
         [](const Files& files, const std::string& a, const std::string&) {
             EXPECT_TRUE(files.remove(a, documents));
         },
         std::nullopt, "old c"},
        {"renamed over another",
         [](const Files& files, const std::string& a, const std::string& c) {
             files.rename(a, c, documents);
         },
         std::nullopt, "new"},
        {"replaced by a rename",
         [](const Files& files, const std::string& a, const std::string& c) {
             files.rename(c, a, documents);
         },
         "old c", std::nullopt},
    };

    const auto& files = require<Files>();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string a = fmt::format("a{}", index);
        const std::string c = fmt::format("c{}", index);
        // The older versions are flushed before the refusal begins, so a finished file lies behind
        // the draft of `a`. A read that overlooked the draft would give "old".
        files.write(a, documents, "old");
        files.write(c, documents, "old c");
        writer().finish();
        // The draft stays one until its bytes can be flushed.
        testDisk->refuse("file " + a);
        files.write(a, documents, "new");
        writer().finish();
        cases[index].act(files, a, c);
    }
    const auto check = [&](const char* when) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const Case& expected = cases[index];
            // Looked up again on each pass, because the last check comes after relaunch().
            const auto& now = require<Files>();
            for (const auto& [name, contents] :
                 {std::pair{fmt::format("a{}", index), expected.a},
                  std::pair{fmt::format("c{}", index), expected.c}}) {
                EXPECT_EQ(now.read(name, documents), contents) << expected.what << ", " << when;
                EXPECT_EQ(now.exists(name, documents), contents.has_value())
                    << expected.what << ", " << when;
            }
        }
    };
    check("with the drafts");
    testDisk->allow();
    writer().finish();
    check("once flushed");
    relaunch();
    check("after a relaunch");
    const fs::path folder = require<Files>().path("a0", documents).parent_path();
    // Once all is flushed, no draft may be left lying beside the files, not even those that were
    // overwritten, removed or renamed.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
    }
}

}  // namespace
}  // namespace engine
