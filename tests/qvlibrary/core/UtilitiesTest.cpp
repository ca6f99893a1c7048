#include <nlohmann/json.hpp>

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

namespace qv {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr auto kDocuments = Directory::documents;

class UtilitiesTest : public support::LibraryTest {};

TEST_F(UtilitiesTest, TextsAreSplitAndShortened) {
    EXPECT_THAT(QVString::split(",a,,c,", ","), ElementsAre("a", "", "c"));
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "a"}, {4, "abgh"}, {5, "abcgh"}, {8, "abcdefgh"}};
    for (const auto& [length, shortened] : cases) {
        EXPECT_EQ(QVString::extremes("abcdefgh", length), shortened);
    }
    EXPECT_EQ(bindFirst(QVString::extremes, "abc")(2), "ac");

    EXPECT_TRUE(QVString::startsWith("abc", "ab") && QVString::startsWith("", ""));
    EXPECT_FALSE(QVString::startsWith("ab", "abc") || QVString::startsWith("abc", "b"));
    EXPECT_TRUE(QVString::endsWith("abc", "bc") && QVString::endsWith("", ""));
    EXPECT_FALSE(QVString::endsWith("", "c") || QVString::endsWith("abc", "ab"));
}

TEST_F(UtilitiesTest, TimeStampsNeedTheDigitsOfTheirOffset) {
    constexpr std::int64_t kTenUtc = 1433152800;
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
    EXPECT_EQ(relativePath("x.y", "a.b.c"), "a.b.x.y");
    EXPECT_EQ(relativePath("../x", "a.b.c"), "a.x");
    EXPECT_EQ(relativePath("../../x", "a.b"), "x");
    EXPECT_EQ(relativePath("x", "main"), "x");
}

TEST_F(UtilitiesTest, KeysAreNumbersPerGroupOrNamesInADebugBuild) {
    EnumKeys keys;
    EXPECT_EQ(keys.newKey("a"), EnumKeys::Key(1));
    EXPECT_EQ(keys.newKey("b", keys.newKeyGroup()), EnumKeys::Key(1));
    EXPECT_EQ(keys.newKey("c"), EnumKeys::Key(2));
    require<ConfigQV>().debug = true;
    EXPECT_EQ(keys.newKey("d"), EnumKeys::Key("d"));
}

TEST_F(UtilitiesTest, ADumpIsIndentedLimitedAndWrittenInChunks) {
    printTable(*parseJson(R"({"list": ["x", {"deep": 1}], "secret": 2})"),
               {.maxDepth = 2, .skipKeys = {"secret"}, .customIndent = "."});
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

    printTable(Json(std::vector<int>(6999)));
    EXPECT_THAT(console,
                ElementsAre(StartsWith("printTable call :\n"), "printTable call (cont.) :\n    }"));
}

TEST_F(UtilitiesTest, AFileHoldsExactlyWhatWasLastWritten) {
    EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), std::nullopt);
    for (const char* text : {"a long text", "short", ""}) {
        EXPECT_TRUE(QVIO::writeContentsToFile("a", kDocuments, text));
        EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), text);
    }
}

TEST_F(UtilitiesTest, AFailedWriteOrReadIsReportedAndKeepsTheOldFile) {
    const auto& files = require<Files>();
    files.write("a", kDocuments, "old");
    std::filesystem::create_symlink(
        "/dev/full", files.writer().saves().nextName(files.path("a", kDocuments), "new"));
    std::filesystem::create_directory(files.path("folder", kDocuments));

    EXPECT_FALSE(QVIO::writeContentsToFile("a", kDocuments, "new"));
    EXPECT_FALSE(QVIO::writeContentsToFile("a", Directory::resource, "new"));
    EXPECT_FALSE(QVIO::readContentsOfFile("folder", kDocuments));
    EXPECT_EQ(QVIO::readContentsOfFile("a", kDocuments), "old");
    EXPECT_THAT(
        takeFaults(),
        ElementsAre("QVIO: Failed to write to file 'a'. Code 28, Reason: No space left on device",
                    "QVIO: Failed to open 'a' as 'w'. Code -1, Reason: Unk",
                    "QVIO: Failed to read 'folder'. Code 21, Reason: Is a directory"));
}

TEST_F(UtilitiesTest, ACopyTellsHowItWent) {
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::sourceMissing);
    require<Files>().write("a", kDocuments, "text");
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::copied);
    EXPECT_EQ(copyFile("a", kDocuments, "b", kDocuments), CopyResult::targetExists);
    EXPECT_EQ(copyFile("b", kDocuments, "b", kDocuments, true), CopyResult::copied);
    EXPECT_EQ(require<Files>().read("b", kDocuments), "text");
    EXPECT_EQ(copyFile("a", kDocuments, "b", Directory::resource), CopyResult::failed);
    EXPECT_EQ(console.back(), "writeFileName open error!");
    EXPECT_FALSE(doesFileExist("../documents/a", kDocuments));
}

}  // namespace
}  // namespace qv
