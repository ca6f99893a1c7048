#pragma once

#include <string>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVTrialsManager;
class TextObject;
}  // namespace qv

namespace game {

class CreditButton;

/// The client's energy on the client screen: the bar, the button with the balance, and beneath them
/// the countdown to the next point. While it is started it also lets the energy regenerate.
class EnergyMeter : public Group, public QVGameObject {
public:
    EnergyMeter(Ref<QVTrialsManager> energy, const std::string& credit, Action onButton);

    /// "09:59", or "10+" for more than a period of ten minutes.
    static std::string countdown(Seconds left, Seconds period);

    // A popup may borrow these two, until `placeWidgets` takes them back.
    const Ref<CreditButton>& energyCurrencyButton() const { return energyCurrencyButton_; }
    const Ref<TextObject>& energyTimeText() const { return energyTimeText_; }
    void placeWidgets();

private:
    void onStart() override;
    void updateEnergy();

    Ref<QVTrialsManager> energy_;
    Ref<CreditButton> energyCurrencyButton_;
    Ref<TextObject> energyTimeText_;
};

}  // namespace game
