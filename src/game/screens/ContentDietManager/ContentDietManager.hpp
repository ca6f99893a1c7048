#pragma once

#include "game/screens/FullScreen.hpp"

namespace game {

class Case;

/// "DIET SELECTION": the current client's stats, the super shakes and the six diets. A case that
/// reaches its end while this screen is open is ended from here.
class ContentDietManager : public FullScreen {
public:
    explicit ContentDietManager(QVContentStack& stack);

private:
    void onStart() override;

    /// The panels sit lower when there is no banner.
    void placePanels(double shakesAt, double dietsAt);
    void showTutorial();

    void backButtonEvent();
    void softCurrencyButtonEvent();
    void deadlineReached(bool isSuccessful);

    Ref<Case> currentCase_;
    Ref<Group> shakesInfo_;
    Ref<Group> buttonsGroup_;
    bool didFadeOut_ = false;
};

}  // namespace game
