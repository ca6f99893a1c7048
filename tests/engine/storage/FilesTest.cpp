/*
 * Checks what callers of Files may rely on: names stay within their directory, failures name the
 * file and reason, and a launch recovers content from drafts. Most tests save through Files, then
 * either call finish() to settle the disk or relaunch() to see what a new run finds. Drafts that a
 * kill would leave are made by hand with drafts::nameOf(). The last test drives PendingSaves
 * directly, to see a failure returned instead of thrown.
 */
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/PendingSaves.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/EngineTest.hpp"
#include "support/NamedPipe.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using enum Directory;
using FilesTest = support::EngineTest;

/// The names in a folder, and in those it holds.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only regular files count, so an empty folder adds no name. Paths are relative to the
        // folder, such as "taken/inner", and sorted below because the iteration order is
        // unspecified.
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

TEST_F(FilesTest, WritesAppendsRenamesAndRemoves) {
    // The explicit length keeps the zero byte and what follows; from a plain literal the string
    // would end at "a".
    const std::string bytes("a\0b", 3);
    // Longer than what replaces it, so a write that failed to cut the old content off would leave
    // a tail behind.
    require<Files>().write("saves/one", documents, "older and longer");
    require<Files>().write("saves/one", documents, bytes);
    require<Files>().append("saves/one", documents, "c");
    require<Files>().rename("saves/one", "two", documents);
    relaunch();

    // Fetched again, as the relaunch made the engine anew.
    const auto& files = require<Files>();
    EXPECT_EQ(files.read("two", documents), bytes + "c");
    EXPECT_EQ(files.read("two", caches), std::nullopt);
    // The rename leaves the folder "saves" standing, but neither the old name nor a draft of it
    // inside.
    EXPECT_TRUE(std::filesystem::is_empty(files.path("saves", documents)));
    EXPECT_TRUE(files.remove("two", documents));
    // Removing what is already gone answers false and does not throw.
    EXPECT_FALSE(files.remove("two", documents));
}

TEST_F(FilesTest, ANameCannotLeaveItsDirectoryAndResourcesStayAsTheyAre) {
    // "a/../../x" starts inside, but "a/.." cancels out and the second ".." steps outside, so
    // looking at the first part alone is not enough. A name with a zero byte would be cut to "a"
    // by the system's calls. exists() answers false for such names, where the others throw.
    const auto& files = require<Files>();
    for (const std::string& name : std::vector<std::string>{
             "", ".", "./", "../x", "a/../../x", "/etc/passwd", std::string("a\0b", 3)}) {
        EXPECT_FALSE(files.exists(name, documents)) << name;
        EXPECT_THROW(files.read(name, documents), FileError) << name;
        EXPECT_THROW(files.write(name, documents, "x"), FileError) << name;
        EXPECT_THROW(files.remove(name, documents), FileError) << name;
    }
    EXPECT_THROW(files.write("settings.json", resource, ""), FileError);
    EXPECT_THROW(files.remove("settings.json", resource), FileError);
}

TEST_F(FilesTest, AFailedWriteNamesTheFileAndLeavesNoDraft) {
    const auto& files = require<Files>();
    files.write("taken/inner", documents, "x");
    // "taken" is already a folder, so the write is refused at the call and not left for the writer
    // to find.
    EXPECT_THAT([&] { files.write("taken", documents, "y"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("taken")));
    files.writer().finish();
    EXPECT_THAT(namesIn(files.path("taken", documents).parent_path()),
                testing::ElementsAre("taken/inner"));
    // A folder is an error to read, unlike a missing file, which gives nullopt.
    EXPECT_THROW(files.read("taken", documents), FileError);
}

TEST_F(FilesTest, ARenameFromAMissingFileNamesItAndKeepsTheNewestContentOfTheOther) {
    const auto& files = require<Files>();
    // May still be on its way to the disk when the rename fails, so the rename must not have given
    // up the target's pending content before finding that its source is missing.
    files.write("target", documents, "newest");
    EXPECT_THAT([&] { files.rename("missing", "target", documents); },
                testing::ThrowsMessage<FileError>(
                    testing::AllOf(testing::HasSubstr("missing: renaming it to target"),
                                   testing::HasSubstr("No such file or directory"))));
    EXPECT_EQ(files.read("target", documents), "newest");
    relaunch();
    EXPECT_EQ(require<Files>().read("target", documents), "newest");
}

TEST_F(FilesTest, ARenameOverAFolderIsRefusedAtOnceAndLeavesBoth) {
    const auto& files = require<Files>();
    files.write("taken/inner", documents, "x");
    files.write("source", documents, "newest");
    // Refused before any finish(), so the caller learns of it in time, and the source keeps its
    // newest content.
    EXPECT_THAT([&] { files.rename("source", "taken", documents); },
                testing::ThrowsMessage<FileError>(
                    testing::AllOf(testing::HasSubstr("taken: renaming source over it"),
                                   testing::HasSubstr("Is a directory"))));
    EXPECT_EQ(files.read("source", documents), "newest");
    files.writer().finish();
    EXPECT_EQ(files.read("taken/inner", documents), "x");
}

TEST_F(FilesTest, ACappedReadRefusesMoreThanItsLimitAndAnEndlessFile) {
    const auto& files = require<Files>();
    files.write("five", documents, "12345");
    // Read twice, before and after finish(), so the limit is tried on a save that may still be
    // pending and on the file in place. A limit of 5 admits exactly five bytes, and 4 refuses
    // them.
    EXPECT_EQ(files.read("five", documents, 5), "12345");
    files.writer().finish();
    EXPECT_EQ(files.read("five", documents, 5), "12345");
    EXPECT_EQ(files.read("none", documents, 5), std::nullopt);
    EXPECT_THAT([&] { files.read("five", documents, 4); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("File too large")));
    // /dev/zero has no end, so a read without a bound would not return.
    fs::create_symlink("/dev/zero", files.path("zeros", documents));
    EXPECT_THROW(files.read("zeros", documents, 1 << 20), FileError);
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndAPipeThatNothingReadsIsNotWaitedFor) {
    const auto& files = require<Files>();
    const auto refused = [](std::string_view kind) {
        return testing::ThrowsMessage<FileError>(
            testing::HasSubstr(fmt::format("it is {}, not a regular file", kind)));
    };
    {
        // Opening a pipe to read normally blocks until something opens it to write. waitedOn()
        // tells whether a call got stuck that way.
        const support::NamedPipe pipe(files.path("pipe", documents));
        EXPECT_THAT([&] { files.read("pipe", documents); }, refused("a named pipe"));
        EXPECT_THAT([&] { files.read("pipe", documents, 10); }, refused("a named pipe"));
        EXPECT_FALSE(files.opens("pipe", documents));
        EXPECT_FALSE(pipe.waitedOn());
    }
    {
        // The block above has ended, so its pipe object is gone before this one takes the same
        // path.
        const support::NamedPipe pipe(files.path("pipe", documents),
                                      support::NamedPipe::Side::writing);
        // Opening a pipe to write without blocking fails with this reason when nothing reads it; a
        // blocking open would hang here instead.
        EXPECT_THAT([&] { files.append("pipe", documents, "lost"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(
                        "pipe: opening it to write: No such device or address")));
        EXPECT_FALSE(pipe.waitedOn());
    }
    fs::create_symlink("/dev/null", files.path("device", documents));
    EXPECT_THAT([&] { files.read("device", documents); }, refused("a device"));
    EXPECT_FALSE(files.opens("device", documents));
    EXPECT_TRUE(files.opens("settings.json", resource));
    EXPECT_TRUE(files.opens("assets", resource));
}

TEST_F(FilesTest, ACopyKeptAsideIsReadableByThoseWhoMayReadItsModel) {
    const auto& files = require<Files>();
    const auto path = [&](const char* name) { return files.path(name, documents); };
    files.write("open", documents, "a");
    files.write("private", documents, "b");
    files.writer().finish();
    // Read and write for the owner only, so a copy that came out with default permissions would
    // differ.
    fs::permissions(path("private"), fs::perms::owner_read | fs::perms::owner_write);
    // The copy has to follow the link to "private", as a link's own permissions say nothing about
    // who may read its target.
    fs::create_symlink(path("private"), path("link"));

    // What "open" gets depends on the process's settings, so it is read from the file itself. A
    // missing model gives the narrowest choice, the owner alone.
    const std::pair<const char*, fs::perms> cases[] = {
        {"open", fs::status(path("open")).permissions()},
        {"link", fs::perms::owner_read | fs::perms::owner_write},
        {"missing", fs::perms::owner_read | fs::perms::owner_write}};
    for (const auto& [model, permissions] : cases) {
        const std::string copy = fmt::format("{}.copy", model);
        files.writeLike(copy, model, documents, "bytes");
        EXPECT_EQ(files.read(copy, documents), "bytes") << model;
        EXPECT_EQ(fs::status(path(copy.c_str())).permissions(), permissions) << model;
    }
    relaunch();
    EXPECT_EQ(require<Files>().read("link.copy", documents), "bytes");
}

/// A draft that a kill or a power cut left: its sequence, the bytes its name tells of, and the
/// bytes it holds.
struct LeftDraft {
    std::uint64_t sequence;
    std::string named;
    std::string held;
};

TEST_F(FilesTest, ALaunchPromotesTheNewestWholeDraftAndRemovesTheOthers) {
    struct Case {
        const char* what;
        std::vector<LeftDraft> drafts;
        std::optional<std::string> found;
    };
    // A draft counts as whole when the bytes it holds match those its name tells of. "nex" has the
    // right length but not the right sum, and "ne" is too short. Among whole ones the higher
    // sequence wins: 9 over 4, but 4 when the draft with 9 is empty.
    const std::vector<Case> cases{
        {"a whole one", {{9, "new", "new"}}, "new"},
        {"a wrong sum", {{9, "new", "nex"}}, "old"},
        {"one cut short", {{9, "new", "ne"}}, "old"},
        {"two whole ones", {{9, "new", "new"}, {4, "older", "older"}}, "new"},
        {"the newer cut short", {{4, "older", "older"}, {9, "new", ""}}, "older"},
    };
    for (const auto directory : {documents, caches}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const std::string name = fmt::format("saves/{}", index);
            require<Files>().write(name, directory, "old");
        }
    }
    // Settles "old" in every file before drafts are planted, so the drafts seen below are just
    // those made by hand.
    relaunch();
    for (const auto directory : {documents, caches}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const fs::path file = require<Files>().path(fmt::format("saves/{}", index), directory);
            for (const LeftDraft& left : cases[index].drafts) {
                std::ofstream(drafts::nameOf(file, left.sequence, left.named), std::ios::binary)
                    << left.held;
            }
        }
    }

    relaunch();
    const auto& files = require<Files>();
    for (const auto directory : {documents, caches}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            EXPECT_EQ(files.read(fmt::format("saves/{}", index), directory), cases[index].found)
                << cases[index].what;
        }
    }
    files.writer().finish();
    // The drafts taken up and those refused are both gone, leaving one file for each of the five
    // cases.
    EXPECT_THAT(namesIn(files.path("saves", documents)),
                testing::ElementsAre("0", "1", "2", "3", "4"));
}

TEST_F(FilesTest, ALaunchTakesUpOnlyRegularDraftsOfNamesThatCouldBeSaved) {
    const fs::path folder = dataFolder.path() / "documents" / "odd";
    const fs::path outside = dataFolder.path() / "outside";
    // Taken up, the first two would be renamed onto the folder itself or its parent, and the third
    // onto a name that reads as a draft in turn.
    const std::vector<std::string> planted{
        drafts::nameOf(folder / ".", 5, "dot").filename(),
        drafts::nameOf(folder / "..", 5, "dots").filename(),
        drafts::nameOf(folder / "x.1-3-00000000.part", 5, "draft of a draft").filename(),
    };
    // Planted within the relaunch, so the launch that follows is the first to meet them.
    relaunch([&] {
        fs::create_directories(folder);
        for (const std::string& name : planted) {
            std::ofstream(folder / name, std::ios::binary) << "planted";
        }
        std::ofstream(outside, std::ios::binary) << "elsewhere";
        // The name and the bytes behind the link match, so only its being a link can keep it from
        // being taken up.
        fs::create_symlink(outside, drafts::nameOf(folder / "linked", 5, "elsewhere"));
        // The largest sequence has 20 digits, the widest one that a name can carry, and it still
        // has to be recognised.
        const fs::path wide =
            drafts::nameOf(folder / "wide", std::numeric_limits<std::uint64_t>::max(), "wide");
        std::ofstream(wide, std::ios::binary) << "wide";
    });
    const auto& files = require<Files>();
    EXPECT_EQ(files.read("odd/wide", documents), "wide");
    EXPECT_FALSE(files.exists("odd/linked", documents));
    files.writer().finish();
    EXPECT_THAT(files.writer().takeFailures(), testing::IsEmpty());
    // What is not a draft of ours is left as it is.
    std::vector<std::string> left = planted;
    // Without a folder, nameOf() gives the bare name, as the listing below does. "wide" is there
    // under its own name because its draft was taken up.
    left.push_back(drafts::nameOf("linked", 5, "elsewhere"));
    left.push_back("wide");
    std::ranges::sort(left);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        found.push_back(entry.path().filename());
    }
    std::ranges::sort(found);
    EXPECT_EQ(found, left);
    EXPECT_EQ(fileBytes::read(outside), "elsewhere");
    // The game never saves a name that a launch would take for a draft.
    EXPECT_THROW(files.write("x.1-3-00000000.part", documents, "x"), FileError);
}

TEST_F(FilesTest, AFailedRenameOfAFileInPlaceTellsItsOwnReason) {
    // A disk and pending saves of its own, with no writer between, so the outcome is seen
    // directly.
    Disk disk;
    PendingSaves saves(disk);
    const fs::path target = dataFolder.path() / "temporary" / "sub" / "taken";
    // The folder within makes the target one that no file can be renamed over, so the draft gets
    // written and then fails at its last step.
    fs::create_directories(target / "inside");
    const auto change = saves.writeInPlace(target, "x");
    // The failure comes back in the result and is not thrown. It has to give the rename's reason,
    // not that of the clean-up after it.
    ASSERT_TRUE(change.failure);
    EXPECT_THAT(change.failure->what(), testing::HasSubstr("renaming the draft over it: Is a"));
    // No draft is left behind.
    EXPECT_THAT(namesIn(target.parent_path()), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
