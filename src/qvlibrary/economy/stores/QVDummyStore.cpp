/*
 * Imitates a store inside the program, with timers in place of a server and an alert in place of
 * the payment dialog. loadProducts fills the table of listed products that restore reads, so
 * products have to be loaded before any can be restored. Transactions all pass through report,
 * which hands them to the listener from init after a random delay.
 */
#include "qvlibrary/economy/stores/QVDummyStore.hpp"

#include "engine/base/Application.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/time/Calendar.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

namespace qv {
namespace {

using State = StoreTransaction::State;

constexpr Millis kListDelay = 2000ms;

// The same price is given in several forms that have to agree: 12.34 times 1,000,000 is 12340000
// micros.
StoreProduct fakeProduct(const std::string& identifier) {
    return {.productIdentifier = identifier,
            .title = fmt::format("Product '{}'", identifier),
            .description = "N/A",
            .price = 12.34,
            .localizedPrice = "R$ 12,34",
            .priceAmountMicros = 12340000,
            .priceCurrencyCode = "BRL",
            .priceLocale = "currency=BRL"};
}

/// Only the program's listeners hear it; the host goes on running.
void pretend(SystemEvent::Type type) {
    require<Application>().system.emit({.type = type});
}

}  // namespace

bool QVDummyStore::canMakePurchases() const {
    return configQV().debug && storeFlags().dummystore;
}

void QVDummyStore::init(const std::string&, TransactionListener listener) {
    printText("WARNING: using QVDummyStore");
    // Starting again forgets the listed products, so none can be restored until they are loaded
    // anew.
    consumable_.clear();
    listener_ = std::move(listener);
}

void QVDummyStore::loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) {
    for (const std::string& identifier : identifiers) {
        const QVProduct* product = require<QVProducts>().getProductForId(identifier);
        // A product that the catalogue does not know is entered as not consumable, and restore
        // will report it.
        consumable_[identifier] = product && product->consumable;
    }
    answerLater(kListDelay, [this, listener = std::move(listener)] {
        std::vector<StoreProduct> products;
        // The answer lists everything asked for since init, not just this request: loading A and
        // then B gives A and B the second time.
        for (const auto& known : consumable_)
            products.push_back(fakeProduct(known.first));
        listener(products);
    });
}

void QVDummyStore::purchase(const StoreIdentifiers& identifiers) {
    ensure(identifiers.size() == 1, "ERROR : QVDummyStore : purchase - expected one product");
    const std::string& identifier = identifiers.front();
    pretend(SystemEvent::Type::suspend);
    require<Alerts>().show({.title = "QVDummyStore",
                            .message = fmt::format("Confirm purchase for '{}'", identifier),
                            .buttons = {"Buy", "Cancel"},
                            .onAnswer = lifetime_.guard([this, identifier](AlertAnswer answer) {
                                // Sent whichever button was pressed, to pair with the suspend
                                // above, and before the transaction is reported, so the program is
                                // running again when that arrives.
                                pretend(SystemEvent::Type::resume);
                                // Button 1 is "Buy"; any other answer counts as cancelled.
                                report(answer.button == 1 ? State::purchased : State::cancelled,
                                       identifier);
                            })});
}

// Reports each listed product that is not consumable, whether or not it was bought. Each report
// draws its own delay, so they can arrive in another order than the table's.
void QVDummyStore::restore() {
    for (const auto& [identifier, consumable] : consumable_) {
        if (!consumable) report(State::restored, identifier);
    }
}

void QVDummyStore::answerLater(Millis baseDelay, Action answer) {
    timers_.startTimer(baseDelay + Millis(require<Random>().between(250, 750)), std::move(answer));
}

void QVDummyStore::report(State state, const std::string& identifier) {
    answerLater(0ms, [this, state, identifier] {
        const Json details = {{"date", formatDate("%c", epochSeconds())}, {"originalJson", "{}"}};
        callIfSet(
            listener_,
            StoreTransaction{.state = state, .productIdentifier = identifier, .details = details});
    });
}

}  // namespace qv
