/*
 * Scrolls a scene by hand on every frame: two backgrounds move, a group slides left, and a stage
 * fills that group with pick-ups. The stage asks its configuration for more items whenever its
 * buffer needs them, so the trail has no end. The page keeps both the stage and the frame
 * connection beyond the end of showScenery.
 */
#include "engine/base/Random.hpp"
#include "engine/time/Frames.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/scenery/QVMovingBackground.hpp"
#include "qvlibrary/widgets/scenery/QVStage.hpp"

namespace gallery {
namespace {

/// Lays a trail of pick-ups ahead of the screen, one for every refill.
StageConfiguration endlessTrail() {
    // The frame is picked at random when the item is built, not when its parameters are queued.
    const auto newPickUp = [](const StageItemParams& params) {
        const char* const frames[] = {"icon_coin", "icon_energy", "icon_cardio"};
        auto pickUp = newImage(kGeneralSheet.frame(require<Random>().pick(frames)));
        pickUp->setPosition(params.triggerX, params.triggerY);
        return pickUp;
    };
    // An empty buffer starts the trail at x 380, and later items follow at 430, 480 and so on. The
    // sine keeps y between 110 and 190; at x 380 it gives about 120.
    return {.minimumBufferSize = 3, .addNewItemParamsToBuffer = [=](QVStage& stage) {
                const auto& buffer = stage.itemParamsBuffer();
                // The front of the buffer is taken as the item furthest ahead, and the next one
                // goes 50 beyond it.
                const double x = buffer.empty() ? 380 : buffer.front()->triggerX + 50;
                stage.addParamsToBuffer(
                    {.triggerX = x, .triggerY = 150 + 40 * std::sin(x / 70), .newItem = newPickUp});
            }};
}

}  // namespace

void showScenery(Page& page) {
    const auto beach = page.add<QVMovingBackground>(QVMovingBackground::Params{
        .images = {{.file = "assets/General/bg_home.png", .width = 384, .height = 568}},
        .sense = {-1, 0},
        .velocity = 0.5});
    const auto rope = page.add<QVMovingBackground>(
        QVMovingBackground::Params{.images = {{.sheet = kTilesSheet, .imageName = "tile_rope1"}},
                                   .sense = {-1, 0},
                                   .velocity = 2});
    const auto road = page.add<Group>();
    const auto stage = page.keep(std::make_shared<QVStage>(*road, endlessTrail()));

    // The road moves before the stage updates, so the stage works with this frame's position. Its
    // step of 2 matches the rope's velocity, which keeps the pick-ups in pace with the rope. The
    // closure copies the handles and so keeps all four objects alive.
    page.keep(std::make_shared<Connection>(require<Frames>().enterFrame.listen([=](const auto&) {
        beach->moveBackground();
        rope->moveBackground();
        road->translate(-2, 0);
        stage->update();
    })));
    page.caption("a stage of pick-ups before two moving backgrounds", 160, 16);
    page.settleTime = 4s;
}

}  // namespace gallery
