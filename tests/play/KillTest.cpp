#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "desktop/driver/Driver.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "play/Veteran.hpp"
#include "support/DriveProcess.hpp"
#include "support/Environment.hpp"
#include "support/SavedGame.hpp"
#include "support/SlowDisk.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The states of the game played here, the first as launched and one after each command, and how
/// many commands the killed program had answered.
struct Played {
    const std::vector<Saved>& states;
    int answered = 0;
};

/// The driver program plays at random while the same game runs here step for step; it is killed at
/// a random moment, and the save it leaves is launched here and compared with what this game held.
class KillTest : public RandomRounds {
protected:
    KillTest() : RandomRounds(fromEnvironment("KILLS_SEED", 1) * 1000) {}

    void playRounds(int rounds) {
        for (round_ = 1; round_ <= rounds; ++round_) {
            playRound();
        }
    }

    /// A veteran's save, made in this process.
    void makeVeteranSave() {
        auto game = launch(save_.path());
        makeVeteran();
        settle(*game);
        before_ = savedNow().value();
        epoch_ = wallTime() + 1s;
        game->quit();
    }

private:
    desktop::DriverOptions optionsFor(const fs::path& folder, Seconds epoch) const {
        desktop::DriverOptions options{{.dataFolder = folder}};
        options.seed = seed_ + static_cast<std::uint64_t>(round_);
        options.epoch = epoch;
        return options;
    }

    std::unique_ptr<desktop::Driver> launch(const fs::path& folder,
                                            std::optional<Seconds> epoch = {}) {
        return std::make_unique<desktop::Driver>(optionsFor(folder, epoch.value_or(epoch_)), [] {
            require<Console>().sink = [](std::string_view) {};
        });
    }

    void playRound() {
        const fs::path copy = copies_.path() / std::to_string(round_);
        fs::copy(save_.path(), copy, fs::copy_options::recursive);
        const auto options = optionsFor(save_.path(), epoch_);
        // The clock in full, or the two games would drift apart.
        DriveProcess played({"--data-dir", save_.path().string(), "--seed",
                             std::to_string(options.seed), "--epoch",
                             fmt::format("{}", options.epoch.count())});
        const auto deadline = Clock::now() + std::chrono::milliseconds(random_.between(0, 4000));

        auto game = launch(copy);
        std::vector<Saved> states{savedNow().value_or(before_)};
        std::vector<Seconds> times{wallTime()};
        // A command of many steps may be killed in its middle, with the saves of its first steps
        // made: what each step of the command under way left, after the step's own saves.
        std::vector<Saved> steps;
        Connection watching = require<Frames>().release.listen([&] {
            if (auto now = savedNow()) steps.push_back(std::move(*now));
        });
        int answered = 0;
        trail_.clear();
        for (;;) {
            const std::string command = player_.choose(*game);
            trail_.push_back(command);
            steps.clear();
            played.send(command);
            player_.apply(*game, command);
            states.push_back(savedNow().value_or(states.back()));
            times.push_back(wallTime());
            // Leaving from the home screen ends both; all is saved, unless the kill came first.
            if (game->closed()) break;
            const auto answer = played.answer(deadline);
            if (!answer) break;
            if (!answer->starts_with("{\"ok\":true")) fail(fmt::format("answered {}", *answer));
            ++answered;
            // Without the same game on both sides, the comparison would mean nothing.
            played.send("screens");
            const auto screens = played.answer(Clock::now() + 60s).value();
            if (parseJson(screens).value().at("screens") != Json(game->screens())) {
                fail(fmt::format("the two games went apart: {} here, {} there", game->screens(),
                                 screens));
            }
            // A save that failed there would be lost by the kill through no fault of the kill.
            played.send("faults");
            const auto faults = faultsOfTheGame(parseJson(played.answer(Clock::now() + 60s).value())
                                                    .value()
                                                    .at("faults")
                                                    .get<std::vector<std::string>>());
            if (!faults.empty()) fail(fmt::format("the program played reports {}", faults));
        }
        played.kill();
        expectNoFaults(*game, "the game played here");
        watching.disconnect();
        game.reset();

        // The last action may be lost, or done in part, but none before it. A kill in the launch
        // may also leave the save as it was before.
        std::vector<Saved> allowed(states.begin() + answered, states.end());
        allowed.insert(allowed.end() - 1, steps.begin(), steps.end());
        if (answered == 0) allowed.push_back(before_);
        relaunchAfterKill(times[answered], allowed, Played{states, answered});
    }

    void relaunchAfterKill(Seconds time, const std::vector<Saved>& allowed, const Played& run) {
        auto game = launch(save_.path(), time);
        // As loaded, before the home screen fills the slots that are free.
        while (!savedNow()) {
            game->step();
        }
        const Saved found = *savedNow();
        settle(*game);
        expectNoFaults(*game, "the relaunch");
        for (const auto& entry : fs::recursive_directory_iterator(save_.path())) {
            if (entry.path().extension() == ".damaged") {
                fail(fmt::format("the relaunch found a damaged save, {}", entry.path().string()));
            }
        }
        if (const auto missing = lost(found, allowed); !missing.empty()) {
            std::vector<std::string> told;
            for (const Loss& loss : missing) {
                told.push_back(loss.change + ", " + whoChanged(run, loss.name));
            }
            fail(fmt::format("lost by the kill: {}", fmt::join(told, "; ")));
        }
        before_ = savedNow().value();
        epoch_ = wallTime() + 1s;
        game->quit();
        expectNoFaults(*game, "the relaunch");
    }

    /// Which command gave a value the one it had when the kill came, to tell a change that was
    /// saved late from one the kill was allowed to take.
    std::string whoChanged(const Played& played, const std::string& name) const {
        const auto valueIn = [&](std::size_t state) {
            const auto place = played.states[state].find(name);
            return place == played.states[state].end() ? Json() : place->second;
        };
        const std::size_t last = played.states.size() - 1;
        std::size_t state = last;
        while (state > 0 && alike(valueIn(state - 1), valueIn(last))) {
            --state;
        }
        if (state == 0) return "as launched";
        return fmt::format("set by command {} of {} ({}), {} answered", state, last,
                           trail_[state - 1], played.answered);
    }

    TemporaryFolder save_;
    TemporaryFolder copies_;
    Seconds epoch_ = desktop::DriverOptions{}.epoch;
    Saved before_;
};

/// KILLS chooses the number of kills in each test.
const int kRounds = fromEnvironment("KILLS", 3);

TEST_F(KillTest, ANewGameLosesNothingOlderThanTheLastAction) {
    playRounds(kRounds);
}

TEST_F(KillTest, AVeteransGameLosesNothingOlderThanTheLastAction) {
    makeVeteranSave();
    playRounds(kRounds);
}

}  // namespace
}  // namespace support
