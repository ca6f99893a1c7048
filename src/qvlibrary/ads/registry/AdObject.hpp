#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class AdNetworkModule;

/// The token for one ready ad, known by its identity. A network with more to remember derives
/// from it.
struct AdObject {
    explicit AdObject(std::optional<std::string> forScreen = {}) : screen(std::move(forScreen)) {}
    virtual ~AdObject() = default;

    std::optional<std::string> screen;   ///< Set by a network that loads for each screen apart.
    AdNetworkModule* network = nullptr;  ///< Set by the managers.
};

/// How a request for an ad ends: with the ad, or with null when none could be loaded.
using AdAnswer = std::function<void(const Ref<AdObject>& ad)>;

std::string toText(const AdObject& ad);

}  // namespace qv
