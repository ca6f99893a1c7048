#pragma once

#include "engine/native/CloudStorePlugin.hpp"

namespace desktop {

/// A cloud that is a file among the caches.
class CloudStoreStandIn : public engine::CloudStorePlugin {
public:
    void save(const std::string& data) override;
    void load(Callback callback) override;
    bool isAvailable() override { return true; }
};

}  // namespace desktop
