/*
 * Pins down what the library's small helpers promise: text splitting, time stamps, relative paths,
 * key numbering, table dumps and file access. The file tests go through two layers, the `QVIO` and
 * `copyFile` helpers on top and the `Files` storage with its writer below, and compare what the
 * caller is told with what the fault log receives. The writer works behind the caller's back, so
 * tests that alter files directly first call `finish()`, which keeps a pending draft from landing
 * on top of the alteration. `takeFaults()` hands over the reports gathered so far, and its lists
 * are compared in full where a repeated report would be an error.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/Database.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/util/EnumKeys.hpp"
#include "qvlibrary/core/util/FileHelpers.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"
#include "qvlibrary/core/util/QVFunctional.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/core/util/QVString.hpp"
#include "qvlibrary/core/util/RelativePath.hpp"
#include "qvlibrary/core/util/TimeStamp.hpp"
#include "support/LibraryTest.hpp"
#include "support/ReadOnlyFolder.hpp"

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr auto kDocuments = Directory::documents;

class UtilitiesTest : public support::LibraryTest {};

TEST_F(UtilitiesTest, TextsAreSplitAndShortened) {
    // The text has five fields, of which the empty first and last are dropped while the empty one
    // in the middle is kept.
    EXPECT_THAT(QVString::split(",a,,c,", ","), ElementsAre("a", "", "c"));
    // The length is shared between the two ends, and an odd one gives its extra character to the
    // start: 5 takes "abc" and "gh", 1 takes just "a". A length equal to the text's own returns it
    // whole.
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "a"}, {4, "abgh"}, {5, "abcgh"}, {8, "abcdefgh"}};
    for (const auto& [length, shortened] : cases) {
        EXPECT_EQ(QVString::extremes("abcdefgh", length), shortened);
    }
    // The bound function takes the remaining argument later, so this is `extremes("abc", 2)`: one
    // character from either end.
    EXPECT_EQ(bindFirst(QVString::extremes, "abc")(2), "ac");

    // An empty prefix fits an empty text, and in the refusals below a prefix longer than the text
    // has to be turned down without reading past its end.
    EXPECT_TRUE(QVString::startsWith("abc", "ab") && QVString::startsWith("", ""));
    EXPECT_FALSE(QVString::startsWith("ab", "abc") || QVString::startsWith("abc", "b"));
    EXPECT_TRUE(QVString::endsWith("abc", "bc") && QVString::endsWith("", ""));
    EXPECT_FALSE(QVString::endsWith("", "c") || QVString::endsWith("abc", "ab"));
}

TEST_F(UtilitiesTest, TimeStampsNeedTheDigitsOfTheirOffset) {
    // 2015-06-01 10:00:00 in UTC, the clock time that the full stamps below show before their
    // offset is applied.
    constexpr std::int64_t kTenUtc = 1433152800;
    // An offset is subtracted to reach UTC: +02:00 makes 10:00 into 08:00, 7200 seconds earlier,
    // and -0230 makes it 12:30, 9000 later. The fraction .75 is cut off and the words around a
    // stamp are skipped. After a Z the digits shift nothing, yet they must be there, since a bare
    // Z gives no stamp at all.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2015-06-01T10:00:00+02:00", kTenUtc - 7200},
        {"at 2015-06-01T10:00:00.75-0230 sharp", kTenUtc + 9000},
        {"2015-06-01T10:00:00Z05:00", kTenUtc},
        {"2015-06-01T10:00:00Z", std::nullopt},
        {"2015-06-01", std::nullopt},
    };
    for (const auto& [text, stamp] : cases) {
        EXPECT_EQ(makeTimeStamp(text), stamp) << text;
    }
}

TEST_F(UtilitiesTest, PathsAreResolvedBesideTheirOrigin) {
    // The origin's last part is its own name and is dropped first, so "a.b.c" resolves beside
    // "a.b". Each "../" then takes away one more part: "a.b" becomes "a", and "../x" gives "a.x".
    EXPECT_EQ(relativePath("x.y", "a.b.c"), "a.b.x.y");
    EXPECT_EQ(relativePath("../x", "a.b.c"), "a.x");
    // From "a.b" the first step up already reaches the root, and the second has nothing left to
    // remove, which is accepted without an error.
    EXPECT_EQ(relativePath("../../x", "a.b"), "x");
    EXPECT_EQ(relativePath("x", "main"), "x");
}

TEST_F(UtilitiesTest, KeysAreNumbersPerGroupOrNamesInADebugBuild) {
    EnumKeys keys;
    EXPECT_EQ(keys.newKey("a"), EnumKeys::Key(1));
    // A new group starts its own count at 1 and leaves the default group alone, which is why "c"
    // gets 2 and not 3.
    EXPECT_EQ(keys.newKey("b", keys.newKeyGroup()), EnumKeys::Key(1));
    EXPECT_EQ(keys.newKey("c"), EnumKeys::Key(2));
    // The flag is looked up when a key is made and not when `EnumKeys` is built, so the same
    // object changes from numbers to names here.
    require<ConfigQV>().debug = true;
    EXPECT_EQ(keys.newKey("d"), EnumKeys::Key("d"));
}

TEST_F(UtilitiesTest, ADumpIsIndentedLimitedAndWrittenInChunks) {
    // The outer record and the list use up the two levels allowed, so the record inside the list
    // shows its braces with a notice in place of its content. A skipped key is still listed,
    // without its value. List entries are numbered from 1, and the custom indent is repeated once
    // per level, starting with one for the outermost brace.
    printTable(*parseJson(R"({"list": ["x", {"deep": 1}], "secret": 2})"),
               {.maxDepth = 2, .skipKeys = {"secret"}, .customIndent = "."});
    // Taking the console's lines out leaves it empty, so that the second dump can be checked by
    // itself.
    EXPECT_THAT(std::exchange(console, {}), ElementsAre(R"(printTable call :
.record {
..["list"] = list {
...[1] = "x",
...[2] = record {
....(max depth limit reached)
...},
..},
..["secret"] = (skipped),
.})"));

    // The opening line and the 6999 entries go into the first message, and only the closing brace
    // is left for the second. That places the list right at the edge where a dump is divided; one
    // of another length would not show it.
    printTable(Json(std::vector<int>(6999)));
    EXPECT_THAT(console,
                ElementsAre(StartsWith("printTable call :\n"), "printTable call (cont.) :\n    }"));
}

TEST_F(UtilitiesTest, AFileHoldsExactlyWhatWasLastWritten) {
    EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), std::nullopt);
    // The texts get shorter on purpose: a write that did not cut the file would leave the tail of
    // "a long text" behind "short". The empty text must come back as an empty string, which
    // differs from the `nullopt` of a missing file.
    for (const char* text : {"a long text", "short", ""}) {
        EXPECT_TRUE(QVIO::writeContentsToFile("a", kDocuments, text));
        EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), text);
    }
}

TEST_F(UtilitiesTest, AFailedWriteOrReadIsReportedAndTheWriteIsTriedAgain) {
    const auto& files = require<Files>();
    files.write("a", kDocuments, "old");
    // The link stands under the name that the next draft of 'a' will have. Opening it succeeds,
    // but /dev/full refuses the bytes with "no space left", code 28, so the failure comes from
    // writing and not from opening.
    std::filesystem::create_symlink(
        "/dev/full", files.writer().saves().nextName(files.path("a", kDocuments), "new"));
    // A folder under the file's name can be found but not read as a file, which yields code 21.
    std::filesystem::create_directory(files.path("folder", kDocuments));

    EXPECT_FALSE(QVIO::writeContentsToFile("a", kDocuments, "new"));
    EXPECT_FALSE(QVIO::writeContentsToFile("a", Directory::resource, "new"));
    EXPECT_FALSE(QVIO::readContentsOfFile("folder", kDocuments));
    // The newest content is kept, and written again to a draft of its own.
    EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), "new");
    EXPECT_THAT(
        takeFaults(),
        ElementsAre(
            "QVIO: Failed to write to file 'a'. Code 28, Reason: No space left on device",
            "QVIO: Failed to open 'a' as 'w'. Code -1, Reason: a: resources cannot be changed",
            "QVIO: Failed to read 'folder'. Code 21, Reason: Is a directory"));
    // The second attempt has to be on the disk before the relaunch, so that the last check speaks
    // for the saved file and not for content kept in memory.
    files.writer().finish();
    relaunch();
    EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), "new");
}

TEST_F(UtilitiesTest, AFileLargerThanAnyTheGameWritesIsReportedOnceAndNotRead) {
    const auto& files = require<Files>();
    files.write("huge", kDocuments, "{}");
    files.write("largest", kDocuments, "{}");
    // The drafts must have taken their places before the files are resized, or a late rename would
    // bring the two-byte versions back.
    files.writer().finish();
    // One byte above the limit and exactly at it: the first must be refused, the second read in
    // full. Resizing sets the length without any content having to be written.
    std::filesystem::resize_file(files.path("huge", kDocuments), fileBytes::kLargestFile + 1);
    std::filesystem::resize_file(files.path("largest", kDocuments), fileBytes::kLargestFile);
    // A device without an end cannot be judged by its size, so it has to be turned down for its
    // kind before any reading starts.
    std::filesystem::create_symlink("/dev/zero", files.path("endless", Directory::caches));

    // The second attempt fails like the first but adds no report, which the list of just two
    // faults confirms.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(QVIO::readContentsOfFile("huge", kDocuments), std::nullopt);
        EXPECT_EQ(QVIO::readContentsOfFile("endless", Directory::caches), std::nullopt);
    }
    EXPECT_EQ(QVIO::readContentsOfFile("largest", kDocuments)->size(), fileBytes::kLargestFile);
    EXPECT_THAT(takeFaults(),
                ElementsAre("QVIO: Failed to read 'huge'. Code 27, Reason: File too large",
                            "QVIO: Failed to read 'endless'. Code -1, Reason: it is a "
                            "device, not a regular file"));
    // Whatever reads a file whole through the storage is held to the same limit.
    EXPECT_THAT([&] { files.read("huge", kDocuments); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr(
                    "documents/huge: reading more than 64 MiB: File too large")));
}

TEST_F(UtilitiesTest, AFileThatGoesOnFailingIsReportedOnceUntilItWorksAgain) {
    const auto& files = require<Files>();
    const auto folder = files.path("folder", kDocuments);
    std::filesystem::create_directory(folder);
    // The second round expects the same three reports again. They come only if the successes at
    // the end of the first round cleared the memory of the earlier failures.
    for (int round = 0; round < 2; ++round) {
        files.writer().finish();  // No draft is renamed while the folder is made read-only.
        {
            // The folder is read-only for as long as this object lives. The block closes before
            // the successful writes further down, which need the permission back.
            const support::ReadOnlyFolder readOnly(dataFolder.path() / "documents");
            // Three attempts on three names make nine failures and three reports. Because the
            // names alternate, remembering just the latest failure would not be enough: it has to
            // be kept per file.
            for (int attempt = 0; attempt < 3; ++attempt) {
                EXPECT_FALSE(QVIO::writeContentsToFile("a", kDocuments, "new"));
                EXPECT_FALSE(QVIO::writeContentsToFile("b", kDocuments, "new"));
                EXPECT_FALSE(QVIO::readContentsOfFile("folder", kDocuments));
            }
        }
        EXPECT_THAT(
            takeFaults(),
            ElementsAre("QVIO: Failed to open 'a' as 'w'. Code 13, Reason: Permission denied",
                        "QVIO: Failed to open 'b' as 'w'. Code 13, Reason: Permission denied",
                        "QVIO: Failed to read 'folder'. Code 21, Reason: Is a directory"));
        // Working again, each is reported again at its next failure.
        EXPECT_TRUE(QVIO::writeContentsToFile("a", kDocuments, "old"));
        EXPECT_TRUE(QVIO::writeContentsToFile("b", kDocuments, "old"));
        // Reading 'folder' can only succeed once a real file has taken the directory's place.
        // Afterwards the file is removed and the directory restored, since the next round needs
        // the read to fail again.
        std::filesystem::remove(folder);
        EXPECT_TRUE(QVIO::writeContentsToFile("folder", kDocuments, "text"));
        EXPECT_EQ(QVIO::readContentsOfFile("folder", kDocuments), "text");
        files.remove("folder", kDocuments);
        std::filesystem::create_directory(folder);
    }
}

TEST_F(UtilitiesTest, AFailureOfTheStorageItselfIsReportedInItsOwnWords) {
    // An error code, when there is one, supplies both number and reason, and the text "any" is not
    // shown. Without a code the number is -1 and the reason comes from the text: the database's
    // path is cut from the first, the second keeps its file name, and an empty text becomes "Unk".
    const std::pair<FileError, const char*> cases[] = {
        {FileError((dataFolder.path() / "documents/tables.db: disk I/O error").string(),
                   FileError::Step::write),
         "Code -1, Reason: disk I/O error"},
        {FileError("../a: not a valid file name"), "Code -1, Reason: ../a: not a valid file name"},
        {FileError("", FileError::Step::write), "Code -1, Reason: Unk"},
        {FileError("any", FileError::Step::write,
                   std::make_error_code(std::errc::no_space_on_device)),
         "Code 28, Reason: No space left on device"},
    };
    for (const auto& [error, described] : cases) {
        EXPECT_EQ(QVIO::describeCause(error), described);
    }
}

/// Flushes every file, and no folder.
struct FolderFailingDisk : Disk {
    void flushFolder(const std::filesystem::path& folder) override {
        // The code travels beside the text, which is how the report can say 5, the value of EIO,
        // instead of -1.
        throw FileError(folder.string() + ": " + std::generic_category().message(EIO),
                        FileError::Step::write, {EIO, std::generic_category()});
    }
};

TEST_F(UtilitiesTest, AWriteThatFailsOnItsWayToTheDiskNamesWhatFailed) {
    // The failing disk is set before the relaunch so that the new launch works with it from its
    // start. Removing the documents folder makes that launch create it again, and the data folder
    // around it then has to be flushed, which fails.
    disk = std::make_shared<FolderFailingDisk>();
    relaunch([this] { std::filesystem::remove_all(dataFolder.path() / "documents"); });
    const auto& files = require<Files>();
    files.write("a", kDocuments, "text");
    // A database that cannot be opened: a folder is in its place.
    std::filesystem::create_directory(files.path("broken.db", kDocuments));
    files.writer().checkpoint(files.path("broken.db", kDocuments));
    // Finishing first makes sure that the background failures have happened before they are
    // collected into the fault log.
    files.writer().finish();
    QVIO::reportLateFailures();

    const auto faults = takeFaults();
    // The checks look for single reports and leave their order and number open. For the database
    // the code is left open too, and only the words around it are compared.
    EXPECT_THAT(faults, Contains("QVIO: Failed to write the data folder to the disk. Code 5, "
                                 "Reason: Input/output error"));
    EXPECT_THAT(faults, Contains("QVIO: Failed to write 'documents' to the disk. Code 5, Reason: "
                                 "Input/output error"));
    EXPECT_THAT(faults, Contains(AllOf(StartsWith("QVIO: Failed to write 'documents/broken.db' "
                                                  "to the disk. Code "),
                                       EndsWith("Reason: unable to open database file"))));
}

TEST_F(UtilitiesTest, ACopyTellsHowItWent) {
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::sourceMissing);
    require<Files>().write("a", kDocuments, "text");
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::copied);
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::targetExists);
    // Copying a file onto itself must not empty it before it has been read, so the content is
    // checked right after.
    EXPECT_EQ(copyFile("b", kDocuments, "b", kDocuments, true), CopyResult::copied);
    EXPECT_EQ(require<Files>().read("b", kDocuments), "text");
    for (const auto& [name, directory] :
         {std::pair("b", Directory::resource), {"folder", kDocuments}}) {
        // The second round finds the folder already there; `create_directory` then returns false
        // and raises no error.
        std::filesystem::create_directory(require<Files>().path("folder", kDocuments));
        EXPECT_EQ(copyFile("a", kDocuments, name, directory, true), CopyResult::failed) << name;
        EXPECT_EQ(console.back(), "writeFileName open error!") << name;
    }
    // The path leads to a file that exists, yet it steps out of its directory and is refused for
    // that.
    EXPECT_FALSE(doesFileExist("../documents/a", kDocuments));
}

TEST_F(UtilitiesTest, AFileThatDoesNotOpenDoesNotExist) {
    const auto& files = require<Files>();
    files.write("a", kDocuments, "text");
    EXPECT_TRUE(doesFileExist("a", kDocuments));
    {
        const support::UnreadableFile closed(files.path("a", kDocuments));
        // The storage asks whether the name is there, the helper whether the file can be opened.
        // The two answers differ only while the file is unreadable, and the copy follows the
        // helper, so it calls its source missing.
        EXPECT_TRUE(files.exists("a", kDocuments));
        EXPECT_FALSE(doesFileExist("a", kDocuments));
        EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::sourceMissing);
    }
    EXPECT_TRUE(doesFileExist("a", kDocuments));
    EXPECT_FALSE(doesFileExist("b", kDocuments));
}

}  // namespace
}  // namespace qv
