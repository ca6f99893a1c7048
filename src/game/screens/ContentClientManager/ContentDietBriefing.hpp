#pragma once

#include <string>

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Welcomes the player back with what the client's diet has done meanwhile.
class ContentDietBriefing : public Popup {
public:
    ContentDietBriefing(QVContentStack& stack, const DietBriefingParams& params);

    /// To one decimal and with its sign: "+3", "-2.5" or "0".
    static std::string changeLabel(double change);
};

}  // namespace game
