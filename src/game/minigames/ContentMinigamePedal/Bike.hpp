#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/effects/QVSkeleton.hpp"

namespace game {

class Character;

/// The exercise bike, which spins from the moment it is made and pauses with the game. Its time
/// scale drives the flywheel; the pedals stay under the rider's feet.
class Bike : public QVSkeleton {
public:
    explicit Bike(const Ref<Character>& rider);

private:
    void followFeet();

    std::weak_ptr<Character> rider_;
};

}  // namespace game
