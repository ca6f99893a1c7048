#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

/// Keeps a level and the experience inside it. The setters change them in memory only.
class ExperiencePersistence {
public:
    using Factory = std::function<std::unique_ptr<ExperiencePersistence>(const std::string& id,
                                                                         int initialLevel)>;

    virtual ~ExperiencePersistence() = default;

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    double getExperience() const { return experience_; }
    void setExperience(double experience) { experience_ = experience; }

    virtual void save() = 0;

private:
    int level_ = 0;
    double experience_ = 0;
};

}  // namespace qv
