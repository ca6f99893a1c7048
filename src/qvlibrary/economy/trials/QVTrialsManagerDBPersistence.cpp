/*
 * Keeps the last update time of each key in a database row. The model completes the class that the
 * game declared with the time's attribute, and the factory makes a RowModel for a key, which finds
 * or creates its row once and then works on that row in memory. A time that is set later is handed
 * to the database by save.
 */
#include "qvlibrary/economy/trials/QVTrialsManagerDBPersistence.hpp"

#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {
namespace {

QVTrialsManagerPersistence& declaredClass() {
    auto* declared = findModule<QVTrialsManagerPersistence>();
    ensure(declared,
           "ERROR :: QVTrialsManagerDBPersistenceModel :: QVTrialsManager :: Missing "
           "QVTrialsManagerPersistence database declaration in ModelDeclarations. Check usage "
           "details in QVTrialsManager header");
    return *declared;
}

// A new key starts counting from now, while an existing row keeps its stored time, even an absent
// one.
TrialsRow findOrCreate(const QVTrialsManagerPersistence& rows, const std::string& key) {
    if (auto found = rows.find(key)) return std::move(*found);
    return rows.create(TrialsRow{.id = key, .lastUpdateTime = epochSeconds()});
}

class RowModel : public TrialsPersistence {
public:
    RowModel(const QVTrialsManagerPersistence& rows, const std::string& key)
        : rows_(rows), dbObject_(findOrCreate(rows, key)) {}

    std::optional<std::int64_t> getLastUpdateTime() const override {
        return dbObject_.lastUpdateTime;
    }

    void setLastUpdateTime(std::int64_t time) override { dbObject_.lastUpdateTime = time; }
    void save() override { rows_.save(dbObject_); }

private:
    const QVTrialsManagerPersistence& rows_;
    // Held by value, so two models of one key do not see each other's changes, and the last to
    // save wins.
    TrialsRow dbObject_;
};

}  // namespace

QVTrialsManagerDBPersistenceModel::QVTrialsManagerDBPersistenceModel()
    : persistence(declaredClass().has_p("lastUpdateTime", &TrialsRow::lastUpdateTime)) {}

TrialsPersistence::Factory QVTrialsManagerDBPersistenceFactory::createDBPersistence(
    const QVTrialsManagerPersistence& persistence) {
    // Each call builds a new model and so looks the row up again.
    return [&persistence](const std::string& key) {
        return std::make_unique<RowModel>(persistence, key);
    };
}

}  // namespace qv
