#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVLoadingBar;
class QVTrialsManager;
}  // namespace qv

namespace game {

/// A client's energy as it stands when the bar is built, 116 by 34. While it is started, the bar
/// also grows with energy that is bought or earned.
class EnergyBar : public Group, public QVGameObject {
public:
    /// Where the energy button goes, from the bar's position: its label then lies on the bar.
    static constexpr Vec2 kButtonOffset{33, 0};

    explicit EnergyBar(Ref<const QVTrialsManager> energy);

    /// Moves the fill to the present balance, with that much more.
    void update(double comingEnergy = 0);

private:
    void onStart() override;
    void onStop() override;

    Ref<const QVTrialsManager> energy_;
    Ref<QVLoadingBar> bar_;
};

}  // namespace game
