#include <filesystem>
#include <fstream>

#include "support/NamedPipe.hpp"
#include "support/TrainerTest.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

using SavesThatAreNoFilesTest = TrainerTest;

/// A named pipe in each place that the game reads a save from, the copy of a damaged save too:
/// each is refused at once, and the game comes home and says why.
TEST_F(SavesThatAreNoFilesTest, ANamedPipeInPlaceOfASaveIsRefusedAtOnceAndTheGamePlaysOn) {
    reachHome();
    driver().quit();
    const fs::path documents = dataFolder.path() / "documents";
    const fs::path pipes[] = {
        documents / "CaseManagerData.json", documents / "MinigameSavedData.json",
        dataFolder.path() / "caches/Reminders.json", documents / "CaseManagerData.json.damaged"};
    for (const fs::path& place : pipes) {
        SCOPED_TRACE(place.filename().string());
        fs::copy_file(documents / "CaseManagerData.json", documents / "kept",
                      fs::copy_options::overwrite_existing);
        if (place.filename() == "CaseManagerData.json.damaged") {
            std::ofstream(documents / "CaseManagerData.json") << R"({"currentCases": 5})";
        }
        {
            const NamedPipe pipe(place);
            relaunch();
            reachHome();
            driver().quit();
            EXPECT_FALSE(pipe.waitedOn()) << "the game waited on the pipe";
            EXPECT_THAT(takeFaults(),
                        Contains(HasSubstr("it is a named pipe, not a regular file")));
        }
        fs::remove(place);
        fs::rename(documents / "kept", documents / "CaseManagerData.json");
    }
}

}  // namespace
}  // namespace support
