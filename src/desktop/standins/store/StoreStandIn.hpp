#pragma once

#include <set>

#include "engine/base/Lifetime.hpp"
#include "engine/native/StorePlugins.hpp"

namespace desktop {

/// The pretend store behind all four stores' plug-ins: `require<StoreStandIn>()`. It lists every
/// product, asks before it sells, charges nothing, and remembers between runs what is owned.
class StoreStandIn {
public:
    /// How a purchase goes.
    enum class Outcome { ask, buy, cancel, fail, neverAnswer };

    /// How a request for the product list goes.
    enum class Listing { everything, nothing, neverAnswer };

    // For tests to script; each holds until it is changed.
    Outcome outcome = Outcome::ask;
    Listing listing = Listing::everything;
    bool canMakePurchases = true;  ///< Only the Apple store tells.

    StoreStandIn();

    void init(engine::TransactionListener listener);
    void loadProducts(const engine::StoreIdentifiers& identifiers,
                      engine::ProductsListener listener);

    /// What is owned already fails with Google's code for that.
    void purchase(const std::string& identifier);

    /// Reports what is owned and not consumed.
    void restore();

    void consume(const std::string& identifier);

    /// For the stores that have no operation to consume: does so if the catalogue calls the
    /// product consumable and it is still owned.
    void fulfil(const std::string& identifier);

    void finish(const std::string& identifier);

    /// Hands the listener a transaction in the next step. A purchase is owned from then on.
    void report(engine::StoreTransaction transaction);

    bool owns(const std::string& identifier) const { return owned_.contains(identifier); }

private:
    void ask(const std::string& identifier);
    void saveOwned() const;

    engine::TransactionListener listener_;
    std::set<std::string> owned_;
    engine::Lifetime lifetime_;
};

}  // namespace desktop
