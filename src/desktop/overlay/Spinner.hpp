#pragma once

#include "desktop/overlay/Look.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/time/Timers.hpp"

namespace desktop {

/// The busy indicator: a ring of dots that keeps touches and keys from the game, though not from
/// the dialogs above it.
class Spinner : public BusyIndicator {
public:
    void setShown(bool shown) override;

private:
    void draw();

    Ref<Group> view_;
    Timer turning_;
    Connection keys_;
};

}  // namespace desktop
