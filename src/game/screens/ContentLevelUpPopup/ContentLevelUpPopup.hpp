#pragma once

#include <vector>

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Pays the coins of a new level as it is built, and shows the level and what it unlocks. A level
/// with a medal presents that before the popup can be closed.
class ContentLevelUpPopup : public Popup {
public:
    ContentLevelUpPopup(QVContentStack& stack, LevelUpPopupParams params);

private:
    void addStar(int level, double y);
    void addCoins(double coins, double y);
    void addPrizes(const std::vector<Ref<DisplayObject>>& prizes, double y);

    void onOpening() override;
    void onClosed() override;
    void presentMedal();
    void setClosable(bool closable);

    LevelUpPopupParams params_;
    const MedalInfo* medal_ = nullptr;
    Ref<WidgetButton> okButton_;
};

}  // namespace game
