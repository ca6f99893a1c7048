#pragma once

#include <map>

#include "engine/base/Event.hpp"
#include "engine/base/Json.hpp"
#include "engine/net/HttpMessages.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/economy/QVProduct.hpp"

namespace qv {

struct QVPromoConfig {
    std::string url;
};

/// The address of the document of remotely announced purchases.
struct QVRemoteIAPConfig {
    std::string url;
};

/// Promotions from a remote document, each shown as an alert a limited number of times. With a
/// `QVPromoConfig`, the document is fetched at once and at every resume.
class QVPromo {
public:
    QVPromo();

    /// Takes the document's promotions, and displays "InitPromotion".
    void receiveDocument(const HttpResponse& response);

    /// Does nothing for a tag that is not loaded or has reached its limit.
    void displayPromo(const std::string& tag) const;

private:
    struct Promotion {
        std::string id;
        const QVProduct* product = nullptr;
        std::string alertText;
        int limit = 1;  ///< Negative for none.
        std::string acceptButton;
        std::string refuseButton;
    };

    static Promotion promotionOf(const std::string& tag, const Json& entry);
    void fetch(const std::string& url);

    std::map<std::string, Promotion> promotions_;
    Connection request_;
    Connection onResume_;
};

}  // namespace qv
