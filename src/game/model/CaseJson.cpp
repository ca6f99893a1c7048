#include "game/model/CaseJson.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Each in the order of its enumeration.
constexpr std::array kGenderNames{toText(Gender::male), toText(Gender::female)};
constexpr std::array kStoryTypeNames{toText(StoryType::first), toText(StoryType::second),
                                     toText(StoryType::muscleGain), toText(StoryType::fatLoss),
                                     toText(StoryType::cardioGain)};
constexpr std::array kFavoriteNames{"any", "cardioGainWorkout", "muscleGainWorkout",
                                    "fatLossWorkout"};

template <class Enum>
std::optional<Enum> readEnum(const Json& value, const auto& names) {
    const auto found = std::ranges::find(names, asText(value).value_or(""));
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

Json writeEnum(auto value, const auto& names) {
    return names[static_cast<std::size_t>(value)];
}

std::string textAt(const Json& record, std::string_view key) {
    return asText(field(record, key)).value_or("");
}

std::optional<Seconds> readTime(const Json& value) {
    const auto seconds = asNumber(value);
    if (!seconds || *seconds < 0 || !asInt64(value)) return std::nullopt;
    return Seconds{*seconds};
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

std::optional<Stats> readStats(const Json& record) {
    Stats stats;
    for (const Stat stat : kStats) {
        const auto value = asNumber(field(record, toText(stat)));
        if (!value) return std::nullopt;
        stats[stat] = *value;
    }
    return stats;
}

Json writeIntervals(const GoalIntervals& intervals) {
    Json record = Json::object();
    for (const Stat stat : kStats) {
        if (const auto& interval = intervals[stat]) {
            record[toText(stat)] = Json::array({interval->low, interval->high});
        }
    }
    return record;
}

std::optional<GoalIntervals> readIntervals(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    GoalIntervals intervals;
    for (const Stat stat : kStats) {
        const Json& ends = field(record, toText(stat));
        if (ends.is_null()) continue;
        if (asList(ends).size() != 2) return std::nullopt;
        const auto low = asNumber(ends.front());
        const auto high = asNumber(ends.back());
        if (!low || !high) return std::nullopt;
        intervals[stat] = Interval{*low, *high};
    }
    return intervals;
}

Json writeGoal(const GoalConfig& goal) {
    Json record{{"name", goal.name},
                {"storyType", writeEnum(goal.storyType, kStoryTypeNames)},
                {"current", writeStats(goal.current)},
                {"final", writeStats(goal.final)},
                {"minLevel", goal.minLevel},
                {"time", goal.time.count()},
                {"reward", goal.reward},
                {"experience", goal.experience},
                {"finalInterval", writeIntervals(goal.finalInterval)}};
    if (goal.maxLevel) record["maxLevel"] = *goal.maxLevel;
    if (goal.favoriteWorkout) {
        record["favoriteWorkout"] = writeEnum(*goal.favoriteWorkout, kFavoriteNames);
    }
    return record;
}

std::optional<GoalConfig> readGoal(const Json& record) {
    const auto current = readStats(field(record, "current"));
    const auto intervals = readIntervals(field(record, "finalInterval"));
    const auto time = readTime(field(record, "time"));
    if (!current || !intervals || !time) return std::nullopt;
    return GoalConfig{.name = textAt(record, "name"),
                      .storyType = readEnum<StoryType>(field(record, "storyType"), kStoryTypeNames)
                                       .value_or(StoryType::muscleGain),
                      .favoriteWorkout = readEnum<FavoriteWorkout>(field(record, "favoriteWorkout"),
                                                                   kFavoriteNames),
                      .current = *current,
                      .final = readStats(field(record, "final")).value_or(*current),
                      .minLevel = asInt(field(record, "minLevel")).value_or(0),
                      .maxLevel = asInt(field(record, "maxLevel")),
                      .time = *time,
                      .reward = asNumber(field(record, "reward")).value_or(0),
                      .experience = asNumber(field(record, "experience")).value_or(0),
                      .finalInterval = *intervals};
}

Json writeStory(const Story& story) {
    return {{"gender", toText(story.gender)},   {"successImage", story.successImage},
            {"failImage", story.failImage},     {"text", story.text},
            {"successText", story.successText}, {"failText", story.failText}};
}

std::optional<Story> readStory(const Json& record) {
    const auto gender = readEnum<Gender>(field(record, "gender"), kGenderNames);
    if (!gender) return std::nullopt;
    const Story& plain = StoryData::stories(StoryType::first).front();
    return Story{.gender = *gender,
                 .successImage = asText(field(record, "successImage")).value_or(plain.successImage),
                 .failImage = asText(field(record, "failImage")).value_or(plain.failImage),
                 .text = textAt(record, "text"),
                 .successText = textAt(record, "successText"),
                 .failText = textAt(record, "failText")};
}

Json writeEquipment(const Equipment& equipment) {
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
    for (const EquipmentAttachment& attachment : equipment.attachments) {
        writeTexts(record["attachments"].emplace_back(), {{"name", attachment.name},
                                                          {"unissexName", attachment.unissexName},
                                                          {"slot", attachment.slot}});
    }
    return record;
}

/// A gadget is known by its name; all else about it is as the catalogue has it.
std::vector<Equipment> readEquipments(const Json& list) {
    std::vector<Equipment> equipments;
    for (const Json& record : asList(list)) {
        const Equipment* known = EquipmentData::getEquipmentByName(textAt(record, "name"));
        if (known && std::ranges::count(equipments, *known) == 0) equipments.push_back(*known);
    }
    return equipments;
}

}  // namespace

Json toJson(const CaseConfig& config) {
    Json record{{"goal", writeGoal(config.goal)},
                {"initialStatus", writeGoal(config.initialStatus)},
                {"story", writeStory(config.story)},
                {"skinAnimation", config.skinAnimation},
                {"name", config.name},
                {"energyCredit", config.energyCredit},
                {"shakeCredits", config.shakeCredits},
                {"dietIndex", config.dietIndex},
                {"displayedBriefing", config.displayedBriefing}};
    if (config.deadline) record["deadline"] = config.deadline->count();
    if (config.lastDietUpdate) record["lastDietUpdate"] = config.lastDietUpdate->count();
    for (const Equipment& equipment : config.equipments) {
        record["equipments"].push_back(writeEquipment(equipment));
    }
    return record;
}

std::optional<CaseConfig> caseFromJson(const Json& record) {
    const auto goal = readGoal(field(record, "goal"));
    const auto story = readStory(field(record, "story"));
    const auto name = asText(field(record, "name"));
    const auto energyCredit = asText(field(record, "energyCredit"));
    if (!goal || !story || !name || !energyCredit) return std::nullopt;

    CaseConfig config{
        .goal = *goal,
        .initialStatus = readGoal(field(record, "initialStatus")).value_or(*goal),
        .story = *story,
        .name = *name,
        .energyCredit = *energyCredit,
        .displayedBriefing = asBool(field(record, "displayedBriefing")).value_or(false),
        .deadline = readTime(field(record, "deadline")),
        .lastDietUpdate = readTime(field(record, "lastDietUpdate")),
        .equipments = readEquipments(field(record, "equipments"))};
    if (const auto look = asText(field(record, "skinAnimation"))) config.skinAnimation = *look;
    if (const auto index = asInt(field(record, "dietIndex")); index && isDietIndex(*index)) {
        config.dietIndex = *index;
    }
    for (const Json& credit : asList(field(record, "shakeCredits"))) {
        if (const auto creditName = asText(credit)) config.shakeCredits.push_back(*creditName);
    }
    return config;
}

}  // namespace game
