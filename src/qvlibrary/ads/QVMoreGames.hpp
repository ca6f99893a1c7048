#pragma once

#include <optional>
#include <string>

#include "qvlibrary/ads/AdConstants.hpp"

namespace qv {

/// What a more-games button opens: an ad network's page if there is one, else the maker's own.
class QVMoreGames {
public:
    /// Without an address, the configured one.
    void open(const std::optional<std::string>& address = {});
};

}  // namespace qv
