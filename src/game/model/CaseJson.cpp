/*
 * Turns a client's record into JSON from the top down: toJson writes the plain fields and leaves
 * the goals, the story and the gadgets to helpers. Absent optionals and empty gadget texts leave
 * their key out instead of writing null, so a reader must take a missing key as absent or empty.
 * The keys are the saved format, and renaming one cuts it off from records already written.
 */
#include "game/model/CaseJson.hpp"

#include <nlohmann/json.hpp>

#include "game/model/CaseNames.hpp"

namespace game {
namespace {

// The value serves as the index, so the table must list its names in the order of the enum.
// Reordering either one changes what is saved.
Json writeEnum(auto value, const auto& names) {
    return names[static_cast<std::size_t>(value)];
}

/// Leaves out what is empty.
void writeTexts(Json& record,
                std::initializer_list<std::pair<const char*, std::string_view>> texts) {
    for (const auto& [key, text] : texts) {
        if (!text.empty()) record[key] = text;
    }
}

Json writeStats(const Stats& stats) {
    Json record;
    for (const Stat stat : kStats) {
        record[toText(stat)] = stats[stat];
    }
    return record;
}

Json writeIntervals(const GoalIntervals& intervals) {
    // Starts as an object, because a default Json is null: a goal without intervals is then
    // written as an empty object.
    Json record = Json::object();
    for (const Stat stat : kStats) {
        if (const auto& interval = intervals[stat]) {
            record[toText(stat)] = Json::array({interval->low, interval->high});
        }
    }
    return record;
}

Json writeGoal(const GoalConfig& goal) {
    Json record{{"name", goal.name},
                {"storyType", writeEnum(goal.storyType, caseNames::kStoryTypes)},
                {"current", writeStats(goal.current)},
                {"final", writeStats(goal.final)},
                {"minLevel", goal.minLevel},
                {"time", goal.time.count()},
                {"reward", goal.reward},
                {"experience", goal.experience},
                {"finalInterval", writeIntervals(goal.finalInterval)}};
    // A goal without an upper level has no such key, which keeps it apart from a limit of 0.
    if (goal.maxLevel) record["maxLevel"] = *goal.maxLevel;
    if (goal.favoriteWorkout) {
        record["favoriteWorkout"] = writeEnum(*goal.favoriteWorkout, caseNames::kFavorites);
    }
    return record;
}

// Unlike the gadget texts, these are written even when empty, so the six keys are present in every
// story.
Json writeStory(const Story& story) {
    return {{"gender", toText(story.gender)},   {"successImage", story.successImage},
            {"failImage", story.failImage},     {"text", story.text},
            {"successText", story.successText}, {"failText", story.failText}};
}

Json writeEquipment(const Equipment& equipment) {
    // The numbers are written even when they are 0; only the texts below can be missing.
    Json record{{"bonus", equipment.bonus},
                {"lvlToUnlock", equipment.lvlToUnlock},
                {"price", equipment.price}};
    writeTexts(record, {{"name", equipment.name},
                        {"minigameType", toText(equipment.minigameType)},
                        {"product", equipment.product},
                        {"description", equipment.description},
                        {"descriptionIcon", equipment.descriptionIcon},
                        {"icon", equipment.icon},
                        {"shopIcon", equipment.shopIcon},
                        {"beforeAndAfterIcon", equipment.beforeAndAfterIcon},
                        {"ropeIcon", equipment.ropeIcon},
                        {"tireIcon", equipment.tireIcon},
                        {"ropeImageName", equipment.ropeImageName},
                        {"tireImageName", equipment.tireImageName}});
    // The first pass creates the array, so a gadget without attachments has no "attachments" key.
    // The new element starts as null and becomes an object when its first text that is not empty
    // is written.
    for (const EquipmentAttachment& attachment : equipment.attachments) {
        writeTexts(record["attachments"].emplace_back(), {{"name", attachment.name},
                                                          {"unissexName", attachment.unissexName},
                                                          {"slot", attachment.slot}});
    }
    return record;
}

}  // namespace

Json toJson(const CaseConfig& config) {
    // Both goals go through the same writer, so a field added there is saved for the live goal and
    // for the initial one.
    Json record{{"goal", writeGoal(config.goal)},
                {"initialStatus", writeGoal(config.initialStatus)},
                {"story", writeStory(config.story)},
                {"skinAnimation", config.skinAnimation},
                {"name", config.name},
                {"energyCredit", config.energyCredit},
                {"shakeCredits", config.shakeCredits},
                {"dietIndex", config.dietIndex},
                {"displayedBriefing", config.displayedBriefing}};
    // Saved as a bare count of seconds on the wall clock, so a reader must use the same unit.
    // Without the key the client has not had its first start.
    if (config.deadline) record["deadline"] = config.deadline->count();
    if (config.lastDietUpdate) record["lastDietUpdate"] = config.lastDietUpdate->count();
    for (const Equipment& equipment : config.equipments) {
        // The key appears with the first gadget, whereas shakeCredits above is written as an empty
        // array when there are none. The order of the list is kept, and gadgetImage depends on it.
        record["equipments"].push_back(writeEquipment(equipment));
    }
    return record;
}

}  // namespace game
