#pragma once

#include "desktop/standins/CacheFile.hpp"
#include "engine/native/CloudStorePlugin.hpp"

namespace desktop {

/// A cloud that is a file among the caches.
class CloudStoreStandIn : public engine::CloudStorePlugin {
public:
    /// The service is its name in the journal.
    explicit CloudStoreStandIn(const char* service = "cloudStore",
                               const char* file = "CloudStore.sav")
        : service_(service), file_{file} {}

    void save(const std::string& data) override;
    void load(Callback callback) override;
    bool isAvailable() override { return true; }

private:
    const char* service_;
    CacheFile file_;
};

}  // namespace desktop
