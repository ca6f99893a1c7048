#pragma once

#include <functional>
#include <string>

#include "qvlibrary/economy/QVShop.hpp"

/// The alerts and the activity indicator of the shop and its store layer.
namespace qv::ShopDialogs {

/// Not called when the offer ends without a click.
using OfferAnswer = std::function<void(bool accepted)>;

void setBusy(bool shown);

void showNotAvailable(Action onDismissed);
void showAlreadyBought();
void showNoCredits();
void showIAPOffer(const OfferTexts& texts, OfferAnswer onAnswer);
void showCreditsOffer(const OfferTexts& texts, OfferAnswer onAnswer);

void showStoreUnavailable(const std::string& messageKey);
void showAlreadyOwned();

/// The message is the store's own.
void showFailure(const std::string& message);

}  // namespace qv::ShopDialogs
