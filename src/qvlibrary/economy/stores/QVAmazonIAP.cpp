/*
 * Passes store calls to the native Amazon plugin and turns its answers into transactions. The
 * plugin is looked up once, on construction; when it is absent, the listeners are never called, so
 * a caller waiting for products or a transaction gets no answer.
 */
#include "qvlibrary/economy/stores/QVAmazonIAP.hpp"

#include "engine/base/Console.hpp"

namespace qv {
namespace {

StoreTransaction toTransaction(const AmazonPurchasePlugin::Answer& answer) {
    using enum StoreTransaction::State;
    // An item the player already owns counts as purchased, so buying it again still delivers it.
    // Any other status, a failure included, becomes cancelled.
    const bool owned = answer.status == "SUCCESSFUL" || answer.status == "ALREADY_ENTITLED";
    return {.state = owned ? purchased : cancelled,
            .productIdentifier = answer.prodId,
            .details = {{"requestId", answer.requestId},
                        {"userId", answer.userId},
                        {"purchaseToken", answer.purchaseToken}}};
}

}  // namespace

QVAmazonIAP::QVAmazonIAP()
    : native_(require<Plugins>().find<AmazonPurchasePlugin>(AmazonPurchasePlugin::kName)) {
    if (!native_) printText("Engine Enterprise: QVNAmazonIAP missing.");
}

void QVAmazonIAP::init(TransactionListener listener) {
    if (!native_) return;
    native_->init([listener = std::move(listener)](const AmazonPurchasePlugin::Answer& answer) {
        listener(toTransaction(answer));
    });
}

void QVAmazonIAP::loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) {
    if (native_) native_->loadItems(identifiers, std::move(listener));
}

void QVAmazonIAP::purchase(const StoreIdentifiers& identifiers) {
    // Of several identifiers the last one is bought; an empty list is ignored.
    if (native_ && !identifiers.empty()) native_->purchase(identifiers.back());
}

void QVAmazonIAP::restore() {
    if (native_) native_->restore();
}

}  // namespace qv
