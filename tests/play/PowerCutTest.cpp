#include <algorithm>
#include <array>
#include <cctype>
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
#include "support/DatabaseCheck.hpp"
#include "support/Environment.hpp"
#include "support/PowerCut.hpp"
#include "support/SavedGame.hpp"
#include "support/SlowDisk.hpp"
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

/// Of a hundred flushes of files, how many fail.
const int kFailing = fromEnvironment("POWER_CUTS_FAILING", 0);

/// A flush that failed is tried again a second later, with fresh bytes: each failure before a cut
/// lets the saves be that much older.
constexpr Millis kAfterFailure{1000};

/// A round that aims at a restart of a log waits this long for one after it starts aiming.
constexpr auto kRestartWait = 2s;

/// What the game held at a moment.
struct Moment {
    Clock::time_point time;
    Saved saved;
};

/// What a cut was like.
struct Cut {
    Clock::time_point time;
    Millis aim;
    std::string how;
};

/// The whole save is judged against one moment: it holds what one step left, or part of what the
/// step after it saved. Nothing when some step fits; otherwise what the newest one misses.
std::vector<Loss> lostAtEveryMoment(const Saved& found, const std::vector<Saved>& allowed) {
    std::vector<Loss> missing;
    for (std::size_t step = 0; step < allowed.size(); ++step) {
        const std::size_t next = std::min(step + 1, allowed.size() - 1);
        missing = lost(found, {allowed[step], allowed[next]});
        if (missing.empty()) break;
    }
    return missing;
}

/// The game is played at random on a disk as harsh as a real one, and the power is cut at a
/// random moment, or in every other round inside a restart of a database's log, where a log whose
/// new start is not on the disk yet can take a database back. What the cut leaves is launched, and
/// each database must be sound, each save read and be no older than the aim allows.
class PowerCutTest : public RandomRounds {
protected:
    PowerCutTest() : RandomRounds(fromEnvironment("POWER_CUTS_SEED", 1) * 1000) {}

    void cutRounds(int rounds) {
        for (round_ = 1; round_ <= rounds; ++round_) {
            cutRound();
        }
        fmt::print(
            "{} cuts, {} inside restarts of a log, saves found {:.0f} ms old at the most, {} "
            "flushes, {} failed\n",
            rounds, restarts_, oldest_.count(), flushes_, failures_);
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
        const bool aimsAtRestart = round_ % 2 == 0;
        const auto cutOrAim = Clock::now() + std::chrono::milliseconds(random_.between(0, 4000));
        const auto latest = aimsAtRestart ? cutOrAim + kRestartWait : cutOrAim;

        std::vector<Moment> moments;
        Cut cut;
        {
            const auto disk = std::make_shared<PowerCut>(
                played, PowerCut::Options{.flushTime = kFlushTime,
                                          .failingPercent = kFailing,
                                          .seed = seed_ + static_cast<std::uint64_t>(round_),
                                          .dropsFailedPages = true});
            auto game = launch(played, disk);
            // What each step left, after the step's own saves.
            const Connection watching = require<Frames>().release.listen([&] {
                if (auto now = savedNow()) moments.push_back({Clock::now(), std::move(*now)});
            });
            trail_.clear();
            bool aiming = false;
            while (!disk->cutAt() && Clock::now() < latest && !game->closed()) {
                if (aimsAtRestart && !aiming && Clock::now() >= cutOrAim) {
                    disk->cutInLogRestart(left);
                    aiming = true;
                }
                const std::string command = player_.choose(*game);
                trail_.push_back(command);
                player_.apply(*game, command);
            }
            disk->cut(left);
            moments.push_back({Clock::now(), savedNow().value_or(Saved{})});
            expectOnlyFailedFlushes(*game, "the game played");
            epoch_ = wallTime();
            flushes_ += disk->flushes();
            failures_ += disk->failures();
            restarts_ += disk->cutInRestart() ? 1 : 0;
            cut = {*disk->cutAt(), kAim + disk->failures() * kAfterFailure,
                   fmt::format("{}, after {} failed flushes",
                               disk->cutInRestart() ? "inside a restart of a log" : "at random",
                               disk->failures())};
        }
        relaunchAfterCut(left, moments, cut);
        fs::remove_all(played);
        fs::remove_all(save_.path());
        fs::rename(left, save_.path());
    }

    /// With failing flushes, the game reports the writes and flushes that failed.
    void expectOnlyFailedFlushes(const desktop::Driver& game, std::string_view which) {
        for (std::string fault : faultsOfTheGame(game.faults())) {
            std::ranges::transform(fault, fault.begin(), [](unsigned char letter) {
                return static_cast<char>(std::tolower(letter));
            });
            const bool failedFlush = std::ranges::any_of(
                std::array{"write", "flush", "i/o error", "no space left"},
                [&](std::string_view word) { return fault.find(word) != std::string::npos; });
            if (kFailing == 0 || !failedFlush) {
                fail(fmt::format("{} reports {}", which, game.faults()));
            }
        }
    }

    /// The cut may take what was saved within the aim, and nothing before it. The step that it
    /// came in may have saved part of what it did.
    void relaunchAfterCut(const fs::path& left, const std::vector<Moment>& moments,
                          const Cut& cut) {
        std::vector<Saved> allowed;
        const Moment* before = nullptr;
        for (const Moment& moment : moments) {
            if (moment.time < cut.time - cut.aim) {
                before = &moment;
                continue;
            }
            if (allowed.empty() && before) allowed.push_back(before->saved);
            allowed.push_back(moment.saved);
            if (moment.time > cut.time) break;
        }
        if (!before) allowed.push_back(before_);

        if (const auto unsound = unsoundDatabases(left); !unsound.empty()) {
            fail(fmt::format("the cut {} left {}", cut.how, fmt::join(unsound, "; ")));
        }
        auto game = launch(left);
        while (!savedNow()) {
            game->step();
        }
        const Saved found = *savedNow();
        // When all that the round saved may be lost, what the round made anew may be made anew
        // again, such as the time of a first launch, or be lost: it is left out of the judgement.
        Saved compared = found;
        if (!before) {
            const auto madeAnew = [&](const auto& entry) { return !before_.contains(entry.first); };
            std::erase_if(compared, madeAnew);
            for (Saved& state : allowed) {
                std::erase_if(state, madeAnew);
            }
        }
        settle(*game);
        expectNoFaults(*game, fmt::format("the relaunch after a cut {}", cut.how));
        for (const auto& entry : fs::recursive_directory_iterator(left)) {
            if (entry.path().extension() == ".damaged") {
                fail(fmt::format("the relaunch after a cut {} found a damaged save, {}", cut.how,
                                 entry.path().string()));
            }
        }
        if (const auto missing = lostAtEveryMoment(compared, allowed); !missing.empty()) {
            std::vector<std::string> told;
            for (const Loss& loss : missing) {
                told.push_back(loss.change);
            }
            fail(fmt::format("lost by the cut {}: {}", cut.how, fmt::join(told, "; ")));
        }
        noteAge(found, moments, cut.time);
        before_ = found;
        game->quit();
        expectNoFaults(*game, "the relaunch");
    }

    /// How long before the cut the game last held what was found.
    void noteAge(const Saved& found, const std::vector<Moment>& moments, Clock::time_point cutAt) {
        for (auto moment = moments.rbegin(); moment != moments.rend(); ++moment) {
            if (moment->time <= cutAt && lost(found, {moment->saved}).empty()) {
                oldest_ =
                    std::max(oldest_, std::chrono::duration_cast<Millis>(cutAt - moment->time));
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
    int failures_ = 0;
    int restarts_ = 0;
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
