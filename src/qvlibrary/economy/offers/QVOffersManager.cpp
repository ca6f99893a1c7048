/*
 * Builds the offers in priority order over shared clocks and gathers those that are active after
 * an update.
 */
#include "qvlibrary/economy/offers/QVOffersManager.hpp"

namespace qv {

QVOffersManager::QVOffersManager(const Config& config) : clocks_(config.clock) {
    clocks_.gameObject_start();
    for (const std::string& id : config.offersPriority) {
        // A list never moves its elements, which the `this` captured by each offer's listeners
        // relies on.
        offers_.emplace_back(
            QVOffer::Params{clocks_, id, config.offersConfig.at(id), config.saveFilename});
    }
    // Comes after the loop, since an offer listens to its clock only once constructed.
    clocks_.update();
}

std::vector<QVOffer*> QVOffersManager::checkForActiveOffers() {
    std::vector<QVOffer*> active;
    for (QVOffer& offer : offers_) {
        offer.update();
        if (offer.active()) active.push_back(&offer);
    }
    return active;
}

}  // namespace qv
