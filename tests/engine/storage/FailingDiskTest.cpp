/*
 * Checks that saves survive a disk that refuses, delays or runs out of room. The tests save
 * through Files, which leaves drafts beside the target, while a SaveWriter flushes them and
 * renames them into place. A ForgetfulDisk stands under both: a test tells it to hold or refuse
 * flushes, changes files meanwhile, then lets go and calls finish() before looking at the disk.
 * What Files reads back is the newest content, even where the disk still has older bytes, so many
 * tests check both. A relaunch shows what the next start makes of the drafts left behind.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/ForgetfulDisk.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/EngineTest.hpp"
#include "support/ReadOnlyFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum Directory;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the file holds by its own name, drafts aside.
std::optional<std::string> onDisk(const fs::path& file) {
    return fileBytes::read(file);
}

/// Whether it comes to hold within the time, looking every 50 ms.
bool holdsWithin(std::chrono::milliseconds time, const std::function<bool()>& holds) {
    // The last look comes after the time is up: for 100 ms it looks at about 0, 50 and 100 ms.
    for (auto waited = 0ms; waited < time; waited += 50ms) {
        if (holds()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return holds();
}

class FailingDiskTest : public support::EngineTest {
protected:
    // Set in the constructor, so it is in place before a test body first asks for Files.
    FailingDiskTest() { disk = forgetful; }

    // Looked up on each call, so no reference is carried over a relaunch().
    static const Files& files() { return require<Files>(); }
    static SaveWriter& writer() { return files().writer(); }
    fs::path pathOf(const std::string& name) const {
        return dataFolder.path() / "documents" / name;
    }

    // Shared with the engine's `disk`, so the test can still steer the disk after a relaunch, such
    // as letting go of a flush held since before it.
    std::shared_ptr<ForgetfulDisk> forgetful = std::make_shared<ForgetfulDisk>();
};

/// A save of "save" over its content "old", and what it then holds.
struct SaveCase {
    const char* what;
    std::function<void(const Files&)> save;
    // Expected both from Files and in the file itself once the writer has finished.
    std::string found;
};

const SaveCase kWritten{"written",
                        [](const Files& files) { files.write("save", documents, "new"); }, "new"};
const SaveCase kAppended{"appended to",
                         [](const Files& files) { files.append("save", documents, "+more"); },
                         "old+more"};

TEST_F(FailingDiskTest, BytesWhoseFlushFailedAreWrittenAfreshBeforeTheyCount) {
    const std::vector<SaveCase> cases{
        kWritten,
        kAppended,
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
    for (const SaveCase& tried : cases) {
        // Each case starts from "old" on the disk with no failure pending, so the count of
        // failures below belongs to this case alone.
        files().remove("save", documents);
        files().write("save", documents, "old");
        writer().finish();
        writer().takeFailures();

        // The refusal has to be set before the save, or the writer could flush the draft first and
        // no failure would come.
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
    // The last case left "new" in the file, and a new launch has to find the same.
    relaunch();
    EXPECT_EQ(files().read("save", documents), cases.back().found);
}

TEST_F(FailingDiskTest, AFileWhoseBytesCannotReachTheDiskKeepsItsOldContentAndIsToldOnce) {
    files().write("save", documents, "old");
    writer().finish();

    // Far more refusals than the three saves can use up, so the disk fails until allow() is
    // called.
    forgetful->refuse("save", 1000);
    for (const char* bytes : {"new", "newer", "newest"}) {
        files().write("save", documents, bytes);
        writer().finish();
    }
    // Three saves failed, but a file that keeps failing is told once, not once for each save or
    // finish.
    EXPECT_EQ(writer().takeFailures().size(), 1);
    // Files answers with the content it was last given, while the old bytes stay whole in place
    // because no unflushed draft was renamed over them.
    EXPECT_EQ(files().read("save", documents), "newest");
    EXPECT_EQ(onDisk(pathOf("save")), "old");

    // A suspend tells it again while it fails.
    writer().tellFailingAgain();
    EXPECT_EQ(writer().takeFailures().size(), 1);

    forgetful->allow();
    writer().finish();
    EXPECT_EQ(onDisk(pathOf("save")), "newest");
    // The file is no longer failing after the flush that got through, so there is nothing to tell
    // again.
    writer().tellFailingAgain();
    EXPECT_THAT(writer().takeFailures(), IsEmpty());
}

TEST_F(FailingDiskTest, NamesWhoseFolderFlushFailedAreMadeAgainFromFreshDrafts) {
    writer().finish();
    // Drops the notes of earlier flushes, so the search below sees only those that this save
    // caused.
    forgetful->take();
    // Here the file's own flush succeeds and the folder's fails, so the failure names the folder
    // instead of the file.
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
    // The notes are in the order of the flushes. The checks look for three in turn: the failed
    // folder flush, a flush of the file now in place, and then a folder flush that succeeded.
    const auto failed = std::ranges::find(notes, "folder documents failed");
    ASSERT_NE(failed, notes.end()) << testing::PrintToString(notes);
    struct stat status {};
    // A rename keeps the inode number, so the number of the file in place tells which draft it
    // was. Finding it flushed after the failure shows that a fresh draft was made, not the earlier
    // one kept.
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
    // path() returns while flushes are still held, so it cannot leave the work to the writer: a
    // caller may open the file at once and has to find "new" there, already flushed.
    const fs::path file = files().path("save.db", documents);
    EXPECT_EQ(onDisk(file), "new");
    EXPECT_TRUE(forgetful->holdsFlushedBytes(file));
    forgetful->letGo();
    writer().finish();
    EXPECT_EQ(onDisk(file), "new");
}

TEST_F(FailingDiskTest, AnOlderDraftThatCannotBeRemovedHoldsBackTheNewestContent) {
    // In each case the older draft "new" is stuck while "newer" is the latest content. Were
    // "newer" put in place, a kill would leave "new" as the only draft, and the next launch would
    // bring the older content back over it.
    struct Case {
        const char* what;
        std::function<void(const Files&)> act;
        std::optional<std::string> found;
    };
    // Each puts content in the file's place, over which a launch would take the older draft up.
    const std::vector<Case> cases{
        {"renamed by the writer", [](const Files&) { writer().finish(); }, "newer"},
        {"asked for by its path", [](const Files& files) { files.path("save", documents); },
         "newer"},
        {"removed", [](const Files& files) { files.remove("save", documents); }, std::nullopt},
        {"renamed over", [](const Files& files) { files.rename("other", "save", documents); },
         "other"},
    };
    for (const Case& tried : cases) {
        files().write("other", documents, "other");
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
        // A folder that is not empty cannot be removed as a single file can, not even by root, so
        // dropping the draft fails whoever runs the test.
        fs::create_directories(older / "inside");
        // This save gets a draft of its own, since the older one's name is now taken by a folder.
        files().write("save", documents, "newer");
        forgetful->letGo();
        writer().finish();
        const auto failures = writer().takeFailures();
        ASSERT_EQ(failures.size(), 1) << tried.what;
        EXPECT_THAT(failures.front().error.what(), HasSubstr("removing an older draft"));

        // An act may throw or not, as finish() leaves its failures to takeFailures(). Either way
        // the file must stay as it was, which is checked below.
        try {
            tried.act(files());
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("removing an older draft")) << tried.what;
        }
        // In place, the newest content would leave the older draft for a launch to take up.
        EXPECT_EQ(onDisk(pathOf("save")), "old") << tried.what;
        EXPECT_EQ(files().read("save", documents), "newer") << tried.what;

        // With the obstacle gone the same act has to succeed, and the failure told before must not
        // be told again.
        fs::remove_all(older);
        tried.act(files());
        writer().finish();
        EXPECT_EQ(onDisk(pathOf("save")), tried.found) << tried.what;
        EXPECT_THAT(writer().takeFailures(), IsEmpty()) << tried.what;
        files().remove("save", documents);
    }
}

/// The draft of the file that the writer flushes, which is held meanwhile.
fs::path draftUnderFlush(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // The order of a directory listing is unspecified, so the answer is certain only while the
        // file has a single draft. An empty path means that none was found, and callers check for
        // it before they remove anything.
        if (const auto found = drafts::parse(entry.path()); found && found->file == file) {
            return entry.path();
        }
    }
    return {};
}

TEST_F(FailingDiskTest, ARenameOntoAFileWaitsUntilItsNewerDraftsAreGone) {
    struct Case {
        const char* what;
        bool overtaken;  ///< Whether a newer save of the file came while its draft was flushed.
        std::string newest;
    };
    const Case cases[] = {{"a draft on its way", false, "new"},
                          {"an overtaken one", true, "newer"}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        files().write("other", documents, "other");
        files().write("save", documents, "old");
        writer().finish();
        forgetful->hold();
        files().write("save", documents, "new");
        forgetful->awaitHeldFlush();
        // The draft becomes something that cannot be removed, while the writer flushes it.
        const fs::path draft = draftUnderFlush(pathOf("save"));
        ASSERT_FALSE(draft.empty());
        fs::remove(draft);
        fs::create_directories(draft / "inside");
        // Made only after the draft was replaced, so the newer content is waiting while the older
        // draft is still stuck.
        if (tried.overtaken) files().write("save", documents, "newer");

        // Renamed over, the file's content would be older than the draft that a launch takes up.
        EXPECT_THAT(
            [&] { files().rename("other", "save", documents); },
            testing::ThrowsMessage<FileError>(HasSubstr("removing a draft of the new name")));
        // A refused rename changes nothing: the source keeps its content, the target still reads
        // as its newest save, and the disk holds "old".
        EXPECT_EQ(files().read("other", documents), "other");
        EXPECT_EQ(files().read("save", documents), tried.newest);
        EXPECT_EQ(onDisk(pathOf("save")), "old");

        fs::remove_all(draft);
        // The flush is still held here, so the rename goes through without waiting for the writer.
        files().rename("other", "save", documents);
        forgetful->letGo();
        writer().finish();
        EXPECT_THAT(writer().takeFailures(), IsEmpty());
        // Had any draft of "save" been left, this launch would take it up and "other" would be
        // lost.
        relaunch();
        EXPECT_EQ(files().read("save", documents), "other");
        EXPECT_FALSE(files().exists("other", documents));
    }
}

/// Takes the write permission off the folder of the next draft as soon as it is handed over, as
/// the player or another program could.
class FolderLockedAfterTheDraft : public Disk {
public:
    void handOver(const fs::path& file, std::string_view bytes, fileBytes::Writing how) override {
        Disk::handOver(file, bytes, how);
        // Reacts only to paths that parse as drafts, and exchange() disarms it in the same step,
        // so just the first draft after arming locks the folder. The draft is already written by
        // then, but without write permission on the folder it can be neither renamed nor removed.
        if (drafts::parse(file) && locking.exchange(false)) {
            fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
        }
    }

    std::atomic<bool> locking = false;
};

TEST_F(FailingDiskTest, AWriteInPlaceThatFailsLeavesNoDraftForALaunchToTakeUp) {
    const auto locked = std::make_shared<FolderLockedAfterTheDraft>();
    disk = locked;
    // The fixture had already set another disk, so the engine is started again on this one.
    relaunch();
    const fs::path folder = dataFolder.path() / "temporary";
    files().write("save", temporary, "old");
    {
        // Root would rename and remove all the same.
        const support::KeptToPermissions kept;
        locked->locking = true;
        // In this directory the write reports its failure to the caller directly, with no finish()
        // needed.
        EXPECT_THAT([] { files().write("save", temporary, "new"); },
                    testing::ThrowsMessage<FileError>(HasSubstr("Permission denied")));
        // Given back before the next write, which has to make a new draft in this folder.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }
    files().write("save", temporary, "newer");
    relaunch();
    // Had the failed write's draft "new" stayed, the launch could have put it over "newer".
    EXPECT_EQ(files().read("save", temporary), "newer");
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_FALSE(drafts::parse(entry.path())) << entry.path();
    }
}

TEST_F(FailingDiskTest, ASaveThatAFullDiskRefusesIsKeptAndTriedAgainUntilItIsOnTheDisk) {
    const std::vector<SaveCase> cases{
        kWritten,
        kAppended,
        {"written twice",
         [](const Files& files) {
             // The first write's error is caught here, while the second one's leaves the lambda
             // and meets the check on tried.save below. Both contents were refused, and only the
             // later one may reach the disk.
             EXPECT_THROW(files.write("save", documents, "new"), FileError);
             files.write("save", documents, "newer");
         },
         "newer"},
    };
    for (const SaveCase& tried : cases) {
        files().remove("save", documents);
        files().write("save", documents, "old");
        writer().finish();

        // The disk is filled only after "old" has been flushed, so the refusal meets the new save
        // alone.
        forgetful->fill();
        EXPECT_THAT([&] { tried.save(files()); },
                    testing::ThrowsMessage<FileError>(HasSubstr("No space left on device")))
            << tried.what;
        // Although the call threw, the content is kept in memory: an append to "old" already reads
        // as "old+more".
        EXPECT_EQ(files().read("save", documents), tried.found) << tried.what;
        forgetful->makeRoom();
        // By itself, a second later.
        EXPECT_TRUE(holdsWithin(5s, [&] {
            return onDisk(pathOf("save")) == tried.found &&
                   forgetful->holdsFlushedBytes(pathOf("save"));
        })) << tried.what;
        // The caller told of it.
        EXPECT_THAT(writer().takeFailures(), IsEmpty()) << tried.what;
    }
    relaunch();
    EXPECT_EQ(files().read("save", documents), cases.back().found);
}

TEST_F(FailingDiskTest, AFailedSaveIsTriedAgainWhileOthersKeepBeingSaved) {
    forgetful->refuse("a");
    files().write("a", documents, "new");
    // A save of "b" comes every 100 ms for at most 30 steps, about three seconds. The second try
    // of "a" has to come within that time, so new work arriving must not keep pushing it back.
    for (int step = 0; step < 30 && !forgetful->holdsFlushedBytes(pathOf("a")); ++step) {
        files().write("b", documents, std::to_string(step));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(forgetful->holdsFlushedBytes(pathOf("a")));
    EXPECT_EQ(onDisk(pathOf("a")), "new");
    // Only the one refused flush of "a" is told; the saves of "b" add none.
    EXPECT_EQ(writer().takeFailures().size(), 1);
}

TEST_F(FailingDiskTest, AFileSavedFasterThanTheDiskFlushesStaysAFlushBehind) {
    struct Case {
        const char* what;
        std::function<void(const Files&, const std::string&)> save;
    };
    const std::vector<Case> cases{
        {"written", [](const Files& files,
                       const std::string& bytes) { files.write("save", documents, bytes); }},
        {"written beside it and renamed over it",
         [](const Files& files, const std::string& bytes) {
             files.write("save.new", documents, bytes);
             files.rename("save.new", "save", documents);
         }},
    };
    // A flush of 50 ms against a save every 10 ms means that about five saves come during each
    // flush, so nearly every draft is overtaken before it is on the disk.
    forgetful->slowDown(50ms);
    constexpr int kSaves = 100;
    for (const Case& tried : cases) {
        for (int step = 0; step < kSaves; ++step) {
            tried.save(files(), std::to_string(step));
            std::this_thread::sleep_for(10ms);
        }
        // Each flush was overtaken by a newer save, and its older bytes went in place all the same.
        const auto inPlace = onDisk(pathOf("save"));
        ASSERT_TRUE(inPlace) << tried.what;
        // Being a flush or two behind means lagging by some 5 to 10 of the 100 saves, so 50 is a
        // loose bound. A writer that dropped overtaken drafts would have put hardly anything in
        // place by now.
        EXPECT_GE(std::stoi(*inPlace), kSaves / 2) << tried.what;
        writer().finish();
        EXPECT_EQ(onDisk(pathOf("save")), std::to_string(kSaves - 1)) << tried.what;
        EXPECT_TRUE(forgetful->holdsFlushedBytes(pathOf("save"))) << tried.what;
        // Otherwise the 99 left here would satisfy the next case's check without a single flush.
        files().remove("save", documents);
        writer().finish();
    }
}

TEST_F(FailingDiskTest, AnOvertakenDraftGoesInPlaceOnlyOnceFlushedAndLeavesNoDraftBehind) {
    struct Case {
        const char* what;
        std::function<void(const Files&)> act;
        std::optional<std::string> found;
        std::optional<std::string> moved = std::nullopt;
    };
    // Each comes while the writer flushes "one", which "two" has overtaken.
    const std::vector<Case> cases{
        {"saved anew", [](const Files&) {}, "two"},
        {"its flush failed", [&](const Files&) { forgetful->refuse("save"); }, "two"},
        {"renamed", [](const Files& files) { files.rename("save", "moved", documents); },
         std::nullopt, "two"},
        {"removed", [](const Files& files) { files.remove("save", documents); }, std::nullopt},
        {"asked for by its path", [](const Files& files) { files.path("save", documents); }, "two"},
    };
    for (const Case& tried : cases) {
        files().write("save", documents, "old");
        writer().finish();
        forgetful->hold();
        files().write("save", documents, "one");
        forgetful->awaitHeldFlush();
        files().write("save", documents, "two");
        // The act falls between the save of "two" and the end of the flush of "one", the moment at
        // which the writer has to notice that its draft is no longer the newest.
        tried.act(files());
        forgetful->letGo();
        writer().finish();
        // Dropped unchecked, as the refused flush may leave a failure and this test looks only at
        // what ends up in the folder.
        writer().takeFailures();
        EXPECT_EQ(onDisk(pathOf("save")), tried.found) << tried.what;
        EXPECT_EQ(onDisk(pathOf("moved")), tried.moved) << tried.what;
        for (const auto& entry : fs::directory_iterator(pathOf("save").parent_path())) {
            EXPECT_FALSE(drafts::parse(entry.path())) << tried.what << ": " << entry.path();
        }
        // Files might still answer from memory, so a new launch shows that the folder alone gives
        // the same content.
        relaunch();
        EXPECT_EQ(files().read("save", documents), tried.found) << tried.what;
        files().remove("moved", documents);
        files().remove("save", documents);
        writer().finish();
        // Takes back a refusal that a case may not have used up, so it cannot reach the next one.
        forgetful->allow();
    }
}

TEST_F(FailingDiskTest, ASaveRenamedWhileItsFolderIsFlushedHasItsNewNameFlushedToo) {
    // The data folder's own flush, queued as it was made, is not the one to hold.
    writer().finish();
    forgetful->take();
    // Only folder flushes are held, so the writer stops at the point where the file is already in
    // place as "a" and just its name is still to be flushed.
    forgetful->holdFolders();
    files().write("a", documents, "new");
    forgetful->awaitHeldFlush();
    files().rename("a", "b", documents);
    forgetful->letGo();
    writer().finish();
    const auto notes = forgetful->take();
    // One flush was under way for "a" and cannot be counted on for "b", so the folder is flushed a
    // second time.
    EXPECT_EQ(std::ranges::count(notes, "folder documents"), 2) << testing::PrintToString(notes);
}

TEST_F(FailingDiskTest, AFileMovedToAnotherFolderLeavesTheOldOneOnlyOnceItIsOnTheDisk) {
    files().write("b/other", documents, "other");
    files().write("a/save", documents, "one");
    writer().finish();
    // The first save flushed folder "a" too; its note would otherwise be found as the one that
    // tells of the old name leaving.
    forgetful->take();
    // Two refusals, so the order has to hold across repeated tries and not only when all goes
    // well.
    forgetful->refuse("save", 2);
    forgetful->hold();
    files().write("a/save", documents, "two");
    files().rename("a/save", "b/save", documents);
    forgetful->letGo();
    // Two tries may be refused and the third gets through.
    for (int tries = 0; tries < 3; ++tries) {
        writer().finish();
    }
    // A cut between the two would keep neither name.
    const auto notes = forgetful->take();
    const auto left = std::ranges::find(notes, "folder a");
    ASSERT_NE(left, notes.end()) << testing::PrintToString(notes);
    // The search stops at the flush of folder "a" and returns `left` if folder "b" was not flushed
    // before it.
    EXPECT_NE(std::find(notes.begin(), left, "folder b"), left) << testing::PrintToString(notes);
    EXPECT_EQ(onDisk(pathOf("b/save")), "two");
    EXPECT_FALSE(fs::exists(pathOf("a/save")));
}

TEST_F(FailingDiskTest, ASaveMovedWhileItsOldNameCannotGoStillReachesTheDisk) {
    files().write("save", documents, "old");
    writer().finish();
    forgetful->hold();
    files().write("save", documents, "new");
    // A full folder under the old name makes its removal fail, while the newest content is still
    // in a draft on its way.
    fs::remove(pathOf("save"));
    fs::create_directories(pathOf("save") / "inside");
    // The call throws because the old name stays, yet the content has already moved, as the
    // message says, and must still be flushed under the new name.
    EXPECT_THAT([&] { files().rename("save", "moved", documents); },
                testing::ThrowsMessage<FileError>(HasSubstr("its newest content moved to moved")));
    forgetful->letGo();
    writer().finish();
    EXPECT_EQ(onDisk(pathOf("moved")), "new");
    fs::remove_all(pathOf("save"));
}

TEST_F(FailingDiskTest, AFileAppendedToAndAskedForByItsPathIsStillFlushed) {
    forgetful->hold();
    files().write("other", documents, "x");
    // The writer is now busy with "other", so both calls on "log" come before it can turn to that
    // file. Having handed out the path must not take the file off the list of those still to
    // flush.
    forgetful->awaitHeldFlush();
    files().append("log", documents, "line\n");
    files().path("log", documents);
    forgetful->letGo();
    writer().finish();
    EXPECT_TRUE(forgetful->holdsFlushedBytes(pathOf("log")));
}

TEST_F(FailingDiskTest, DraftsAfterOneOfTheLargestSequencesAreStillTakenUpAfterAKill) {
    // The first is the largest number of 19 digits, so the next one has 20 and would sort before
    // it as text. The second is the largest that 64 bits hold, and adding one to it wraps to 0. A
    // later save must count as newer after either.
    for (const std::uint64_t sequence :
         {std::uint64_t{9'999'999'999'999'999'999U}, std::numeric_limits<std::uint64_t>::max()}) {
        files().write("save", documents, "old");
        writer().finish();
        // Written straight to the folder, as a kill would leave it, so that the next launch starts
        // from this sequence.
        std::ofstream(drafts::nameOf(pathOf("save"), sequence, "big"), std::ios::binary) << "big";
        relaunch();
        EXPECT_EQ(files().read("save", documents), "big") << sequence;
        writer().finish();

        // Killed before the writer renames the draft over the file.
        forgetful->hold();
        files().write("save", documents, "later");
        // The disk holds the flush, so an unbounded finish() would not return.
        writer().finish(50ms);
        relaunch();
        // Let go only after the relaunch, so "later" could come from nowhere but its draft.
        forgetful->letGo();
        EXPECT_EQ(files().read("save", documents), "later") << sequence;
        writer().finish();
        EXPECT_EQ(onDisk(pathOf("save")), "later") << sequence;
    }
}

TEST_F(FailingDiskTest, AWaitForASlowDiskEndsInTimeAndTellsWhatIsStillOnItsWay) {
    files().write("save", documents, "old");
    writer().finish();
    forgetful->hold();
    files().write("save", documents, "new");
    // Were the waits not bounded, these would wait for the flush that the disk holds.
    EXPECT_THAT(writer().finish(std::chrono::milliseconds(50)), testing::Contains(pathOf("save")));
    EXPECT_EQ(files().read("save", documents), "new");
    // The relaunch has to end too while the flush is held, and the new run then finds "new" in its
    // draft.
    relaunch();
    forgetful->letGo();
    EXPECT_EQ(files().read("save", documents), "new");
    // An empty answer means that nothing is still on its way.
    EXPECT_THAT(writer().finish(SaveWriter::kAtExit), IsEmpty());
    EXPECT_EQ(onDisk(pathOf("save")), "new");
}

}  // namespace
}  // namespace engine
