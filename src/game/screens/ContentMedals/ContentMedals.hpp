#pragma once

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Lists the trainer's six medals, earned or not, with the level of the next.
class ContentMedals : public Popup {
public:
    ContentMedals(QVContentStack& stack, MedalsPopupParams params);

private:
    void onClosed() override;

    MedalsPopupParams params_;
};

}  // namespace game
