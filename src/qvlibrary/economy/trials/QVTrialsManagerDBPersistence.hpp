#pragma once

#include "qvlibrary/economy/trials/TrialsPersistence.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

namespace qv {

struct TrialsRow : Persistent {
    std::optional<std::string> id;
    std::optional<std::int64_t> lastUpdateTime;
};

/// The mapped class that a game provides to the runtime, connected to a database that has its
/// table, in order to keep its regenerating credits' times there.
using QVTrialsManagerPersistence = MappedClass<TrialsRow, std::string>;

/// The game's class, completed with the attribute `lastUpdateTime`.
struct QVTrialsManagerDBPersistenceModel {
    QVTrialsManagerDBPersistenceModel();

    QVTrialsManagerPersistence& persistence;
};

namespace QVTrialsManagerDBPersistenceFactory {

/// A `persistenceModel` that keeps a row for each key. The class has to outlive the managers.
TrialsPersistence::Factory createDBPersistence(const QVTrialsManagerPersistence& persistence);

}  // namespace QVTrialsManagerDBPersistenceFactory
}  // namespace qv
