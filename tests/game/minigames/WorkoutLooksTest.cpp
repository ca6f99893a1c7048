/*
 * Plays each workout for a few seconds on every screen size, takes pictures and checks that
 * nothing the player needs is cut off or lies under the banner. A shared helper does the playing
 * and the checking, given the workout, a name for the picture and the items to watch. Equipment is
 * added on some sizes, so that the pictures cover both plain and equipped scenes.
 */
#include "game/model/EquipmentData.hpp"
#include "game/ui/BannerHolder.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "support/WorkoutTest.hpp"
#include "support/players/Balancer.hpp"
#include "support/players/BeatPlayers.hpp"
#include "support/players/Hooper.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"
#include "support/players/TireRunner.hpp"

namespace game {
namespace {

using namespace support;

class WorkoutLooks : public WorkoutTest {
protected:
    /// Plays for a while, and checks that what the player has to watch is wholly above the banner.
    template <class Player>
    void look(const Route<>& workout, const std::string& picture,
              std::vector<std::string_view> watched) {
        openWorkout(workout);
        Player(driver(), Skill::good).playFor(5s);
        screenshot(picture);

        Bounds free = require<QVScreenDimensions>().visible();
        // The banner lies along the bottom, and y grows downwards, so its height comes off yMax.
        free.yMax -= BannerHolder::kHeight;
        // These two are checked in every workout, even when the caller names nothing else to
        // watch.
        watched.insert(watched.end(), {"holder_powergifts", "bt_tutorial_notpressed"});
        for (const std::string_view name : watched) {
            const Bounds place = waitFor(name);
            // Cutting a rectangle to the free area leaves it unchanged only if it was wholly
            // inside. One that reaches 5 below yMax loses those 5 and no longer equals itself.
            EXPECT_EQ(place.intersected(free), place) << name << " in " << picture;
        }
    }
};

TEST_F(WorkoutLooks, NothingIsCutOffOrUnderTheBanner) {
    onEveryScreenSize([this](const std::string& size) {
        for (const Equipment& gadget : EquipmentData::equipments()) {
            // The equipment with a bonus above 40 is worn on all sizes but this one, which keeps
            // the plain look.
            if (size != "640x960" && gadget.bonus > 40) client().addEquipment(gadget);
        }
        look<Runner>(routes::minigameRun, "run-" + size, {"bar_base", "bt_press_notpressed"});
        look<Cyclist>(routes::minigamePedal, "pedal-" + size, {"bar_base", "pedal_center"});
        look<Lifter>(routes::minigameWeight, "weight-" + size, {"weight"});
        look<RopeJumper>(routes::minigameRope, "rope-" + size, {});
        // Only the rope workout is followed to its result, which stands for the result screen of
        // them all on this size.
        EXPECT_GT(resultPoints(), 0);
        screenshot("result-" + size);

        startWorkout(routes::minigameRun);
        tap("bt_tutorial_notpressed");
        // Gives the how-to time to come in before its picture is taken.
        wait(700ms);
        screenshot("howto-" + size);
    });
}

TEST_F(WorkoutLooks, NorInTheWorkoutsOfTheLaterLevels) {
    onEveryScreenSize([this](const std::string& size) {
        for (const Equipment& gadget : EquipmentData::equipments()) {
            // Here a single size wears all the equipment, whatever its bonus, and the others show
            // the plain scenes.
            if (size == "768x1024") client().addEquipment(gadget);
        }
        look<Dancer>(routes::minigameAerobics, "aerobics-" + size, {"life1"});
        look<DumbbellLifter>(routes::minigameDumbbells, "dumbbells-" + size,
                             {"empty_slot", "bt_dumbbellleft_notpressed"});
        look<TireRunner>(routes::minigameTires, "tires-" + size, {"timer_hud"});
        look<Balancer>(routes::minigameBarbell, "barbell-" + size, {"weight", "mitter_bg"});
        look<Hooper>(routes::minigameHulaHoop, "hoop-" + size, {"bt_press_notpressed"});
    });
}

}  // namespace
}  // namespace game
