#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVLoadingBar;
class QVTrialsManager;
}  // namespace qv

namespace game {

/// A client's energy as it stands when the bar is built, 116 by 34. It does not follow
/// regeneration or spending; while it is started, it grows with energy that is bought or earned.
class EnergyBar : public Group, public QVGameObject {
public:
    /// Where the energy button goes, from the bar's position: its label then lies on the bar.
    static constexpr Vec2 kButtonOffset{33, 0};
    /// Energy announced on top of the bar's value that fills it whatever the maximum.
    static constexpr double kFillingEnergy = 6;

    explicit EnergyBar(Ref<const QVTrialsManager> energy);

private:
    void onStart() override;
    void onStop() override;
    /// Moves the fill to the bar's value with that much more energy to come.
    void announce(double comingEnergy);

    Ref<QVLoadingBar> bar_;
};

}  // namespace game
