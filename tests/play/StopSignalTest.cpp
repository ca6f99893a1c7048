#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>

#include "support/DriveProcess.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// SIGTERM and SIGINT end the game as a quit does: it suspends and exits and waits for its saves,
/// whose databases then have no log left beside them, and the program ends as after "quit". A
/// kill leaves the logs to the next launch.
TEST(StopSignalTest, ASignalToStopEndsTheGameAsAQuitDoesWhetherItWaitsForACommandOrPlays) {
    struct Case {
        const char* what;
        int signal;
        const char* lastCommand;  ///< Under way, or answered, when the signal comes.
    };
    const Case cases[] = {
        {"SIGTERM while it waits for a command", SIGTERM, "screens"},
        {"SIGINT while it waits for a command", SIGINT, "screens"},
        {"SIGTERM in the middle of a long wait", SIGTERM, "wait 600000"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const TemporaryFolder data;
        DriveProcess game({"--data-dir", data.path().string()});
        game.send("wait 5000");
        ASSERT_TRUE(game.answer(Clock::now() + 60s));
        game.send(each.lastCommand);
        if (std::string_view(each.lastCommand) == "screens") {
            ASSERT_TRUE(game.answer(Clock::now() + 60s));
        } else {
            std::this_thread::sleep_for(500ms);
        }
        ASSERT_TRUE(fs::exists(data.path() / "documents/tables.db-wal"));

        const auto status = game.stop(each.signal, Clock::now() + 30s);
        ASSERT_TRUE(status) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        EXPECT_FALSE(fs::exists(data.path() / "documents/tables.db-wal"));
        EXPECT_TRUE(fs::exists(data.path() / "documents/CaseManagerData.json"));
    }
}

}  // namespace
}  // namespace support
