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
#include "support/Environment.hpp"
#include "support/PowerCut.hpp"
#include "support/SavedGame.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// How old the saves that a power cut leaves may be.
const Millis kAim{fromEnvironment("POWER_CUTS_AIM", 1000)};

/// How long each flush takes.
const std::chrono::milliseconds kFlushTime{fromEnvironment("POWER_CUTS_FLUSH_MS", 0)};

/// What the game held at a moment.
struct Moment {
    Clock::time_point time;
    Saved saved;
};

/// The game is played at random on a disk that keeps only what was flushed, and the power is cut
/// at a random moment. What the cut leaves is launched, and each save must read and be no older
/// than the aim allows.
class PowerCutTest : public RandomRounds {
protected:
    PowerCutTest() : RandomRounds(fromEnvironment("POWER_CUTS_SEED", 1) * 1000) {}

    void cutRounds(int rounds) {
        for (round_ = 1; round_ <= rounds; ++round_) {
            cutRound();
        }
        fmt::print("{} cuts, saves found {:.0f} ms old at the most, {} flushes\n", rounds,
                   oldest_.count(), flushes_);
    }

    /// A veteran's save, made in this process.
    void makeVeteranSave() {
        auto game = launch(save_.path());
        makeVeteran();
        settle(*game);
        epoch_ = wallTime() + 1s;
        game->quit();
    }

private:
    std::unique_ptr<desktop::Driver> launch(const fs::path& folder,
                                            std::shared_ptr<Disk> disk = nullptr) {
        desktop::DriverOptions options{{.dataFolder = folder}};
        options.seed = seed_ + static_cast<std::uint64_t>(round_);
        options.epoch = epoch_;
        options.disk = std::move(disk);
        return std::make_unique<desktop::Driver>(
            options, [] { require<Console>().sink = [](std::string_view) {}; });
    }

    void cutRound() {
        const fs::path played = rounds_.path() / fmt::format("{}-played", round_);
        const fs::path left = rounds_.path() / fmt::format("{}-left", round_);
        fs::copy(save_.path(), played, fs::copy_options::recursive);
        const auto cut = Clock::now() + std::chrono::milliseconds(random_.between(0, 4000));

        std::vector<Moment> moments;
        {
            const auto disk = std::make_shared<PowerCut>(played, kFlushTime);
            auto game = launch(played, disk);
            // What each step left, after the step's own saves.
            const Connection watching = require<Frames>().release.listen([&] {
                if (auto now = savedNow()) moments.push_back({Clock::now(), std::move(*now)});
            });
            trail_.clear();
            while (Clock::now() < cut && !game->closed()) {
                const std::string command = player_.choose(*game);
                trail_.push_back(command);
                player_.apply(*game, command);
            }
            disk->leaveIn(left);
            moments.push_back({Clock::now(), savedNow().value_or(Saved{})});
            expectNoFaults(*game, "the game played");
            epoch_ = wallTime();
            flushes_ += disk->flushes();
        }
        relaunchAfterCut(left, moments);
        fs::remove_all(played);
        fs::remove_all(save_.path());
        fs::rename(left, save_.path());
    }

    /// The cut may take what was saved within the aim, and nothing before it.
    void relaunchAfterCut(const fs::path& left, const std::vector<Moment>& moments) {
        const auto cutAt = moments.back().time;
        std::vector<Saved> allowed;
        for (const Moment& moment : moments) {
            if (moment.time >= cutAt - kAim) {
                if (allowed.empty() && &moment != &moments.front()) {
                    allowed.push_back((&moment - 1)->saved);
                }
                allowed.push_back(moment.saved);
            }
        }
        if (moments.size() == 1 || allowed.size() == moments.size()) allowed.push_back(before_);

        auto game = launch(left);
        while (!savedNow()) {
            game->step();
        }
        const Saved found = *savedNow();
        settle(*game);
        expectNoFaults(*game, "the relaunch");
        for (const auto& entry : fs::recursive_directory_iterator(left)) {
            if (entry.path().extension() == ".damaged") {
                fail(fmt::format("the relaunch found a damaged save, {}", entry.path().string()));
            }
        }
        if (const auto missing = lost(found, allowed); !missing.empty()) {
            std::vector<std::string> told;
            for (const Loss& loss : missing) {
                told.push_back(loss.change);
            }
            fail(fmt::format("lost by the cut: {}", fmt::join(told, "; ")));
        }
        noteAge(found, moments);
        before_ = found;
        game->quit();
        expectNoFaults(*game, "the relaunch");
    }

    /// How long before the cut the game last held what was found.
    void noteAge(const Saved& found, const std::vector<Moment>& moments) {
        for (auto moment = moments.rbegin(); moment != moments.rend(); ++moment) {
            if (lost(found, {moment->saved}).empty()) {
                oldest_ = std::max(oldest_, std::chrono::duration_cast<Millis>(moments.back().time -
                                                                               moment->time));
                return;
            }
        }
    }

    TemporaryFolder save_;
    TemporaryFolder rounds_;
    Seconds epoch_ = desktop::DriverOptions{}.epoch;
    Saved before_;
    Millis oldest_{};
    int flushes_ = 0;
};

/// POWER_CUTS chooses the number of cuts in each test.
const int kRounds = fromEnvironment("POWER_CUTS", 3);

TEST_F(PowerCutTest, ANewGameKeepsWhatItSavedBeforeTheAim) {
    cutRounds(kRounds);
}

TEST_F(PowerCutTest, AVeteransGameKeepsWhatItSavedBeforeTheAim) {
    makeVeteranSave();
    cutRounds(kRounds);
}

}  // namespace
}  // namespace support
