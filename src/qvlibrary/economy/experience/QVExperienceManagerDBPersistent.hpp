#pragma once

#include "qvlibrary/economy/experience/ExperiencePersistence.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

namespace qv {

struct ExperienceRow : Persistent {
    std::optional<std::string> id;
    int level = 0;
    double experience = 0;
};

/// The mapped class that a game provides to the runtime, connected to a database that has its
/// table, in order to keep experience there.
using QVExperienceSave = MappedClass<ExperienceRow, std::string>;

/// The game's class, completed with the attributes `level` and `experience`.
struct QVExperienceSaveModel {
    QVExperienceSaveModel();

    QVExperienceSave& persistent;
};

namespace QVExperienceManagerDBPersistentFactory {

/// A `persistentModel` that keeps a row for each id. The class has to outlive the managers.
ExperiencePersistence::Factory createDBPersistent(const QVExperienceSave& persistent);

}  // namespace QVExperienceManagerDBPersistentFactory
}  // namespace qv
