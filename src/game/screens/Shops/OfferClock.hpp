#pragma once

#include <functional>
#include <string>

#include "game/config/Prelude.hpp"
#include "qvlibrary/persistence/clocks/QVRealWorldClocks.hpp"

namespace game {

/// The 48 hours for which the super bundle is cheaper. Making one starts an offer unless there is
/// one; an offer that is found to be over is cleared, so that the next visit starts another.
class OfferClock {
public:
    /// As it was when a clock last looked.
    static bool isOfferOn();

    /// `show` is given the offer button's label at once, and anew every minute.
    explicit OfferClock(std::function<void(const std::string&)> show);

    /// Saves the clock and ends its tick.
    void stop() { clocks_.gameObject_stop(); }

private:
    void tick(const RealWorldClock& clock);
    void update(const QVRealWorldClocks::Values& values);

    std::function<void(const std::string&)> show_;
    QVRealWorldClocks clocks_;
    Connection ticks_;
};

}  // namespace game
