#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv {

/// Keeps the moment, in seconds since the epoch, from which a regenerating credit's period counts.
class TrialsPersistence {
public:
    /// Makes the model of one key.
    using Factory = std::function<std::unique_ptr<TrialsPersistence>(const std::string& key)>;

    virtual ~TrialsPersistence() = default;

    virtual std::optional<std::int64_t> getLastUpdateTime() const = 0;

    /// Changes it in memory only.
    virtual void setLastUpdateTime(std::int64_t time) = 0;
    virtual void save() = 0;
};

}  // namespace qv
