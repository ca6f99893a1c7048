#pragma once

#include "engine/display/Group.hpp"
#include "game/screens/ContentHome/SlotsData.hpp"

namespace game {

class Case;
class Character;

/// One mat of the gym: its client with a name plate and PLAY, or a silhouette with the price.
class ClientSlot : public Group {
public:
    ClientSlot(SlotData data, Action onPlay, Action onBuy);

    /// Shows the slot's present client. A figure that is there already goes on as it is.
    void update();

    void stop();

private:
    void addTatame();
    void updateFigure(const Ref<Case>& client);
    Ref<DisplayObject> newNameHolder(const Ref<Case>& client) const;
    Ref<DisplayObject> newSlotButton(bool playable) const;
    double price() const;

    SlotData data_;
    Action onPlay_;
    Action onBuy_;
    Ref<Character> character_;
    Ref<DisplayObject> silhouette_;
    Ref<DisplayObject> holder_;
    Ref<DisplayObject> button_;
};

}  // namespace game
