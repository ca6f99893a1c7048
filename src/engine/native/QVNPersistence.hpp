#pragma once

#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// A few texts, kept across launches, that the program shares with the native side of its ads.
class QVNPersistence : public Plugin {
public:
    static constexpr const char* kName = "QVNPersistence";

    /// Written by the program before it shows an ad.
    static constexpr const char* kImpressionUniqueId = "impressionUniqueId";

    /// Written by the native side when that ad is tapped.
    static constexpr const char* kImpressionClicked = "impressionClicked";

    virtual std::optional<std::string> retrieveKey(const std::string& key) = 0;

    /// Without a value, the key is forgotten.
    virtual void storeKey(const std::string& key, const std::optional<std::string>& value) = 0;
};

}  // namespace engine
