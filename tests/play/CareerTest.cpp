#include <algorithm>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "game/model/DietData.hpp"
#include "game/model/EquipmentData.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/Unlocks.hpp"
#include "support/Environment.hpp"
#include "support/TrainerTest.hpp"
#include "support/players/Balancer.hpp"
#include "support/players/BeatPlayers.hpp"
#include "support/players/Hooper.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"
#include "support/players/TireRunner.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using game::MinigameType;
using game::Workout;
using testing::IsEmpty;

constexpr std::array kTypes{MinigameType::cardio, MinigameType::muscle, MinigameType::fat};

/// A trainer's career by touches alone, from a new install: each client is trained to the goal with
/// the workouts of the stat that lags most, every diet is tried as it opens, and every gadget is
/// bought once the coins allow. Waits for energy are skipped, and the game is relaunched after each
/// client and every ten workouts. CAREER_LEVEL chooses the level to reach (`./check` stops at 2)
/// and CAREER_SEED the draws of the clients.
class CareerTest : public TrainerTest {
protected:
    CareerTest() { options.seed = fromEnvironment("CAREER_SEED", 1); }

    void playTo(int goal) {
        while (level() < goal) {
            levelOfLastClient_ = level();
            takeClient();
            ++clients_;
            fmt::print("client {}: {} workouts in all, level {}, {} lost\n", clients_, workouts_,
                       level(), lost_);
            std::fflush(stdout);
            ASSERT_THAT(takeFaults(), IsEmpty()) << "after client " << clients_;
            relaunch(1h);
        }
        std::map<int, int> byNumber;
        for (const auto& [workout, times] : played_) {
            byNumber[game::workoutNumber(workout)] = times;
        }
        fmt::print(
            "level {} after {} clients ({} lost) and {} workouts, by number: {}\n"
            "diets: {}\ngadgets: {}\n",
            level(), clients_, lost_, workouts_, byNumber, diets_, gadgets_);
    }

    /// As the plate at the top reads.
    int level() {
        int shown = 0;
        const auto readsLevel = [&] {
            for (const std::string& text : texts()) {
                if (text.starts_with("Level ")) shown = std::stoi(text.substr(6));
            }
            return shown > 0;
        };
        waitUntil(readsLevel, "the level");
        return shown;
    }

    std::set<Workout> played() const {
        std::set<Workout> workouts;
        for (const auto& [workout, times] : played_) {
            workouts.insert(workout);
        }
        return workouts;
    }

    int levelOfLastClient_ = 0;
    std::set<std::string> diets_;
    std::set<std::string> gadgets_;

private:
    struct Row {
        double current = 0;
        double goal = 0;
    };

    void takeClient() {
        openClient();
        if (!caseHasEnded()) {
            chooseDiet();
            buyGadgets();
        }
        constexpr int kMostWorkouts = 150;
        for (int workouts = 0; !caseHasEnded(); ++workouts) {
            if (workouts == kMostWorkouts) throw std::runtime_error("the client never gets there");
            trainOnce();
        }
        if (std::ranges::count(screens(), "ContentCaseSuccess") > 0) {
            leaveSuccess();
            leaveHistory();
        } else {
            ++lost_;
            leaveFailure();
        }
    }

    /// One workout of the type whose stat is furthest from its goal, or a wait for energy.
    void trainOnce() {
        constexpr int kWorkoutsBetweenRelaunches = 10;
        if (energy() == 0) {
            // A point of energy comes back every ten minutes.
            driver().skip(101min);
            wait(2s);
            dismissBriefings();
            return;
        }
        const Workout workout = nextWorkout();
        play(workout);
        ++played_[workout];
        last_ = workout;
        if (++workouts_ % kWorkoutsBetweenRelaunches == 0 && !caseHasEnded()) {
            relaunch(10min);
            openClient();
        }
    }

    /// How far the stat has to go, as a share of its goal; 0 or less once it is there.
    double laggingBy(MinigameType type) {
        const Row row = rowOf(type == MinigameType::cardio   ? "icon_cardio"
                              : type == MinigameType::muscle ? "icon_muscle"
                                                             : "icon_fat");
        const double behind =
            type == MinigameType::fat ? row.current - row.goal : row.goal - row.current;
        return behind / std::max(row.goal, 1.0);
    }

    /// The least played open workout of the type that lags most, but never the last one again,
    /// which the game does not allow.
    Workout nextWorkout() {
        std::vector<std::pair<double, MinigameType>> lags;
        lags.reserve(std::size(kTypes));
        for (const MinigameType type : kTypes) {
            lags.emplace_back(laggingBy(type), type);
        }
        std::ranges::sort(lags, std::greater{});
        const int now = level();
        for (const auto& [lag, type] : lags) {
            auto open = game::unlockedWorkouts(type, now);
            std::erase(open, last_);
            if (open.empty()) continue;
            return *std::ranges::min_element(open, {}, [&](Workout workout) {
                const auto found = played_.find(workout);
                return found == played_.end() ? 0 : found->second;
            });
        }
        throw std::runtime_error("no workout is open");
    }

    /// The current value and the goal beside a stat's icon on the client's card.
    Row rowOf(std::string_view icon) {
        const Bounds place = waitFor(icon);
        std::vector<std::pair<double, double>> numbers;
        for (const Description& seen : driver().tree()) {
            const Vec2 middle = seen.bounds.center();
            const bool beside = middle.y > place.yMin && middle.y < place.yMax &&
                                middle.x > place.xMax && middle.x < place.xMax + 120;
            if (seen.kind == Description::Kind::text && beside && isNumber(seen.value)) {
                numbers.emplace_back(middle.x, std::stod(seen.value));
            }
        }
        if (numbers.size() != 2) throw std::runtime_error(fmt::format("{} has no goal", icon));
        std::ranges::sort(numbers);
        return {numbers[0].second, numbers[1].second};
    }

    /// As the meter reads "N / 10".
    int energy() {
        waitFor("icon_energy");
        for (const std::string& text : texts()) {
            if (const auto slash = text.find(" / "); slash != std::string::npos) {
                return std::stoi(text.substr(0, slash));
            }
        }
        throw std::runtime_error("no energy is shown");
    }

    int coins() {
        const Bounds holder = waitFor("coinHolder");
        for (const Description& seen : driver().tree()) {
            if (seen.kind == Description::Kind::text && holder.contains(seen.bounds.center()) &&
                isNumber(seen.value)) {
                return std::stoi(seen.value);
            }
        }
        throw std::runtime_error("no coins are shown");
    }

    static bool isNumber(std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(c); });
    }

    void play(Workout workout) {
        switch (workout) {
            case Workout::run: return train<Runner>(workout);
            case Workout::weight: return train<Lifter>(workout);
            case Workout::rope: return train<RopeJumper>(workout);
            case Workout::pedal: return train<Cyclist>(workout);
            case Workout::dumbbells: return train<DumbbellLifter>(workout);
            case Workout::tires: return train<TireRunner>(workout);
            case Workout::aerobics: return train<Dancer>(workout);
            case Workout::barbell: return train<Balancer>(workout);
            case Workout::hulaHoop: return train<Hooper>(workout);
        }
    }

    /// Tries each open diet that is new, and settles on the one whose daily gains help most.
    void chooseDiet() {
        const bool needsCardio = laggingBy(MinigameType::cardio) > 0;
        const bool needsMuscle = laggingBy(MinigameType::muscle) > 0;
        tap("DIETS");
        waitForScreen("ContentDietManager");
        putAwayCoachMarks();
        const game::Diet* best = nullptr;
        double bestGain = 0;
        for (const game::Diet& diet : game::DietData1()) {
            if (!sees(diet.name)) continue;
            if (diets_.insert(diet.name).second) {
                tap(diet.name);
                wait(500ms);
            }
            const game::Stats& perDay = diet.perDay;
            const double gain =
                (needsCardio ? perDay.cardio : 0) + (needsMuscle ? perDay.muscle : 0) - perDay.fat;
            if (!best || gain > bestGain) {
                best = &diet;
                bestGain = gain;
            }
        }
        if (best) tap(best->name);
        wait(500ms);
        tap("bt_back_notpressed");
        dismissBriefings();
    }

    /// Every open one that the coins pay for, those that the career has not had yet first. A gadget
    /// is the client's, so each client is equipped anew.
    void buyGadgets() {
        tap("GADGETS");
        waitForScreen("ContentEquipmentShop");
        putAwayCoachMarks();
        // Each price is tried once a visit: the coins shown may still be counting down.
        std::set<std::string> tried;
        for (bool bought = true; bought;) {
            bought = false;
            std::vector<std::pair<bool, std::string>> wanted;
            for (const game::Equipment& gadget : game::EquipmentData::equipments()) {
                wanted.emplace_back(gadgets_.contains(gadget.name), gadget.name);
            }
            std::ranges::sort(wanted);
            for (const auto& [had, name] : wanted) {
                const auto button = buttonUnder(name);
                if (!button || priceOn(*button) > coins() || !tried.insert(name).second) continue;
                driver().tap(button->center());
                wait(1s);
                if (topScreen() == "ContentPurchasePopup") tap("OK!");
                waitForScreen("ContentEquipmentShop");
                bought = true;
                break;
            }
        }
        for (const game::Equipment& gadget : game::EquipmentData::equipments()) {
            if (boughtGadget(gadget.name)) gadgets_.insert(gadget.name);
        }
        tap("bt_back_notpressed");
        dismissBriefings();
    }

    /// The price button under the gadget's name, while it is for sale.
    std::optional<Bounds> buttonUnder(const std::string& name) {
        const auto labels = findAll(name);
        if (labels.empty()) return std::nullopt;
        for (const Bounds& button : findAll("bt_buy_notpressed")) {
            if (isUnder(button, labels.back()) && priceOn(button) > 0) return button;
        }
        return std::nullopt;
    }

    static bool isUnder(const Bounds& thing, const Bounds& label) {
        return std::abs(thing.center().x - label.center().x) < 30 &&
               thing.center().y > label.center().y && thing.center().y < label.center().y + 50;
    }

    int priceOn(const Bounds& button) {
        for (const Description& seen : driver().tree()) {
            if (seen.kind == Description::Kind::text && button.contains(seen.bounds.center()) &&
                isNumber(seen.value)) {
                return std::stoi(seen.value);
            }
        }
        return 0;
    }

    /// Whether "BOUGHT" lies under the gadget's name.
    bool boughtGadget(const std::string& name) {
        const auto labels = findAll(name);
        if (labels.empty()) return false;
        return std::ranges::any_of(
            findAll("BOUGHT"), [&](const Bounds& mark) { return isUnder(mark, labels.back()); });
    }

    void putAwayCoachMarks() {
        wait(1s);
        const auto coaching = [this] {
            return std::ranges::any_of(
                texts(), [](const std::string& text) { return text.starts_with("Here you can"); });
        };
        for (int taps = 0; coaching() && taps < 5; ++taps) {
            tapAt(160, 240);
            wait(1s);
        }
    }

    int clients_ = 0;
    int lost_ = 0;
    int workouts_ = 0;
    std::map<Workout, int> played_;
    std::optional<Workout> last_;
};

TEST_F(CareerTest, ATrainerRisesThroughEveryWorkoutDietGadgetAndMedal) {
    const int goal = fromEnvironment("CAREER_LEVEL", 2);
    playTo(goal);
    reachHome();
    const int reached = level();
    ASSERT_GE(reached, goal);

    // What the level of the last client opened has all been used.
    std::set<Workout> open;
    for (const game::WorkoutUnlock& unlock : game::kWorkoutUnlocks) {
        if (unlock.level <= levelOfLastClient_) open.insert(unlock.workout);
    }
    EXPECT_EQ(played(), open);

    std::set<std::string> openDiets;
    for (int index = 1; game::isDietIndex(index); ++index) {
        if (game::dietUnlockLevel(index) <= levelOfLastClient_) {
            openDiets.insert(game::dietAt(index).name);
        }
    }
    EXPECT_TRUE(std::ranges::includes(diets_, openDiets)) << fmt::format("{}", diets_);

    // The first client pays too little for any gadget, and is all there is at level 1.
    std::set<std::string> openGadgets;
    for (const game::Equipment& gadget : game::EquipmentData::equipments()) {
        if (levelOfLastClient_ > 1 && gadget.lvlToUnlock <= levelOfLastClient_) {
            openGadgets.insert(gadget.name);
        }
    }
    EXPECT_TRUE(std::ranges::includes(gadgets_, openGadgets)) << fmt::format("{}", gadgets_);

    tap("bt_medals_notpressed");
    waitForScreen("ContentMedals");
    for (const game::MedalInfo& medal : game::PlayerLevelManager::getMedalsInfo()) {
        EXPECT_EQ(sees(medal.title), medal.level <= reached) << medal.title;
    }
}

}  // namespace
}  // namespace support
