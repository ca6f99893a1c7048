#pragma once

#include <list>
#include <map>

#include "qvlibrary/economy/offers/QVOffer.hpp"

namespace qv {

/// A game's timed offers, on one set of clocks and one saved table.
class QVOffersManager {
public:
    struct Config {
        QVRealWorldClocks::Config clock;
        std::vector<std::string> offersPriority;  ///< Highest first.
        std::map<std::string, OfferConfig> offersConfig;
        std::string saveFilename;
    };

    /// Offers that were running when the game closed get their first tick at once.
    explicit QVOffersManager(const Config& config);

    /// Updates every offer, and gives the active ones by priority.
    std::vector<QVOffer*> checkForActiveOffers();

private:
    QVRealWorldClocks clocks_;
    std::list<QVOffer> offers_;
};

}  // namespace qv
