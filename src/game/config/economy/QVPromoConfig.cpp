/*
 * Points the promotion and the remote purchase settings at their JSON files, both on the storage
 * host named in the app settings.
 */
#include "game/config/economy/QVPromoConfig.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/base/Runtime.hpp"

namespace game {

QVPromoConfig promoConfig() {
    return {require<AppSettings>().text("hosts.storage") +
            "/promotions/promo-iap-trimtidesunvale.json"};
}

QVRemoteIAPConfig remoteIAPConfig() {
    return {require<AppSettings>().text("hosts.storage") +
            "/remote-iaps/remote-iap-trimtidesunvale.json"};
}

}  // namespace game
