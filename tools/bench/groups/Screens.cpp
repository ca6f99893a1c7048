// Each screen and each workout, reached by touches as a player reaches them, on a veteran's save.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "bench/Measuring.hpp"
#include "desktop/driver/Driver.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/base/Console.hpp"
#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"
#include "play/Veteran.hpp"

namespace bench {
namespace {

using namespace desktop;
using Clock = std::chrono::steady_clock;
using game::Workout;

/// Long enough for a popup to open or close, and for a fade.
constexpr Millis kBeat{400};
constexpr int kPatience = 600;  ///< Steps.

/// The game, drawn at every step, and the longest step with its frame on the way to a screen
/// from the first. Under valgrind the way is not drawn, which would take most of a run.
class Tour {
public:
    Tour() {
        {
            Driver first(options(), silence);
            first.wait(2s);
            support::makeVeteran();
            first.quit();
        }
        driver_.emplace(options(), silence);
    }

    Driver& driver() { return *driver_; }
    Millis longestStep() const { return longest_; }
    const std::string& longestOn() const { return longestOn_; }

    /// Draws every step from now on.
    void draw() { drawing_ = true; }

    void wait(Millis time) {
        for (Millis waited{}; waited < time; waited += kStep) {
            step();
        }
    }

    void step() {
        const auto start = Clock::now();
        driver_->step();
        if (drawing_) require<Renderer>().drawOffscreen();
        const Millis took = Clock::now() - start;
        if (took > longest_) {
            longest_ = took;
            longestOn_ = top();
        }
    }

    std::string top() const { return driver_->screens().back(); }

    std::vector<Bounds> findAll(std::string_view name) const {
        std::vector<Bounds> places;
        for (const Description& seen : driver_->tree()) {
            if (seen.kind != Description::Kind::shape && seen.value == name) {
                places.push_back(seen.bounds);
            }
        }
        return places;
    }

    void until(const std::function<bool()>& holds, std::string_view what) {
        for (int steps = 0; !holds(); ++steps) {
            if (steps == kPatience) throw std::runtime_error(fmt::format("no {}", what));
            step();
        }
    }

    void tap(std::string_view name) {
        until([&] { return !findAll(name).empty(); }, name);
        touch(findAll(name).back().center());
    }

    void touch(Vec2 point) {
        driver_->touch(TouchPhase::began, 1, point);
        step();
        driver_->touch(TouchPhase::ended, 1, point);
        step();
    }

    void reach(std::string_view screen) {
        until([&] { return top() == screen; }, screen);
        wait(kBeat);
    }

    /// The home screen, with a request for feedback put off.
    void home() {
        until([&] { return !findAll("game_title").empty(); }, "title");
        // The launch is timed apart, as the first frame.
        longest_ = {};
        wait(2 * kBeat);
        if (top() == "QVContentFeedback") tap("Later");
        reach("ContentHome");
    }

    /// The middle client, with its briefing still up.
    void briefing() {
        home();
        const auto fromMiddle = [](const Bounds& place) {
            return std::abs(place.center().x - 160);
        };
        until([&] { return !findAll("PLAY").empty(); }, "PLAY");
        touch(std::ranges::min(findAll("PLAY"), {}, fromMiddle).center());
        reach("ContentBriefing");
    }

    /// The client screen, with the briefings and the coach marks put away.
    void client() {
        briefing();
        for (int beat = 0; beat < 12; ++beat) {
            const std::string shown = top();
            if (shown == "ContentBriefing") tap("GOT IT!");
            if (shown == "ContentDietBriefing") tap("bt_next_notpressed");
            if (shown == "ContentClientManager") touch({160, 240});
            wait(kBeat);
        }
        reach("ContentClientManager");
    }

    void launcher() {
        client();
        tap("WORKOUT");
        wait(2 * kBeat);
        if (top() == "ContentFavoriteMinigame") tap("OK!");
        reach("ContentMinigameLauncher");
    }

    /// The workout under way, past its how-to.
    void workout(Workout workout) {
        launcher();
        const game::WorkoutTile tile = game::tileOf(workout);
        tap(tile.style.defaultImage);
        const std::string_view path = tile.route.path;
        const std::string screen{path.substr(path.rfind('.') + 1)};
        until([&] { return top() == screen || top() == "ContentTutorial"; }, screen);
        wait(kBeat);
        if (top() == "ContentTutorial") touch({160, 240});
        reach(screen);
    }

private:
    static void silence() {
        require<Console>().sink = [](std::string_view) {};
    }

    DriverOptions options() const { return {{.dataFolder = folder_.path()}}; }

    TemporaryFolder folder_;
    std::optional<Driver> driver_;
    Millis longest_{};
    std::string longestOn_;
    bool drawing_ = !underValgrind();
};

/// Steps and frames of the screen that `way` leads to, timed apart: `stepMs` is a step alone on
/// average and `playMs` the longest step alone, while the screen or workout is under way.
void onScreen(benchmark::State& state, const std::function<void(Tour&)>& way) {
    Tour tour;
    way(tour);
    // A beat of the screen is drawn before its frames count, as on the way there.
    if (underValgrind()) {
        tour.draw();
        tour.wait(kBeat);
    }
    auto& renderer = require<Renderer>();
    Clock::duration stepping{};
    Clock::duration longest{};
    {
        const CountedScope counted;
        for (auto _ : state) {
            const auto start = Clock::now();
            tour.driver().step();
            const auto took = Clock::now() - start;
            stepping += took;
            longest = std::max(longest, took);
            renderer.drawOffscreen();
        }
    }
    countFrame(state);
    const auto steps = static_cast<double>(state.iterations());
    state.counters["stepMs"] = Millis(stepping).count() / steps;
    state.counters["playMs"] = Millis(longest).count();
    state.counters["changeMs"] = tour.longestStep().count();
    state.SetLabel("slowest on " + tour.longestOn());
}

void registerScreens() {
    const std::vector<std::pair<std::string, std::function<void(Tour&)>>> ways{
        {"home", &Tour::home},
        {"settings",
         [](Tour& tour) {
             tour.home();
             tour.tap("bt_options_notpressed");
             tour.reach("ContentSettings");
         }},
        {"medals",
         [](Tour& tour) {
             tour.home();
             tour.tap("bt_medals_notpressed");
             tour.reach("ContentMedals");
         }},
        {"briefing", &Tour::briefing},
        {"client", &Tour::client},
        {"launcher", &Tour::launcher},
    };
    for (const auto& [name, way] : ways) {
        benchmark::RegisterBenchmark(("Screens/" + name).c_str(), onScreen, way)
            ->Apply(inRealMillis);
    }
    for (int number = 1; number <= static_cast<int>(game::kWorkoutUnlocks.size()); ++number) {
        const auto workout = static_cast<Workout>(number);
        const std::string_view path = game::tileOf(workout).route.path;
        benchmark::RegisterBenchmark(
            fmt::format("Workouts/{}", path.substr(path.rfind('.') + 1)).c_str(), onScreen,
            [workout](Tour& tour) { tour.workout(workout); })
            ->Apply(inRealMillis);
    }
}

const bool kRegistered = (registerScreens(), true);

}  // namespace
}  // namespace bench
