#pragma once

#include "game/model/TrainingResult.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// "Training Results". Making it turns a workout's points into the current client's stat and the
/// player's coins; it then shows both, and leads back to the client screen.
class ContentMinigameOver : public Popup {
public:
    ContentMinigameOver(QVContentStack& stack, MinigameOverParams params);

private:
    void onOpening() override;
    void closeButtonEvent() override;
    void shareButtonEvent();

    void addScore(double points);
    void addCoins(double coins);
    void addStat(double change);
    void addButtons();

    MinigameOverParams params_;
};

}  // namespace game
