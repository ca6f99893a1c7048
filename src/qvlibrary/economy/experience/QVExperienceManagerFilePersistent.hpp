#pragma once

#include "qvlibrary/economy/experience/ExperiencePersistence.hpp"

namespace qv {

/// Keeps the record in the settings, under the manager's id.
class QVExperienceManagerFilePersistent : public ExperiencePersistence {
public:
    QVExperienceManagerFilePersistent(std::string id, int initialLevel);

    /// The `persistentModel` of a manager that is kept this way.
    static std::unique_ptr<ExperiencePersistence> create(const std::string& id, int initialLevel) {
        return std::make_unique<QVExperienceManagerFilePersistent>(id, initialLevel);
    }

    void save() override;

private:
    std::string id_;
};

}  // namespace qv
