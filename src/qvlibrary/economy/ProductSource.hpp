#pragma once

#include "qvlibrary/economy/QVProduct.hpp"

namespace qv {

/// Another module's products, which `QVProducts` can offer in place of the game's catalogue and its
/// purchase counts. A product's address holds for as long as the source exists.
class ProductSource {
public:
    virtual ~ProductSource() = default;

    virtual QVProduct* productNamed(std::string_view name) = 0;
    virtual QVProduct* productWithId(std::string_view productId) = 0;
    virtual std::vector<std::string> getIAPProductsList() const = 0;
    virtual QVProduct& add(const QVProduct& product) = 0;
    virtual int purchaseCount(const QVProduct& product) const = 0;
};

}  // namespace qv
