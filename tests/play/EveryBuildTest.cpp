/*
 * Runs the game once for each of six builds, four stores plus a simulator and a debug variant, and
 * checks that it reaches the home screen. Listeners put in place before the launch note in a set
 * which host services the game asks for by named event. The microsoft build then goes through ads,
 * a purchase, a rating and a suspension, and must have asked for all four services; the other
 * builds must have asked for none.
 */
#include <set>

#include "engine/base/NamedEvents.hpp"
#include "engine/native/StorePlugins.hpp"
#include "game/config/ProductNames.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"
#include "support/PlayTest.hpp"

namespace qv {
namespace {

using namespace std::chrono_literals;

struct BuildCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Store store = Store::google;
    bool simulator = false;
    bool debug = false;
};

class EveryBuildTest : public support::PlayTest, public testing::WithParamInterface<BuildCase> {
protected:
    EveryBuildTest() {
        options.store = GetParam().store;
        options.simulator = GetParam().simulator;
        options.debug = GetParam().debug;
    }

    void beforeLaunch() override {
        overhear(windowsPhoneIAP::kCallPurchaseProduct, "purchase");
        overhear("WP8-rateApp", "rating");
        overhear("WP8-scheduleNotification", "reminders");
        // The banner event is named after the ad object's instance, which is known only once the
        // object is made. The second listener is therefore added from within the first.
        listeners_ += require<NamedEvents>().listen("WP8AdxFactory-new", [this](const Json& event) {
            overhear(asText(field(event, "instanceName")).value() + "-callShowBanner", "ads");
            return Json();
        });
    }

    void useThePhonesServices() {
        ads().showBanner();
        wait(2s);

        require<QVShop>().buy(require<QVProducts>().getProduct(game::kProductCoinPack1));
        waitUntil([&] { return driver().dialog() != nullptr; }, "the store's question");
        driver().answer(1);
        wait(1s);
        EXPECT_EQ(require<QVCredits>().getCredits(game::kCreditSoftCurrency), 800);

        EXPECT_TRUE(QVRate::rate());
        // No call here asks for a reminder outright; the game must have scheduled one by itself by
        // the time it is back.
        driver().suspend();
        driver().resume();
    }

    /// The services that the Windows phone host was asked for.
    std::set<std::string> bridged;

private:
    void overhear(const std::string& event, const char* service) {
        listeners_ += require<NamedEvents>().listen(event, [this, service](const Json&) {
            bridged.insert(service);
            return Json();
        });
    }

    // Declared after bridged, so it is destroyed first, as the callbacks write to bridged.
    Connections listeners_;
};

TEST_P(EveryBuildTest, ReachesTheHomeScreenAndOnlyTheWindowsPhoneUsesItsHost) {
    waitForScreen("ContentHome");
    EXPECT_TRUE(sees("bt_options_notpressed"));

    if (GetParam().store == Store::microsoft) {
        useThePhonesServices();
        // The set is sorted, so the names are listed in alphabetical order, not in the order of
        // the calls.
        EXPECT_THAT(bridged, testing::ElementsAre("ads", "purchase", "rating", "reminders"));
    } else {
        EXPECT_THAT(bridged, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, EveryBuildTest,
                         testing::Values(BuildCase{"google"}, BuildCase{"apple", Store::apple},
                                         BuildCase{"amazon", Store::amazon},
                                         BuildCase{"microsoft", Store::microsoft},
                                         BuildCase{.name = "simulator", .simulator = true},
                                         BuildCase{.name = "debug", .debug = true}),
                         [](const auto& build) { return std::string(build.param.name); });

}  // namespace
}  // namespace qv
