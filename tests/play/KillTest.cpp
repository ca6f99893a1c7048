#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "desktop/driver/Driver.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "game/model/CaseJson.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/ModelTags.hpp"
#include "play/Veteran.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/DriveProcess.hpp"
#include "support/Environment.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What a player would miss if it were lost, flattened to one value a name.
using Saved = std::map<std::string, Json>;

/// Read from the game that runs in this process, without building a service that it has not yet
/// built. Nothing when the saves are not loaded yet, which leaves them as they are on disk.
std::optional<Saved> savedNow() {
    const auto* credits = findModule<qv::QVCredits>();
    auto* settings = findModule<qv::QVSettings>();
    const auto* clients = findModule<game::CaseManager>();
    if (!credits || !settings || !clients) return std::nullopt;
    Saved saved;
    for (const auto& [name, balance] : credits->getAllCredits()) {
        saved["credit " + name] = balance;
    }
    // Some settings record the launch itself, and are written again at every one. So are the time
    // left to a client, which follows from the deadline each second, and the clock of a client's
    // energy while it is full.
    const auto recordsTheLaunch = [&](const std::string& key) {
        return key == "kQVRatingStatus" || key.starts_with("caseTime") ||
               (key.starts_with("kCreditEnergy") &&
                credits->getCredits(key) >= game::ModelTags::maxEnergy());
    };
    for (const auto& [key, value] : settings->get().items()) {
        if (!recordsTheLaunch(key)) saved["setting " + key] = value;
    }
    for (const auto& [slot, client] : clients->cases()) {
        saved[fmt::format("client {}", slot)] = game::toJson(client->config());
    }
    saved["clients completed"] = clients->getCompletedCasesCount();
    return saved;
}

/// Times are saved to the millisecond.
bool alike(const Json& one, const Json& other) {
    constexpr double kClosest = 1e-3;
    if (one.is_number() && other.is_number()) {
        return std::abs(one.get<double>() - other.get<double>()) < kClosest;
    }
    if (one.is_structured() && other.is_structured() && one.type() == other.type() &&
        one.size() == other.size()) {
        if (one.is_array()) {
            return std::ranges::equal(one, other, alike);
        }
        return std::ranges::all_of(one.items(), [&](const auto& entry) {
            return other.contains(entry.key()) && alike(entry.value(), other.at(entry.key()));
        });
    }
    return one == other;
}

/// A value found after the kill that none of the states allowed has.
struct Loss {
    std::string name;
    std::string change;
};

/// The states of the game played here, the first as launched and one after each command, and how
/// many commands the killed program had answered.
struct Played {
    const std::vector<Saved>& states;
    int answered = 0;
};

/// The names that the states allowed have, and whose value found is that of none of them. What
/// only the launch brought is not counted.
std::vector<Loss> lost(const Saved& found, const std::vector<Saved>& allowed) {
    std::set<std::string> names;
    for (const Saved& state : allowed) {
        for (const auto& entry : state) {
            names.insert(entry.first);
        }
    }
    const auto valueOf = [](const Saved& state, const std::string& name) {
        const auto place = state.find(name);
        return place == state.end() ? Json() : place->second;
    };
    // The home screen gives a free slot a new client, with credits of its own.
    std::vector<std::string> drawnAnew;
    for (const auto& [name, value] : found) {
        if (!name.starts_with("client ")) continue;
        const bool wasFree = std::ranges::any_of(
            allowed, [&](const Saved& state) { return valueOf(state, name).is_null(); });
        if (wasFree && std::ranges::none_of(allowed, [&](const Saved& state) {
                return alike(valueOf(state, name), value);
            })) {
            drawnAnew.push_back(name);
            drawnAnew.push_back("Slot" + name.substr(name.find(' ') + 1));
        }
    }
    std::vector<Loss> missing;
    for (const std::string& name : names) {
        if (std::ranges::any_of(drawnAnew, [&](const std::string& part) {
                return name == part || name.ends_with(part);
            })) {
            continue;
        }
        const auto valueIn = [&](const Saved& state) { return valueOf(state, name); };
        const Json value = valueIn(found);
        if (std::ranges::none_of(
                allowed, [&](const Saved& state) { return alike(valueIn(state), value); })) {
            // What was found, as a change from the last state allowed.
            missing.push_back(
                {name, fmt::format("{}: {} (from {})", name,
                                   toJsonText(Json::diff(valueIn(allowed.back()), value)),
                                   toJsonText(valueIn(allowed.back())).substr(0, 200))});
        }
    }
    return missing;
}

/// The driver program plays at random while the same game runs here step for step; it is killed at
/// a random moment, and the save it leaves is launched here and compared with what this game held.
class KillTest : public testing::Test {
protected:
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
            const std::string command = choose(*game);
            trail_.push_back(command);
            steps.clear();
            played.send(command);
            apply(*game, command);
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
            const auto faults = played.answer(Clock::now() + 60s).value();
            if (!parseJson(faults).value().at("faults").empty()) {
                fail(fmt::format("the program played reports {}", faults));
            }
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

    /// Until the saves are loaded and a screen is up.
    void settle(desktop::Driver& game) {
        for (int steps = 0; savedNow() == std::nullopt || game.screens().size() < 2 ||
                            game.screens().back() == "QVContentLoading";
             ++steps) {
            if (steps == 60 * 20) fail(fmt::format("the game does not start: {}", game.screens()));
            game.step();
        }
    }

    // What the player does

    std::string choose(desktop::Driver& game) {
        if (suspended_) return "resume";
        if (const Alert* dialog = game.dialog(); dialog && !dialog->buttons.empty()) {
            return fmt::format("answer {}",
                               random_.between(1, static_cast<int>(dialog->buttons.size())));
        }
        const auto things = game.tree();
        std::vector<Description> buttons;
        for (const Description& seen : things) {
            const bool isButton = seen.value.starts_with("bt_") || seen.value.ends_with("pressed");
            if (isButton || seen.kind == Description::Kind::text) buttons.push_back(seen);
        }
        const int draw = random_.between(1, 100);
        if (draw <= 45 && !buttons.empty()) return tapOn(random_.pick(buttons).bounds.center());
        if (draw <= 55) return tapOn({random_.uniform(0, 320), random_.uniform(0, 480)});
        if (draw <= 90) return fmt::format("wait {}", random_.between(16, 1500));
        if (draw <= 95) return "back";
        if (draw <= 98) return "suspend";
        return fmt::format("skip {}", random_.between(1, 7200));
    }

    static std::string tapOn(Vec2 point) {
        return fmt::format("tap {:.1f} {:.1f}", point.x, point.y);
    }

    /// As the driver program does it.
    void apply(desktop::Driver& game, const std::string& command) {
        std::istringstream words(command);
        std::string verb;
        words >> verb;
        if (verb == "tap") {
            double x = 0;
            double y = 0;
            words >> x >> y;
            game.tap({x, y});
        } else if (verb == "wait") {
            int time = 0;
            words >> time;
            game.wait(Millis(time));
        } else if (verb == "skip") {
            int time = 0;
            words >> time;
            game.skip(Seconds(time));
        } else if (verb == "answer") {
            int button = 0;
            words >> button;
            game.answer(button);
        } else if (verb == "back") {
            game.back();
        } else if (verb == "suspend") {
            game.suspend();
            suspended_ = true;
        } else if (verb == "resume") {
            game.resume();
            suspended_ = false;
        }
    }

    void expectNoFaults(const desktop::Driver& game, std::string_view which) {
        if (!game.faults().empty()) fail(fmt::format("{} reports {}", which, game.faults()));
    }

    [[noreturn]] void fail(std::string_view what) {
        throw std::runtime_error(fmt::format("seed {}, round {}: {}\nafter: {}", seed_, round_,
                                             what, fmt::join(trail_, ", ")));
    }

    const std::uint64_t seed_ = fromEnvironment("KILLS_SEED", 1) * 1000;
    Random random_{seed_};
    TemporaryFolder save_;
    TemporaryFolder copies_;
    Seconds epoch_ = desktop::DriverOptions{}.epoch;
    Saved before_;
    int round_ = 0;
    bool suspended_ = false;
    std::vector<std::string> trail_;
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
