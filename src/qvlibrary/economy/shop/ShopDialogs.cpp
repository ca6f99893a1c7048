/*
 * Shows the shop's alerts and its activity indicator. The public functions choose the text keys
 * and pass them to one of three helpers: a notice in the shop's wording, a notice in the store
 * layer's wording, or an offer with two buttons. The player's answer comes back through the
 * callback that was passed in, not as a return value.
 */
#include "qvlibrary/economy/shop/ShopDialogs.hpp"

#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/core/native/QVActivityIndicator.hpp"

namespace qv::ShopDialogs {
namespace {

// Buttons are numbered from 1 in the order they are listed, so in an offer "Later" is 1 and
// "Confirm" is 2. Reordering the buttons in showOffer means changing this too.
constexpr int kAcceptButton = 2;

std::string t(const std::string& key) {
    return require<QVI18n>().t(key);
}

// The callback runs on whatever answer ends the alert, clicked or not, and may be left empty.
void showShopNotice(const char* titleKey, const char* messageKey, Action onDismissed = {}) {
    require<Alerts>().show({.title = t(titleKey),
                            .message = t(messageKey),
                            .buttons = {t("QVShop Confirm")},
                            .onAnswer = [onDismissed](AlertAnswer) { callIfSet(onDismissed); }});
}

// The title is a key but the message is final text, so callers that hold a key translate it first.
void showStoreNotice(const char* titleKey, const std::string& message) {
    require<Alerts>().show(
        {.title = t(titleKey), .message = message, .buttons = {t("QVShopTransaction Confirm")}});
}

/// The caller's texts are looked up as keys too; a text that is no key shows as it is.
void showOffer(const std::string& title, const std::string& message, OfferAnswer onAnswer) {
    require<Alerts>().show({.title = t(title),
                            .message = t(message),
                            .buttons = {t("QVShop Offer Later"), t("QVShop Offer Confirm")},
                            .onAnswer = [onAnswer](AlertAnswer answer) {
                                if (answer.clicked()) onAnswer(answer.button == kAcceptButton);
                            }});
}

}  // namespace

void setBusy(bool shown) {
    require<QVActivityIndicator>().setActivityIndicator(shown);
}

void showNotAvailable(Action onDismissed) {
    showShopNotice("QVShop Error", "QVShop Not Available", std::move(onDismissed));
}

void showAlreadyBought() {
    showShopNotice("QVShop Already Bougth Title", "QVShop Already Bougth Description");
}

void showNoCredits() {
    showShopNotice("QVShop Alert Title", "QVShop No Credits Description");
}

// Each text falls back on its own: an offer that sets just a title keeps the default message.
void showIAPOffer(const OfferTexts& texts, OfferAnswer onAnswer) {
    showOffer(texts.title.value_or("QVShop Alert Title"),
              texts.message.value_or("QVShop Offer iAP Description"), std::move(onAnswer));
}

void showCreditsOffer(const OfferTexts& texts, OfferAnswer onAnswer) {
    showOffer(texts.title.value_or("QVShop Offer Credits Title"),
              texts.message.value_or("QVShop Offer Credits Description"), std::move(onAnswer));
}

void showStoreUnavailable(const std::string& messageKey) {
    showStoreNotice("QVShopTransaction Alert Title", t(messageKey));
}

void showAlreadyOwned() {
    showStoreNotice("QVShopTransaction AlreadyOwned Title",
                    t("QVShopTransaction AlreadyOwned Description"));
}

// The text is shown without a lookup, unlike that of showStoreUnavailable, which takes a key.
void showFailure(const std::string& message) {
    showStoreNotice("QVShopTransaction Failed", message);
}

}  // namespace qv::ShopDialogs
