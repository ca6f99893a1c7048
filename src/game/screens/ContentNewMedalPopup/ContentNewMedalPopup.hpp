#pragma once

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Presents the medal that the trainer's new level has brought.
class ContentNewMedalPopup : public Popup {
public:
    ContentNewMedalPopup(QVContentStack& stack, NewMedalPopupParams params);

private:
    void addMedal(const MedalInfo& medal);
    void onOpening() override;
    void onClosed() override;

    NewMedalPopupParams params_;
};

}  // namespace game
