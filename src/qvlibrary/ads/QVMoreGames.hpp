#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/ads/AdConstants.hpp"

namespace qv {

class QVContentWebview;

struct QVMoreGamesConfig {
    std::string url;  ///< The maker's page of games.
};

/// What a more-games button opens: an ad network's page if there is one, else the maker's own, on
/// which the links to an app store leave for that store.
class QVMoreGames {
public:
    QVMoreGames();

    /// Without an address, the configured one. On a Windows phone the host shows the page, and
    /// its answer is the result.
    Json open(const std::optional<std::string>& address = {});

private:
    void openPage(std::string address);

    QVMoreGamesConfig config_;
    Ref<QVContentWebview> page_;
    Lifetime lifetime_;
};

}  // namespace qv
