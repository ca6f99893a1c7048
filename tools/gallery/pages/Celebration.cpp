/*
 * Sets a figure and an animated message going together and takes the picture in mid-celebration.
 * Events keyed in the message's animation call throwConfetti, which adds an emitter to a shared
 * group.
 */
#include "gallery/Figures.hpp"
#include "qvlibrary/effects/QVParticleLoader.hpp"

namespace gallery {

/// A cheering client under the banner, whose events throw the confetti.
void showCelebration(Page& page) {
    // Put before the figure and the message, so that the confetti falls behind them.
    const auto confetti = page.put(make<Group>(), 160, 140);
    // Holds the group by value, since events arrive after this function has returned.
    const auto throwConfetti = [confetti](QVSkeleton&, const TrackEntry&, int, const KeyedEvent&) {
        confetti->insert(
            QVParticleLoader::newEmitter({.filePath = "assets/Particles/confetti.json"}));
    };
    const auto figure =
        page.put(make<game::Character>(clientOf(game::Gender::female, 30, 60, 4)), 160, 450);
    figure->runFinalAnimation(true);

    const auto message = page.add<QVSkeleton>(SkeletonConfig{
        .json = "assets/Message/message.json",
        .animationStates = {{"State", {.animations = {"success"}, .onEvent = throwConfetti}}},
        .baseImageSheetFolder = "assets/Message/",
        .gameObject = SkeletonGameObject{}});
    message->setPosition(160, 90);
    message->gameObject_start();
    message->setAnimationByName("success");
    page.settleTime = 1800ms;
}

}  // namespace gallery
