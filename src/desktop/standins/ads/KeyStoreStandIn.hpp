#pragma once

#include "engine/native/QVNPersistence.hpp"

namespace desktop {

/// The native key store, as a file among the caches.
class KeyStoreStandIn : public engine::QVNPersistence {
public:
    std::optional<std::string> retrieveKey(const std::string& key) override;
    void storeKey(const std::string& key, const std::optional<std::string>& value) override;
};

}  // namespace desktop
