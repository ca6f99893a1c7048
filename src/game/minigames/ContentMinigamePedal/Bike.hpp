#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/effects/QVSkeleton.hpp"

namespace game {

class Character;

/// The exercise bike, which spins from the moment it is made and pauses with the game. Its time
/// scale drives the flywheel; the pedals stay under the feet of whoever rides it.
class Bike : public QVSkeleton {
public:
    Bike();

    void seat(const Ref<Character>& rider) { rider_ = rider; }

private:
    void followFeet();

    std::weak_ptr<Character> rider_;
};

}  // namespace game
