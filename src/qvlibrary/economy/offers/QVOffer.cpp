/*
 * Runs one offer on a saved wall-clock timer and keeps its history under its id in a saved table.
 * Ticks of the offer's clock reach `tick`, which stops the run or hands the elapsed time to
 * `update`; only an `update` without a time can start a run. Purchases are noticed through the
 * shop's signal, not in `buy`. `saveData_` is loaded once and written back at a start, a stop and
 * a purchase.
 */
#include "qvlibrary/economy/offers/QVOffer.hpp"

#include "engine/time/Clocks.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"
#include "qvlibrary/economy/levels/SavePlace.hpp"

namespace qv {

// The last initialiser reads `saveFilename_` and `offerId_`, so both must stay declared ahead of
// `saveData_`.
QVOffer::QVOffer(Params params)
    : clocks_(params.realWorldClocks),
      offerId_(std::move(params.offerId)),
      config_(std::move(params.offerConfig)),
      saveFilename_(std::move(params.saveFilename)),
      saveData_(asRecord(field(SavePlace{saveFilename_}.read(), offerId_))) {
    gameObject_start();
}

void QVOffer::onStart() {
    holdUntilStop(clocks_.listen(offerId_, [this](const RealWorldClock& clock) { tick(clock); }));
    listenUntilStop(kNotificationDidBuy, [this](const QVProduct& product) { didBuy(product); });
}

void QVOffer::update(std::optional<Seconds> elapsed) {
    const bool allowed = holds(config_.conditions);
    if (!allowed && active_) {
        stopOffer();
    } else if (elapsed) {
        active_ = true;
        discountRemaining_.reset();
        if (config_.discount && *elapsed < config_.discount->duration) {
            // A discount of 2 hours with 30 minutes elapsed has 90 minutes left; from 2 hours on
            // the reset above stands.
            discountRemaining_ = Millis(config_.discount->duration - *elapsed);
        }
    } else if (allowed && holds(config_.triggers) && !active_ && hasRested()) {
        // Triggers count only here, so a running offer outlasts them, whereas a failed condition
        // stops it.
        startOffer();
    }
    sharedBus().notify(kQVOfferUpdatedNotification, offerId_);
}

void QVOffer::startOffer() {
    active_ = true;
    clocks_.setClock(offerId_, config_.duration);
    saveData_["lastVersionOffered"] = config_.version;
    save();
    callIfSet(config_.onStart, *this);
}

void QVOffer::stopOffer() {
    endRun();
    saveData_["lastTimeOffered"] = epochSeconds();
    save();
    callIfSet(config_.onStop, *this);
    sharedBus().notify(kQVOfferStopedNotification, offerId_);
}

void QVOffer::buy() {
    update();
    require<QVShop>().buy(&getOfferedProduct());
}

const QVProduct& QVOffer::getOfferedProduct() const {
    // `discountRemaining_` is set only when a discount is configured, so this dereference needs no
    // check of its own.
    return discountRemaining_ ? config_.discount->product : config_.product;
}

auto QVOffer::getDiscount() const -> std::optional<DiscountState> {
    if (!config_.discount) return std::nullopt;
    return DiscountState{.value = config_.discount->value,
                         .product = &config_.discount->product,
                         .active = discountRemaining_.has_value(),
                         .remainingTime = discountRemaining_};
}

Json QVOffer::getLastVersionPurchased() const {
    const Json& history = asList(field(saveData_, "purchaseHistory"));
    return history.empty() ? Json() : field(history.back(), "version");
}

bool QVOffer::holds(const OfferConfig::Tests& tests) const {
    // An empty list of tests holds.
    return std::ranges::all_of(tests, [this](const auto& test) { return test(*this); });
}

bool QVOffer::hasRested() const {
    // With no stop on record the time is 0, so the delay has long passed. Given a delay of 24
    // hours and a stop 10 hours ago, the same version waits 14 more, while a changed version may
    // start at once.
    const Seconds stoppedAt{asNumber(field(saveData_, "lastTimeOffered")).value_or(0)};
    return field(saveData_, "lastVersionOffered") != config_.version ||
           wallTime() - stoppedAt >= config_.delay;
}

void QVOffer::tick(const RealWorldClock& clock) {
    const auto values = QVRealWorldClocks::getValuesOf(clock);
    if (values.elapsedFraction >= 1) {
        stopOffer();
    } else {
        update(values.now - values.startTime);
    }
    remaining_ = values.endTime - values.now;
}

void QVOffer::didBuy(const QVProduct& product) {
    // The match is by product name, so a purchase made elsewhere in the shop counts too.
    const bool discounted = config_.discount && product.name == config_.discount->product.name;
    if (!discounted && product.name != config_.product.name) return;

    if (!config_.keepActiveAfterBuy) endRun();
    Json history = asList(field(saveData_, "purchaseHistory"));
    history.push_back(Json{{"version", config_.version}});
    saveData_["purchaseHistory"] = std::move(history);
    save();
    callIfSet(config_.onDidBuy, *this);
}

// Shared by a stop and a purchase; the stop time, `onStop` and the stop notification belong to
// `stopOffer` alone.
void QVOffer::endRun() {
    active_ = false;
    clocks_.clearClock(offerId_);
}

void QVOffer::save() const {
    const SavePlace place{saveFilename_};
    // The table is read afresh because other offers store their entries in it; only this offer's
    // entry is replaced.
    Json table = place.read();
    table[offerId_] = saveData_;
    place.write(table);
}

}  // namespace qv
