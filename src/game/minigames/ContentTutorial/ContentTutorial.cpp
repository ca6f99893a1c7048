/*
 * Builds a workout's how-to from its table entry: the picture first, then each hand through the
 * addHand overload for its kind. A sprite hand plays frames, a circling one follows a single
 * endless tween, and a swiping one chains two transitions that start each other again. Opening
 * sends the notice that pauses game objects and closing sends its counterpart, so the two have to
 * stay paired.
 */
#include "game/minigames/ContentTutorial/ContentTutorial.hpp"

#include <numbers>

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

using namespace ContentTutorialData;

const SpriteSheet kSheet = sheetIn(tutorialContentResourcesFolder, "ContentTutorial");
const ImageStyle kMovingHand = kSheet.frame("hand_spin");

}  // namespace

ContentTutorial::ContentTutorial(QVContentStack& stack, const HowToParams& params)
    : Popup(stack, {.box = {320, 370},
                    .boxY = -15,
                    .animated = params.animated,
                    .closeSound = nullptr,
                    .signals = {}}) {
    // A name without an entry throws here, before anything is put into the box.
    const HowTo& lesson = howTo(params.minigameName);
    box().put(newImage(kSheet.frame(lesson.image)), 0, 0);
    for (const Hand& hand : lesson.hands) {
        std::visit([this](const auto& kind) { addHand(kind); }, hand);
    }
}

void ContentTutorial::onOpening() {
    background()->setHitTestable(true);
    holdWhileActive(background()->touch.listen([this](const TouchEvent&) {
        closeButtonEvent();
        return true;
    }));
    sharedBus().notify(kPauseGameObjects);
}

void ContentTutorial::onClosed() {
    sharedBus().notify(kResumeGameObjects);
}

void ContentTutorial::addHand(const SpriteHand& hand) {
    const auto frames = frameIndexesFromImageSheetByName(*kSheet.info(), hand.images);
    const auto sprite = newSprite(kSheet.load(), {{"hand", frames, hand.time}});
    box().put(sprite, hand.place.x, hand.place.y);
    sprite->setXScale(hand.xScale);
    sprite->setRotation(hand.rotation);
    sprite->play();
}

void ContentTutorial::addHand(const CircleHand& hand) {
    // A sine drives x and a cosine y, so one angle gives the whole ellipse. From {55, 66} to {-45,
    // 166}, angle 0 is (5, 66), a quarter turn (-45, 116) and a half turn (5, 166).
    const auto placeAt = [hand, image = box().put(newImage(kMovingHand))](double angle) {
        image->setPosition(std::lerp(hand.from.x, hand.to.x, (1 + std::sin(angle)) / 2),
                           std::lerp(hand.from.y, hand.to.y, (1 - std::cos(angle)) / 2));
    };
    // Gives the hand its starting place before the tween's first step.
    placeAt(0);
    transitionTo(TweenSpec{.tracks = {trackBetween(0, 2 * std::numbers::pi, placeAt)},
                           .time = hand.time,
                           .iterations = Repeat::forever});
}

void ContentTutorial::addHand(const SwipeHand& hand) {
    swipeLoop(hand, box().put(newImage(kMovingHand)));
}

void ContentTutorial::swipeLoop(const SwipeHand& hand, const Ref<DisplayObject>& image) {
    // A round ends at toX, turned by -15 and transparent, so all three are put back before the
    // next.
    image->setPosition(hand.from);
    image->setRotation(0);
    image->setAlpha(1);
    // The callbacks run after this call has returned, so they hold copies of the hand and of the
    // image's reference. A round takes twice hand.time: 500ms to swipe and 500ms to fade make one
    // second.
    const auto again = [this, hand, image] { swipeLoop(hand, image); };
    const auto fade = [this, hand, image, again] {
        transitionTo(image, {.alpha = 0, .time = hand.time, .onComplete = again});
    };
    transitionTo(image, {.x = hand.toX, .rotation = -15, .time = hand.time, .onComplete = fade});
}

}  // namespace game
