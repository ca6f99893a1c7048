#pragma once

#include "game/minigames/ContentTutorial/ContentTutorialData.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Explains a workout with a picture and moving hands. The game is paused for as long as it is on
/// the stack; a touch anywhere closes it.
class ContentTutorial : public Popup {
public:
    ContentTutorial(QVContentStack& stack, const HowToParams& params);

private:
    void onOpening() override;
    void onClosed() override;

    void addHand(const ContentTutorialData::SpriteHand& hand);
    void addHand(const ContentTutorialData::CircleHand& hand);
    void addHand(const ContentTutorialData::SwipeHand& hand);
    void swipeLoop(const ContentTutorialData::SwipeHand& hand, const Ref<DisplayObject>& image);
};

}  // namespace game
