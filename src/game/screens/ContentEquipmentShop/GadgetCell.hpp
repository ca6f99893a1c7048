#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/EquipmentData.hpp"

namespace qv {
class QVStateButton;
}

namespace game {

/// One gadget on its shelf: picture, bonus, name, and a button that is for sale, bought or locked.
class GadgetCell : public Group {
public:
    struct Params {
        const Equipment& gadget;
        bool locked = false;
        Action onBuy;
        std::function<void(const Ref<DisplayObject>& lock)> onLocked;
    };

    explicit GadgetCell(const Params& params);

    const Equipment& gadget() const { return gadget_; }

    /// Takes chain and padlock away too.
    void showBought();

private:
    void addDescription();
    void addButton(const Params& params);

    const Equipment& gadget_;
    Ref<QVStateButton> button_;
    Ref<DisplayObject> chain_;
    Ref<DisplayObject> lock_;
};

}  // namespace game
