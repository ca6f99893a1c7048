/*
 * Presses a button in the shop, leaves by the back key and lifts the finger during the fade, to
 * show that the late release neither opens another screen nor disturbs the return.
 */
#include "support/TrainerTest.hpp"

namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using HeldButtonTest = support::TrainerTest;

TEST_F(HeldButtonTest, AButtonLetGoWhileItsScreenFadesOpensNothing) {
    openClient();
    tap("GADGETS");
    waitForScreen("ContentEquipmentShop");
    const auto coins = waitFor("bt_getmorecoins_notpressed").center();
    driver().touch(TouchPhase::began, 1, coins);
    driver().step();
    driver().back();
    ASSERT_EQ(topScreen(), "ContentFadeToBlack");

    driver().touch(TouchPhase::ended, 1, coins);
    wait(2s);
    EXPECT_THAT(screens(), testing::ElementsAre("ContentBackground", "ContentClientManager"));
}

}  // namespace
