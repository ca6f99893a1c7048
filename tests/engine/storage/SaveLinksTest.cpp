/*
 * Exercises saves whose name, folder or data folder is a symbolic link, and checks that the bytes
 * end up where the link leads while the link itself stays. Each test lays out links and files
 * directly on the file system, drives `Files` through writes, renames, removals and relaunches,
 * and then looks at the result twice: through `Files`, and at the target itself. A read through
 * `Files` has to give the new bytes at once, but the target and the absence of drafts are checked
 * only after `writer().finish()`. Drafts left in a folder are the state that passes from one
 * launch to the next, so several tests plant them or look for them.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum Directory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The drafts in a folder, by name.
std::vector<std::string> draftsIn(const fs::path& folder) {
    std::vector<std::string> found;
    // Looks at this folder alone, not at those inside it, and in no set order, so a test that
    // expects several drafts must not rely on their order.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (drafts::parse(entry.path())) found.push_back(entry.path().filename());
    }
    return found;
}

bool isLink(const fs::path& file) {
    // `symlink_status` does not follow the link, so a link that leads nowhere still counts, and a
    // missing file gives false instead of throwing.
    return fs::is_symlink(fs::symlink_status(file));
}

/// A new folder in the system's memory, removed with what it holds.
struct MemoryFolder {
    MemoryFolder() {
        std::string name = "/dev/shm/trimtide-XXXXXX";
        // `mkdtemp` writes the name it chose over the X's, so it needs a string it may change. On
        // failure `path` stays empty, which the test using it takes as a reason to skip.
        if (mkdtemp(name.data()) != nullptr) path = name;
    }
    ~MemoryFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    fs::path path;
};

/// The saves go to "documents/save", a link that the player made to a file of the folder
/// "elsewhere", or through it to another place.
class SaveLinksTest : public support::EngineTest {
protected:
    void SetUp() override {
        // The base goes first: the tests put links into "documents" without making that folder.
        // The link itself is left to each test.
        EngineTest::SetUp();
        fs::create_directories(elsewhere);
    }

    static const Files& files() { return require<Files>(); }

    void put(const fs::path& file, std::string_view bytes) const {
        // Goes past `Files` and its writer. The stream is a temporary, closed at the end of the
        // statement, so the bytes can be read once this returns. It makes no folders, so the
        // parent must exist.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    const fs::path link = dataFolder.path() / "documents" / "save";
    const fs::path elsewhere = dataFolder.path() / "elsewhere";
};

// Compared as a whole, so one extra bit for the group or others fails the check.
constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(SaveLinksTest, ASaveThroughALinkIsKeptWhereItLeadsAndTheLinkStays) {
    struct Case {
        const char* what;
        // Run only when the case's turn comes, because all the cases make the same link.
        std::function<void()> make;
        fs::path target;
    };
    const Case cases[] = {
        {"a link to a private save",
         [&] {
             put(elsewhere / "one", "old");
             fs::permissions(elsewhere / "one", kPrivate);
             fs::create_symlink(elsewhere / "one", link);
         },
         elsewhere / "one"},
        {"a link that leads on from its own folder",
         [&] {
             put(elsewhere / "two", "old");
             // A relative link counts from the folder that holds it: "documents/../elsewhere/two"
             // is "elsewhere/two".
             fs::create_symlink("../elsewhere/two", link);
         },
         elsewhere / "two"},
        {"a chain of links",
         [&] {
             put(elsewhere / "three", "old");
             // "three" counts from "elsewhere", where "first" lies. Resolved from the folder of
             // the outer link, it would wrongly give "documents/three".
             fs::create_symlink("three", elsewhere / "first");
             fs::create_symlink(elsewhere / "first", link);
         },
         elsewhere / "three"},
        {"a link to a save not made yet", [&] { fs::create_symlink(elsewhere / "four", link); },
         elsewhere / "four"},
    };
    for (const Case& linked : cases) {
        SCOPED_TRACE(linked.what);
        linked.make();
        files().write("save", documents, "new");
        // Read before the writer has finished, so the new bytes must be seen whether or not they
        // have reached the target.
        EXPECT_EQ(files().read("save", documents), "new");
        files().writer().finish();
        EXPECT_EQ(fileBytes::read(linked.target), "new");

        // The table files' way: a new file renamed over the save.
        files().write("save-new", documents, "newer");
        // No `finish` since the write, so the rename may meet a save that the writer is still
        // working on.
        files().rename("save-new", "save", documents);
        files().writer().finish();
        EXPECT_EQ(fileBytes::read(linked.target), "newer");
        EXPECT_TRUE(isLink(link));
        // Compares the files themselves, not the spelling of their paths, so `path` may name the
        // target either way.
        EXPECT_TRUE(fs::equivalent(files().path("save", documents), linked.target));
        // Only the first case set permissions. They must outlast the replacing of the file by a
        // new one.
        if (linked.target.filename() == "one") {
            EXPECT_EQ(fs::status(linked.target).permissions(), kPrivate);
        }
        EXPECT_THAT(draftsIn(elsewhere), IsEmpty());
        EXPECT_FALSE(files().exists("save-new", documents));

        // The same once the new file is on the disk before the rename.
        files().write("save-new", documents, "newest");
        files().writer().finish();
        files().rename("save-new", "save", documents);
        files().writer().finish();
        EXPECT_EQ(fileBytes::read(linked.target), "newest");
        EXPECT_TRUE(isLink(link));
        if (linked.target.filename() == "one") {
            EXPECT_EQ(fs::status(linked.target).permissions(), kPrivate);
        }

        relaunch();
        EXPECT_EQ(files().read("save", documents), "newest");
        // Removed, it is the link that goes, and what it led to stays.
        EXPECT_TRUE(files().remove("save", documents));
        // A plain `exists` on the path would follow the link and find the target, which is still
        // there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
        EXPECT_EQ(fileBytes::read(linked.target), "newest");
        // Leaves nothing of this case, such as the link "first", for the next one.
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
    }
}

TEST_F(SaveLinksTest, ALinkToNoPlaceForASaveIsRefusedAndStays) {
    struct Case {
        const char* what;
        std::function<void()> make;
        // A part of the message that both the write and the rename must give.
        const char* said;
    };
    const Case cases[] = {
        {"a folder",
         [&] {
             fs::create_directories(elsewhere / "folder" / "inside");
             fs::create_symlink(elsewhere / "folder", link);
         },
         "saving where its link leads: Is a directory"},
        {"what is not a regular file", [&] { fs::create_symlink("/dev/null", link); },
         "/dev/null is not a regular file"},
        {"a chain that does not end",
         [&] {
             // Links can be made before what they name exists, so "back" leads to "save" and then
             // "save" to "back", a loop.
             fs::create_symlink(link, elsewhere / "back");
             fs::create_symlink(elsewhere / "back", link);
         },
         "Too many levels of symbolic links"},
        {"a folder that is not there", [&] { fs::create_symlink(elsewhere / "gone" / "x", link); },
         "No such file or directory"},
    };
    for (const Case& linked : cases) {
        SCOPED_TRACE(linked.what);
        linked.make();
        const auto refused = ThrowsMessage<FileError>(HasSubstr(linked.said));
        // The refusal comes out of the call itself, not later from the writer, whose list of
        // failures is expected to be empty below.
        EXPECT_THAT([&] { files().write("save", documents, "new"); }, refused);
        files().write("save-new", documents, "new");
        EXPECT_THAT([&] { files().rename("save-new", "save", documents); }, refused);
        files().writer().finish();
        EXPECT_TRUE(isLink(link));
        // The refused rename must leave its source in place and readable.
        EXPECT_EQ(files().read("save-new", documents), "new");
        EXPECT_THAT(draftsIn(link.parent_path()), IsEmpty());
        EXPECT_THAT(files().writer().takeFailures(), IsEmpty());
        // Removing works on the link, so it succeeds even where the link leads to no usable place.
        EXPECT_TRUE(files().remove("save", documents));
        EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
        files().remove("save-new", documents);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // "elsewhere" is not emptied between these cases, so the first case's folder can still be
    // checked here.
    EXPECT_TRUE(fs::exists(elsewhere / "folder" / "inside"));
}

TEST_F(SaveLinksTest, SavesInAFolderThatIsALinkAreKeptThere) {
    const fs::path real = elsewhere / "documents";
    relaunch([&] {
        // The real folder has to move away first, since a link cannot be made under a name that is
        // taken.
        fs::rename(link.parent_path(), real);
        fs::create_symlink(real, link.parent_path());
        put(drafts::nameOf(real / "left", 5, "left"), "left");
    });
    // No file "left" was ever made, only a draft of it, so these bytes can come only from the
    // relaunch taking the draft up.
    EXPECT_EQ(files().read("left", documents), "left");
    files().write("saved", documents, "saved");
    relaunch();
    EXPECT_EQ(files().read("saved", documents), "saved");
    EXPECT_EQ(fileBytes::read(real / "left"), "left");
    EXPECT_EQ(fileBytes::read(real / "saved"), "saved");
    EXPECT_TRUE(isLink(link.parent_path()));
    EXPECT_THAT(draftsIn(real), IsEmpty());

    // The data folder itself.
    const fs::path data = elsewhere / "data";
    fs::create_directories(elsewhere / "real");
    fs::create_symlink(elsewhere / "real", data);
    // This `Files` lasts for one statement and nobody calls `finish` on its writer, yet the next
    // one must read what it saved. It also has to come before the draft is planted, which needs
    // the "documents" folder to exist.
    Files(elsewhere / "resources", data).write("saved", documents, "saved");
    put(drafts::nameOf(elsewhere / "real" / "documents" / "left", 5, "left"), "left");
    const Files again(elsewhere / "resources", data);
    EXPECT_EQ(again.read("saved", documents), "saved");
    EXPECT_EQ(again.read("left", documents), "left");
    again.writer().finish();
    EXPECT_THAT(draftsIn(elsewhere / "real" / "documents"), IsEmpty());
}

TEST_F(SaveLinksTest, ADatabasesLogIsTheOneBesideWhereItsLinkLeads) {
    const fs::path database = link.parent_path() / "db";
    put(elsewhere / "db", "database");
    put(elsewhere / "db-wal", "log");
    fs::create_symlink(elsewhere / "db", database);
    // Nothing named "db-wal" lies in "documents". The name is resolved through the link "db" to
    // "elsewhere/db", and the log is looked for beside that.
    EXPECT_TRUE(files().exists("db-wal", documents));
    EXPECT_EQ(files().read("db-wal", documents), "log");
    // Kept aside, the link goes, and its log is still beside what it leads to.
    files().rename("db", "db.damaged", documents);
    EXPECT_TRUE(isLink(link.parent_path() / "db.damaged"));
    EXPECT_FALSE(files().exists("db-wal", documents));
    EXPECT_EQ(files().read("db.damaged-wal", documents), "log");
    EXPECT_TRUE(files().remove("db.damaged-wal", documents));
    EXPECT_FALSE(fs::exists(elsewhere / "db-wal"));
    EXPECT_EQ(fileBytes::read(elsewhere / "db"), "database");
}

/// Ends the program, as a kill would, the moment the writer would flush a draft once the game
/// renamed its save into place: one that it takes up before the rename waits for it.
struct KilledBeforeTheFlush : Disk {
    void flush(int /*descriptor*/, const fs::path& /*file*/) override {
        // Without this wait, a flush that came before the rename would end the program too early,
        // with the draft still under the name "save-new".
        while (!renamed) {
            std::this_thread::sleep_for(1ms);
        }
        // Ends the process without running destructors or exit handlers, so nothing gets the
        // chance to finish the save. The test expects the code 0.
        _exit(0);
    }

    // Set by the thread that plays the game and read by the one that flushes.
    std::atomic<bool> renamed{false};
};

TEST_F(SaveLinksTest, AKillBeforeTheFlushLeavesADraftBesideWhereTheLinkLeadsForTheNextLaunch) {
    put(elsewhere / "one", "old");
    fs::create_symlink(elsewhere / "one", link);
    // A game of its own, which the kill ends. It runs in a fresh copy of the tests: a fork of
    // these could hang on a lock that one of their threads held. That copy makes a data folder
    // of its own, so this one's is handed down to it.
    setenv("KILLED_GAME_FOLDER", dataFolder.path().c_str(), /*overwrite=*/0);
    const fs::path played = std::getenv("KILLED_GAME_FOLDER");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If no flush comes within the ten seconds of sleep, the statement ends without exiting and
    // the expectation fails.
    EXPECT_EXIT(
        {
            const auto disk = std::make_shared<KilledBeforeTheFlush>();
            const Files killed(played / "resources", played, disk);
            killed.write("save-new", documents, "new");
            killed.rename("save-new", "save", documents);
            disk->renamed = true;
            std::this_thread::sleep_for(10s);
        },
        testing::ExitedWithCode(0), "");
    // Left set, it would win over the new folder if the test ran again in this process.
    unsetenv("KILLED_GAME_FOLDER");
    // The draft carries the target's name, "one", not "save", and lies in the target's folder: the
    // rename had already moved it there.
    EXPECT_THAT(draftsIn(elsewhere), ElementsAre(HasSubstr("one.")));
    EXPECT_THAT(draftsIn(link.parent_path()), IsEmpty());
    EXPECT_EQ(fileBytes::read(elsewhere / "one"), "old");

    relaunch();
    EXPECT_EQ(files().read("save", documents), "new");
    files().writer().finish();
    EXPECT_EQ(fileBytes::read(elsewhere / "one"), "new");
    EXPECT_TRUE(isLink(link));
    EXPECT_THAT(draftsIn(elsewhere), IsEmpty());
    EXPECT_FALSE(files().exists("save-new", documents));
}

TEST_F(SaveLinksTest, ALaunchTakesUpOnlyTheDraftsOfWhereALinkLeads) {
    const fs::path target = elsewhere / "one";
    const std::vector<fs::path> others{
        drafts::nameOf(elsewhere / "other", 7, "other"),
        drafts::nameOf(elsewhere / "x.1-3-00000000.part", 7, "draft of a draft"),
        // Beside a folder that a link of a save's name leads to.
        drafts::nameOf(elsewhere / "folder", 7, "planted"),
    };
    relaunch([&] {
        fs::create_directories(elsewhere / "folder" / "inside");
        fs::create_symlink(elsewhere / "folder", link.parent_path() / "folder");
        put(target, "old");
        fs::create_symlink(target, link);
        // Of the drafts 8 and 9 the higher number must win, so "newer" is read below. The link
        // numbered 10 would beat both if it were taken for a draft.
        put(drafts::nameOf(target, 8, "older"), "older");
        put(drafts::nameOf(target, 9, "newer"), "newer");
        // A link named like a draft of it is no draft.
        put(elsewhere / "linked", "linked");
        fs::create_symlink(elsewhere / "linked", drafts::nameOf(target, 10, "linked"));
        for (const fs::path& other : others) {
            put(other, "planted");
        }
    });
    EXPECT_EQ(files().read("save", documents), "newer");
    files().writer().finish();
    EXPECT_EQ(fileBytes::read(target), "newer");
    EXPECT_THAT(files().writer().takeFailures(), IsEmpty());
    for (const fs::path& other : others) {
        // Drafts of other files must be neither taken up nor cleared away.
        EXPECT_EQ(fileBytes::read(other), "planted") << other;
    }
    EXPECT_TRUE(isLink(drafts::nameOf(target, 10, "linked")));
}

TEST_F(SaveLinksTest, ASaveThroughALinkToAnotherFileSystemIsKeptThere) {
    const MemoryFolder other;
    struct stat here {};
    struct stat there {};
    // A rename cannot cross file systems, so the test means something only when the two device
    // numbers differ.
    if (other.path.empty() || stat(other.path.c_str(), &there) != 0 ||
        stat(dataFolder.path().c_str(), &here) != 0 || here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no other file system at /dev/shm";
    }
    fs::create_symlink(other.path / "save", link);
    // A draft moved there, and a file already on the disk renamed there.
    files().write("save-new", documents, "new");
    files().rename("save-new", "save", documents);
    EXPECT_EQ(files().read("save", documents), "new");
    files().write("photo", documents, "newer");
    // With "photo" already on the disk, the rename below has a finished file to bring across, not
    // a draft as above.
    files().writer().finish();
    files().rename("photo", "save", documents);
    EXPECT_EQ(files().read("save", documents), "newer");
    files().writer().finish();
    EXPECT_EQ(fileBytes::read(other.path / "save"), "newer");
    EXPECT_TRUE(isLink(link));
    // The source must be gone, as after a rename within one file system.
    EXPECT_FALSE(files().exists("photo", documents));
    EXPECT_THAT(draftsIn(other.path), IsEmpty());
    EXPECT_THAT(draftsIn(link.parent_path()), IsEmpty());
    EXPECT_THAT(files().writer().takeFailures(), IsEmpty());
    // `other` is destroyed at the end of this body, before the fixture, so the link goes first and
    // never leads to a removed folder.
    fs::remove(link);
}

}  // namespace
}  // namespace engine
