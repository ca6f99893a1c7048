/*
 * Works out the experience step that leads to a level and turns the rule into JSON for a level
 * manager's record.
 */
#include "qvlibrary/economy/ExperienceProgression.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// Indexed by the value of `Type`, so the order must follow the enum's.
constexpr std::array kTypeNames{"kGeometricProgression", "kLinearProgression",
                                "kConstantProgression", "kTabledProgression"};

}  // namespace

double ExperienceProgression::stepTo(int level, double previousStep) const {
    const auto capped = [this](double step) { return std::min(step, ceiling.value_or(step)); };
    switch (type) {
        case Type::kGeometricProgression: return capped(previousStep * base);
        case Type::kLinearProgression: return capped(previousStep + base);
        case Type::kConstantProgression: return base;
        case Type::kTabledProgression: break;
    }
    const auto entry = progressionTable.find(level);
    return entry == progressionTable.end() ? previousStep : entry->second;
}

Json ExperienceProgression::toJson() const {
    Json params = {{"base", base}};
    if (ceiling) params["ceiling"] = *ceiling;
    for (const auto& [level, step] : progressionTable) {
        // JSON arrays start at 0, so level 1 goes to index 0 and lower levels are left out. With
        // entries for levels 2 and 4 alone, indexes 0 and 2 hold null.
        if (level >= 1) params["progressionTable"][static_cast<std::size_t>(level - 1)] = step;
    }
    return {{"type", kTypeNames.at(static_cast<std::size_t>(type))}, {"params", params}};
}

}  // namespace qv
