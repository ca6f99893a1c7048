/*
 * Picks the sound and the picture for a grade of timing, and lets the picture animate and then
 * remove itself.
 */
#include "game/minigames/frame/Praise.hpp"

#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

const SoundInfo& soundOf(Praise praise) {
    return praise == Praise::perfect ? sounds::Perfect : sounds::Good;
}

void showMessage(QVContent& screen, Praise praise, Vec2 place, Millis delay) {
    const char* frame = praise == Praise::perfect ? "icon_perfect" : "icon_good";
    const auto message =
        screen.put(newImage(MinigameStylesheet::sheet.frame(frame)), place.x, place.y);
    message->setScale(0.8);
    // Removal hangs on the rise, which at 400 ms outlasts the 350 ms fade, so the picture has
    // faded out before it goes. A cancelled rise removes it too, or it would stay on the screen.
    const auto remove = [message] { message->removeSelf(); };
    screen.transitionTo(message, {.alpha = 0, .time = 350ms, .delay = delay});
    screen.transitionTo(message, {.y = place.y - 50,
                                  .time = 400ms,
                                  .delay = delay,
                                  .onComplete = remove,
                                  .onCancel = remove});
}

}  // namespace game
