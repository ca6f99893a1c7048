#include <functional>

#include "engine/storage/FileBytes.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/ForgetfulDisk.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using enum Directory;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the file holds by its own name, drafts aside.
std::optional<std::string> onDisk(const fs::path& file) {
    return fileBytes::read(file);
}

class FailingDiskTest : public support::EngineTest {
protected:
    FailingDiskTest() { disk = forgetful; }

    static const Files& files() { return require<Files>(); }
    static SaveWriter& writer() { return files().writer(); }
    fs::path pathOf(const std::string& name) const {
        return dataFolder.path() / "documents" / name;
    }

    std::shared_ptr<ForgetfulDisk> forgetful = std::make_shared<ForgetfulDisk>();
};

TEST_F(FailingDiskTest, BytesWhoseFlushFailedAreWrittenAfreshBeforeTheyCount) {
    struct Case {
        const char* what;
        std::function<void(const Files&)> save;
        std::string found;
    };
    const std::vector<Case> cases{
        {"written", [](const Files& files) { files.write("save", documents, "new"); }, "new"},
        {"appended to", [](const Files& files) { files.append("save", documents, "+more"); },
         "old+more"},
        {"appended to twice",
         [](const Files& files) {
             files.append("save", documents, "+more");
             files.append("save", documents, "+again");
         },
         "old+more+again"},
        {"renamed from a draft",
         [](const Files& files) {
             files.write("other", documents, "new");
             files.rename("other", "save", documents);
         },
         "new"},
    };
    for (const Case& tried : cases) {
        files().remove("save", documents);
        files().write("save", documents, "old");
        writer().finish();
        writer().takeFailures();

        forgetful->refuse("save");
        // Held, the writer cannot bring a draft to the disk before it is renamed.
        forgetful->hold();
        tried.save(files());
        forgetful->letGo();
        writer().finish();
        const auto failures = writer().takeFailures();
        ASSERT_EQ(failures.size(), 1) << tried.what;
        EXPECT_EQ(failures.front().file, pathOf("save")) << tried.what;
        EXPECT_THAT(failures.front().error.what(), HasSubstr("Input/output error"));

        // Tried again a second later, or at the next finish.
        writer().finish();
        EXPECT_THAT(writer().takeFailures(), IsEmpty()) << tried.what;
        EXPECT_EQ(onDisk(pathOf("save")), tried.found) << tried.what;
        EXPECT_TRUE(forgetful->holdsFlushedBytes(pathOf("save"))) << tried.what;
    }
    relaunch();
    EXPECT_EQ(files().read("save", documents), cases.back().found);
}

TEST_F(FailingDiskTest, AFileWhoseBytesCannotReachTheDiskKeepsItsOldContentAndIsToldOnce) {
    files().write("save", documents, "old");
    writer().finish();

    forgetful->refuse("save", 1000);
    for (const char* bytes : {"new", "newer", "newest"}) {
        files().write("save", documents, bytes);
        writer().finish();
    }
    EXPECT_EQ(writer().takeFailures().size(), 1);
    EXPECT_EQ(files().read("save", documents), "newest");
    EXPECT_EQ(onDisk(pathOf("save")), "old");

    // A suspend tells it again while it fails.
    writer().tellFailingAgain();
    EXPECT_EQ(writer().takeFailures().size(), 1);

    forgetful->allow();
    writer().finish();
    EXPECT_EQ(onDisk(pathOf("save")), "newest");
    writer().tellFailingAgain();
    EXPECT_THAT(writer().takeFailures(), IsEmpty());
}

TEST_F(FailingDiskTest, NamesWhoseFolderFlushFailedAreMadeAgainFromFreshDrafts) {
    writer().finish();
    forgetful->take();
    forgetful->refuse("documents");
    files().write("save", documents, "new");
    writer().finish();
    const auto failures = writer().takeFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().file, dataFolder.path() / "documents");
    EXPECT_THAT(failures.front().error.what(), HasSubstr("flushing the folder"));

    writer().finish();
    // The file flushed after the failure is the one whose name then reached the disk.
    const auto notes = forgetful->take();
    const auto failed = std::ranges::find(notes, "folder documents failed");
    ASSERT_NE(failed, notes.end()) << testing::PrintToString(notes);
    struct stat status {};
    ASSERT_EQ(stat(pathOf("save").c_str(), &status), 0);
    const auto fresh = std::find(failed, notes.end(), "file " + std::to_string(status.st_ino));
    EXPECT_NE(fresh, notes.end()) << testing::PrintToString(notes);
    EXPECT_NE(std::find(fresh, notes.end(), "folder documents"), notes.end());
    EXPECT_EQ(onDisk(pathOf("save")), "new");
}

TEST_F(FailingDiskTest, AFileAskedForByItsPathIsOnTheDiskBeforeItsNameChanges) {
    files().write("save.db", documents, "old");
    writer().finish();
    forgetful->hold();
    files().write("save.db", documents, "new");
    const fs::path file = files().path("save.db", documents);
    EXPECT_EQ(onDisk(file), "new");
    EXPECT_TRUE(forgetful->holdsFlushedBytes(file));
    forgetful->letGo();
    writer().finish();
    EXPECT_EQ(onDisk(file), "new");
}

TEST_F(FailingDiskTest, AnOlderDraftThatCannotBeRemovedHoldsBackTheNewerOne) {
    files().write("save", documents, "old");
    writer().finish();
    forgetful->hold();
    files().write("save", documents, "new");
    // Its draft becomes something that cannot be removed, while the writer flushes it.
    forgetful->awaitHeldFlush();
    fs::path older;
    for (const auto& entry : fs::directory_iterator(pathOf("save").parent_path())) {
        if (entry.path().string().ends_with(".part")) older = entry.path();
    }
    ASSERT_FALSE(older.empty());
    fs::remove(older);
    fs::create_directories(older / "inside");

    files().write("save", documents, "newer");
    forgetful->letGo();
    writer().finish();
    const auto failures = writer().takeFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.front().error.what(), HasSubstr("removing an older draft"));
    // Renamed over the file, the newer draft would leave the older one for a launch to take up.
    EXPECT_EQ(onDisk(pathOf("save")), "old");
    EXPECT_EQ(files().read("save", documents), "newer");

    fs::remove_all(older);
    writer().finish();
    EXPECT_EQ(onDisk(pathOf("save")), "newer");
    EXPECT_THAT(writer().takeFailures(), IsEmpty());
}

TEST_F(FailingDiskTest, AWaitForASlowDiskEndsInTimeAndTellsWhatIsStillOnItsWay) {
    files().write("save", documents, "old");
    writer().finish();
    forgetful->hold();
    files().write("save", documents, "new");
    // Were the waits not bounded, these would wait for the flush that the disk holds.
    EXPECT_THAT(writer().finish(std::chrono::milliseconds(50)), testing::Contains(pathOf("save")));
    EXPECT_EQ(files().read("save", documents), "new");
    relaunch();
    forgetful->letGo();
    EXPECT_EQ(files().read("save", documents), "new");
    EXPECT_THAT(writer().finish(SaveWriter::kAtExit), IsEmpty());
    EXPECT_EQ(onDisk(pathOf("save")), "new");
}

}  // namespace
}  // namespace engine
