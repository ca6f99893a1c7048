#include "game/screens/Shops/OfferClock.hpp"

#include "game/ui/Util.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

constexpr char kOfferOnKey[] = "k48HoursOffer";
constexpr char kClockKey[] = "offerKey";
constexpr std::chrono::hours kOfferLength{48};

void setOfferOn(bool on) {
    require<QVSettings>().write(kOfferOnKey, on ? 1 : 0);
}

}  // namespace

bool OfferClock::isOfferOn() {
    return require<QVSettings>().readNumber(kOfferOnKey, 0) > 0;
}

OfferClock::OfferClock(std::function<void(const std::string&)> show)
    : show_(std::move(show)),
      clocks_({.filename = "bundleClock.json",
               .tickDelay = 60000ms,
               .notificationsPrefix = {"kBundleClocks"}}) {
    clocks_.gameObject_start();
    if (!clocks_.getClock(kClockKey)) clocks_.setClock(kClockKey, kOfferLength);
    update(QVRealWorldClocks::getValuesOf(*clocks_.getClock(kClockKey)));
    ticks_ = clocks_.listen(kClockKey, [this](const RealWorldClock& clock) { tick(clock); });
}

/// While the device's clock stands before the offer's start, the label does not move.
void OfferClock::tick(const RealWorldClock& clock) {
    const auto values = QVRealWorldClocks::getValuesOf(clock);
    values.elapsedFraction <= 0 ? setOfferOn(true) : update(values);
}

void OfferClock::update(const QVRealWorldClocks::Values& values) {
    const bool running = values.elapsedFraction < 1;
    setOfferOn(running);
    if (!running) {
        show_("OFFER");
        clocks_.clearClock(kClockKey);
        return;
    }
    // The first minute has begun, even if the wall clock has not moved since the offer was set.
    const Seconds now = values.now == values.startTime ? values.now + 1s : values.now;
    show_("OFFER \n" + Util::newTimeLabel(values.endTime - now, /*onlyHours=*/true));
}

}  // namespace game
