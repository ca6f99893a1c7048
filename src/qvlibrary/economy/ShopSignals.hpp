#pragma once

#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/economy/QVProduct.hpp"

namespace qv {

/// A product's credits were granted. It is posted exactly once for each purchase, with the product
/// that was paid for. That need not be the one last asked for: the store may answer after the
/// time-out or while restoring, so goods are granted by a listener that outlives the screens.
inline const Signal<QVProduct> kNotificationDidBuy{"ShopNotificationDidBuy"};

/// A purchase did not happen. The product is null when it was the store that said so.
inline const Signal<const QVProduct*> kNotificationDidNotBuy{"ShopNotificationDidNotBuy"};

/// The player has dismissed the not-available alert. The product is null when none was named.
inline const Signal<const QVProduct*> kNotificationProductNotAvailable{
    "ShopNotificationProductNotAvailable"};

/// A store request starts; a request that had to wait for the product list announces itself twice.
inline const Signal<QVProduct> kNotificationWillBuyIAP{"ShopNotificationWillBuyIAP"};

inline const Signal<QVProduct> kNotificationDidSell{"ShopNotificationDidSell"};
inline const Signal<QVProduct> kNotificationDidRefund{"ShopNotificationDidRefund"};

}  // namespace qv
