#include <algorithm>
#include <filesystem>
#include <fstream>

#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"
#include "support/NamedPipe.hpp"
#include "support/TrainerTest.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using SavesThatAreNoFilesTest = TrainerTest;

/// A named pipe in each place that the game reads a save from, the copy of a damaged save too:
/// each is refused at once, and the game comes home and says why, once: of a save that cannot be
/// kept, a few seconds later, as of any save that fails.
TEST_F(SavesThatAreNoFilesTest, ANamedPipeInPlaceOfASaveIsRefusedAtOnceAndTheGamePlaysOn) {
    reachHome();
    driver().quit();
    const fs::path documents = dataFolder.path() / "documents";
    struct Case {
        fs::path place;
        const char* told;  ///< What the one notice of it says.
    };
    const Case cases[] = {
        {documents / "CaseManagerData.json",
         "CaseManagerData.json could not be read (it is a named pipe, not a regular file)"},
        {documents / "MinigameSavedData.json",
         "MinigameSavedData.json could not be read (it is a named pipe, not a regular file)"},
        {dataFolder.path() / "caches/Reminders.json",
         "Reminders.json: it is a named pipe, not a regular file"},
        {documents / "CaseManagerData.json.damaged",
         "keeps the old one as CaseManagerData.json.damaged-2"},
    };
    for (const auto& [place, told] : cases) {
        SCOPED_TRACE(place.filename().string());
        fs::copy_file(documents / "CaseManagerData.json", documents / "kept",
                      fs::copy_options::overwrite_existing);
        if (place.filename() == "CaseManagerData.json.damaged") {
            std::ofstream(documents / "CaseManagerData.json") << R"({"currentCases": 5})";
        }
        {
            const NamedPipe pipe(place);
            console.clear();
            relaunch();
            reachHome();
            wait(qv::UnsavedProgress::kTellAfter + engine::Millis{100});
            driver().quit();
            EXPECT_FALSE(pipe.waitedOn()) << "the game waited on the pipe";
            EXPECT_THAT(takeFaults(),
                        Contains(HasSubstr("it is a named pipe, not a regular file")));
            std::vector<std::string> notices;
            std::ranges::copy_if(console, std::back_inserter(notices), [](const std::string& line) {
                return line.starts_with("A save ") ||
                       line.starts_with("Progress is not being saved");
            });
            EXPECT_THAT(notices, ElementsAre(HasSubstr(told)));
        }
        fs::remove(place);
        fs::rename(documents / "kept", documents / "CaseManagerData.json");
    }
}

}  // namespace
}  // namespace support
