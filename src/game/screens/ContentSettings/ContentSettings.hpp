#pragma once

#include "game/ui/Popup.hpp"

namespace game {

/// The player's three switches, "Restore Purchases" and the legal links. Each switch is stored by
/// the service that it controls.
class ContentSettings : public Popup {
public:
    explicit ContentSettings(QVContentStack& stack);

private:
    void addSwitches();
};

}  // namespace game
