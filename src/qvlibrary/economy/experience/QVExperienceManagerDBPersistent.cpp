#include "qvlibrary/economy/experience/QVExperienceManagerDBPersistent.hpp"

#include "engine/base/Runtime.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {
namespace {

QVExperienceSave& declaredExperienceClass() {
    auto* declared = findModule<QVExperienceSave>();
    ensure(declared, "ERROR : QVExperienceSaveModel : Missing QVExperienceSave declaration");
    return *declared;
}

class ExperienceRowModel : public ExperiencePersistence {
public:
    ExperienceRowModel(const QVExperienceSave& rows, const std::string& id, int initialLevel)
        : rows_(rows) {
        const auto found = rows.find(id);
        row_ = found ? *found : rows.create(ExperienceRow{.id = id, .level = initialLevel});
        setLevel(row_.level);
        setExperience(row_.experience);
    }

    void save() override {
        row_.level = getLevel();
        row_.experience = getExperience();
        rows_.save(row_);
    }

private:
    const QVExperienceSave& rows_;
    ExperienceRow row_;
};

}  // namespace

QVExperienceSaveModel::QVExperienceSaveModel()
    : persistent(declaredExperienceClass()
                     .has_p("level", &ExperienceRow::level)
                     .has_p("experience", &ExperienceRow::experience)) {}

ExperiencePersistence::Factory QVExperienceManagerDBPersistentFactory::createDBPersistent(
    const QVExperienceSave& persistent) {
    return [&persistent](const std::string& id, int initialLevel) {
        return std::make_unique<ExperienceRowModel>(persistent, id, initialLevel);
    };
}

}  // namespace qv
