#include "desktop/standins/store/StoreStandIn.hpp"

#include <fmt/format.h>

#include "desktop/standins/store/PriceList.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

namespace desktop {

using namespace engine;

namespace {

using State = StoreTransaction::State;

constexpr const char* kService = "store";
constexpr const char* kFile = "StoreOwned.json";

void note(const char* call, const std::string& identifier) {
    require<Journal>().note(kService, call, {{"productId", identifier}});
}

StoreTransaction failure(const std::string& identifier, int code, const char* reason) {
    return {.state = State::failed,
            .productIdentifier = identifier,
            .errorType = code,
            .errorString = reason,
            .isError = true};
}

}  // namespace

StoreStandIn::StoreStandIn() {
    try {
        const auto text = require<Files>().read(kFile, Directory::caches);
        const Json stored = parseJson(text.value_or("[]")).value_or(nullptr);
        for (const Json& entry : asList(stored)) {
            if (const auto identifier = asText(entry)) owned_.insert(*identifier);
        }
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

void StoreStandIn::init(TransactionListener listener) {
    require<Journal>().note(kService, "init");
    listener_ = std::move(listener);
}

void StoreStandIn::loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) {
    require<Journal>().note(kService, "loadProducts", {{"count", identifiers.size()}});
    if (listing == Listing::neverAnswer) return;
    std::vector<StoreProduct> products;
    if (listing == Listing::everything) {
        for (const std::string& identifier : identifiers)
            products.push_back(listingOf(identifier));
    }
    require<Frames>().post([listener, products] { callIfSet(listener, products); });
}

void StoreStandIn::purchase(const std::string& identifier) {
    note("purchase", identifier);
    if (owns(identifier)) {
        return report(failure(identifier, GoogleBillingPlugin::kItemAlreadyOwned,
                              "You already own this item."));
    }
    switch (outcome) {
        case Outcome::ask: return ask(identifier);
        case Outcome::buy: return report({State::purchased, identifier});
        case Outcome::cancel: return report({State::cancelled, identifier});
        case Outcome::fail:
            return report(failure(identifier, GoogleBillingPlugin::kError,
                                  "The store could not complete the purchase."));
        case Outcome::neverAnswer: return;
    }
}

void StoreStandIn::ask(const std::string& identifier) {
    const StoreProduct product = listingOf(identifier);
    require<Alerts>().show(
        {.title = *product.title,
         .message = fmt::format("Buy it for {}? This is a pretend store: no money is charged.",
                                *product.localizedPrice),
         .buttons = {"Buy", "Cancel"},
         .onAnswer = lifetime_.guard([this, identifier](AlertAnswer answer) {
             report({answer.button == 1 ? State::purchased : State::cancelled, identifier});
         })});
}

void StoreStandIn::restore() {
    require<Journal>().note(kService, "restore");
    for (const std::string& identifier : owned_)
        report({State::restored, identifier});
}

void StoreStandIn::consume(const std::string& identifier) {
    note("consume", identifier);
    if (owned_.erase(identifier) > 0) saveOwned();
    report({State::consumed, identifier});
}

void StoreStandIn::fulfil(const std::string& identifier) {
    const qv::QVProduct* product = require<qv::QVProducts>().getProductForId(identifier);
    if (owns(identifier) && product && product->consumable) consume(identifier);
}

void StoreStandIn::finish(const std::string& identifier) {
    note("finishTransaction", identifier);
}

void StoreStandIn::report(StoreTransaction transaction) {
    require<Frames>().post(lifetime_.guard([this, transaction = std::move(transaction)] {
        if (transaction.state == State::purchased) {
            owned_.insert(transaction.productIdentifier);
            saveOwned();
        }
        callIfSet(listener_, transaction);
    }));
}

void StoreStandIn::saveOwned() const {
    try {
        require<Files>().write(kFile, Directory::caches, toJsonText(owned_));
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

}  // namespace desktop
