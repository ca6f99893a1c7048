/*
 * Builds the popup in which the current client states a wish, then plays a greeting once it is
 * open. The constructor takes the story from CaseManager's current case, marks that case as
 * briefed and keeps the gender, which greet() needs later to pick the voice. The button and the
 * deadline signal are two separate ways out.
 */
#include "game/screens/ContentBriefing/ContentBriefing.hpp"

#include "game/model/CaseManager.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/StoryPicture.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

constexpr Size kBox{300, 330};

}  // namespace

ContentBriefing::ContentBriefing(QVContentStack& stack, const BriefingParams& params)
    : Popup(stack, {.box = kBox,
                    .animated = params.animated,
                    .growTime = 400ms,
                    .dimTime = 400ms,
                    .closeSound = &sounds::MenuOut,
                    .onClosed = params.callback,
                    .leavesWhenShrinkCancelled = false}),
      animated_(params.animated) {
    // There must be a current case by now, as the pointer is used unchecked.
    const Ref<Case> client = require<CaseManager>().getCurrentCase();
    const Story& story = client->story();
    // The case counts as briefed as soon as the popup is built, not when the player dismisses it.
    client->setDisplayedBriefing();
    gender_ = story.gender;

    addTitle(client->name(), 1.3);

    // The text and the button sit at equal distances from the middle, 0.33 * 330 = 108.9 units,
    // with the picture between them.
    contentGroup().put(newStoryText(story.text), 0, -0.33 * kBox.height);

    contentGroup().put(newStoryPicture(story.successImage), 0, 0);
    contentGroup().put(newButton({.style = general::button::No,
                                  .label = "GOT IT!",
                                  .onRelease = [this] { closeButtonEvent(); }}),
                       0, 0.33 * kBox.height);
}

Ref<TextObject> ContentBriefing::newStoryText(const std::string& story) {
    return newText({.style = general::text::ExperienceBar,
                    .label = story,
                    .width = kBox.width - 80,
                    .align = TextAlign::center});
}

void ContentBriefing::onOpening() {
    // The client screen ends the client next, and lifts the stack's lock when it does.
    listenWhileActive(kDeadlineReached, [this](bool) { finish(StackLock::kept); });
}

void ContentBriefing::onOpened() {
    if (animated_) {
        greet();
    } else {
        // Without an opening animation the popup is open at once, so a short pause stands in for
        // it before the voice.
        startTimer(300ms, [this] { greet(); });
    }
}

void ContentBriefing::greet() const {
    require<QVAudio>().playSound(gender_ == Gender::male ? sounds::HelloMan : sounds::HelloWoman);
}

}  // namespace game
