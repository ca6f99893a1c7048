#include "engine/storage/Files.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using enum Directory;
using FilesTest = support::EngineTest;

TEST_F(FilesTest, WritesAppendsRenamesAndRemoves) {
    const std::string bytes("a\0b", 3);
    require<Files>().write("saves/one", documents, "older and longer");
    require<Files>().write("saves/one", documents, bytes);
    require<Files>().append("saves/one", documents, "c");
    require<Files>().rename("saves/one", "two", documents);
    relaunch();

    const auto& files = require<Files>();
    EXPECT_EQ(files.read("two", documents), bytes + "c");
    EXPECT_EQ(files.read("two", caches), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(files.path("saves", documents)));
    EXPECT_TRUE(files.remove("two", documents));
    EXPECT_FALSE(files.remove("two", documents));
}

TEST_F(FilesTest, ANameCannotLeaveItsDirectoryAndResourcesStayAsTheyAre) {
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
    EXPECT_THAT([&] { files.write("taken", documents, "y"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("taken")));
    EXPECT_FALSE(files.exists("taken.part", documents));
    EXPECT_THROW(files.read("taken", documents), FileError);
}

}  // namespace
}  // namespace engine
