#pragma once

#include "qvlibrary/economy/trials/TrialsPersistence.hpp"

namespace qv {

/// Keeps the time in the settings, where every model of the key sees it. Until the key is first
/// stored, each model counts from its own making.
class QVTrialsManagerFilePersistenceModel : public TrialsPersistence {
public:
    explicit QVTrialsManagerFilePersistenceModel(std::string key);

    std::optional<std::int64_t> getLastUpdateTime() const override;
    void setLastUpdateTime(std::int64_t time) override;
    void save() override;

private:
    std::string key_;
    std::int64_t madeAt_;
};

}  // namespace qv
