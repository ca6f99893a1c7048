/*
 * Turns one client's saved record back into a CaseConfig, checking each value for type and range
 * on the way. Small converters give a value or nothing, and CaseReader's methods combine them,
 * deciding for each field whether its absence is fatal, takes a default or stays empty. One reader
 * goes through the whole record, so that what it notes about unreadable values adds up to the
 * final whole flag. Values are checked here because later code uses them as indexes, enumerations
 * and times.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/model/CaseJson.hpp"
#include "game/model/CaseNames.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace game {
namespace {

/// Every whole number up to this one is exact in a double, and so is every time of the clock.
constexpr double kLargestExact = 9007199254740992.0;

/// Reads the values of one client's record, and notes each that is there but cannot be read.
class CaseReader : public qv::SavedReading {
public:
    std::optional<GoalConfig> goal(const Json& record);
    std::optional<Story> story(const Json& record);
    std::vector<Equipment> equipments(const Json& list);
    std::vector<std::string> texts(const Json& list);
};

/// The longest texts that the game writes of a client, its stories', have fewer than a hundred
/// bytes. One far longer is damage, and would be laid out whole wherever it is shown.
constexpr std::size_t kLongestText = 1024;

std::optional<std::string> savedText(const Json& value) {
    return qv::asSavedText(value, kLongestText);
}

// The comparison is written as a negated "inside" test so that NaN, for which both comparisons are
// false, is refused along with the infinities and numbers beyond the limits.
std::optional<double> finite(const Json& value, double lowest = -kLargestExact) {
    const auto number = asNumber(value);
    if (!number || !(*number >= lowest && *number <= kLargestExact)) return std::nullopt;
    return number;
}

// Zero and fractions pass; only negative numbers and those beyond the exact range are refused.
std::optional<double> count(const Json& value) {
    return finite(value, 0);
}

/// A stat never falls below 1.
std::optional<Stats> stats(const Json& record) {
    Stats read;
    for (const Stat stat : kStats) {
        const auto value = finite(field(record, toText(stat)), 1);
        if (!value) return std::nullopt;
        read[stat] = *value;
    }
    return read;
}

std::optional<Seconds> time(const Json& value) {
    const auto seconds = finite(value, 0);
    if (!seconds) return std::nullopt;
    return Seconds{*seconds};
}

std::optional<int> wholeNumber(const Json& value) {
    const auto number = finite(value);
    // The bounds set by finite() make the cast to a 64-bit integer defined, and only then can the
    // range of int be tested. So 3.0 gives 3, while 2.5 and 1e12 give nothing.
    if (!number || *number != std::trunc(*number) ||
        !std::in_range<int>(static_cast<std::int64_t>(*number))) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// The position of the text in the list becomes the enumerator, so the list must follow the
// enumeration from 0 without gaps: "fatLossWorkout" is at 3 in kFavorites and gives the enumerator
// of value 3. The converter holds the list by reference, so the list must outlive it, as the
// constants in caseNames do.
template <class Enum>
auto enumOf(const auto& names) {
    return [&names](const Json& value) -> std::optional<Enum> {
        const auto found = std::ranges::find(names, asText(value).value_or(""));
        if (found == names.end()) return std::nullopt;
        return static_cast<Enum>(found - names.begin());
    };
}

std::optional<GoalIntervals> intervals(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    GoalIntervals read;
    for (const Stat stat : kStats) {
        const Json& ends = field(record, toText(stat));
        // A stat without an interval keeps the default one and does not spoil the others. One that
        // is there must have exactly two readable ends, or the whole set is refused.
        if (ends.is_null()) continue;
        if (asList(ends).size() != 2) return std::nullopt;
        const auto low = finite(ends.front());
        const auto high = finite(ends.back());
        if (!low || !high) return std::nullopt;
        read[stat] = Interval{*low, *high};
    }
    return read;
}

std::optional<int> dietIndex(const Json& value) {
    const auto index = wholeNumber(value);
    // Checked against the diet table in use, so that an index that passes can be given to
    // dietAt().
    if (!index || !isDietIndex(*index)) return std::nullopt;
    return index;
}

std::optional<GoalConfig> CaseReader::goal(const Json& record) {
    // All three are read before the test below, so a fault in the first does not keep the reader
    // from looking at the others.
    const auto current = required(field(record, "current"), stats);
    const auto finalInterval = required(field(record, "finalInterval"), intervals);
    const auto goalTime = required(field(record, "time"), time);
    if (!current || !finalInterval || !goalTime) return std::nullopt;
    // Without a final set, the target is the starting stats. A maxLevel that is absent stays
    // empty, which eligibleGoals takes as no upper limit. The intervals come from the save and are
    // not worked out again from the offsets.
    return GoalConfig{
        .name = orDefault(field(record, "name"), savedText, std::string()),
        .storyType = orDefault(field(record, "storyType"),
                               enumOf<StoryType>(caseNames::kStoryTypes), StoryType::muscleGain),
        .favoriteWorkout = optional(field(record, "favoriteWorkout"),
                                    enumOf<FavoriteWorkout>(caseNames::kFavorites)),
        .current = *current,
        .final = orDefault(field(record, "final"), stats, *current),
        .minLevel = orDefault(field(record, "minLevel"), wholeNumber, 0),
        .maxLevel = optional(field(record, "maxLevel"), wholeNumber),
        .time = *goalTime,
        .reward = orDefault(field(record, "reward"), count, 0.0),
        .experience = orDefault(field(record, "experience"), count, 0.0),
        .finalInterval = *finalInterval};
}

std::optional<Story> CaseReader::story(const Json& record) {
    // The gender is the one thing a story cannot do without. Missing images are borrowed from the
    // first plain story, so that list must not be empty.
    const auto gender = required(field(record, "gender"), enumOf<Gender>(caseNames::kGenders));
    if (!gender) return std::nullopt;
    const Story& plain = StoryData::stories(StoryType::first).front();
    return Story{
        .gender = *gender,
        .successImage = orDefault(field(record, "successImage"), savedText, plain.successImage),
        .failImage = orDefault(field(record, "failImage"), savedText, plain.failImage),
        .text = orDefault(field(record, "text"), savedText, std::string()),
        .successText = orDefault(field(record, "successText"), savedText, std::string()),
        .failText = orDefault(field(record, "failText"), savedText, std::string())};
}

/// A gadget is known by its name; all else about it is as the catalogue has it.
std::vector<Equipment> CaseReader::equipments(const Json& list) {
    // An absent list simply means no equipment; something else in its place is noted.
    if (!list.is_null() && !list.is_array()) noteUnreadable();
    std::vector<Equipment> read;
    for (const Json& record : asList(list)) {
        const Equipment* known =
            EquipmentData::getEquipmentByName(asText(field(record, "name")).value_or(""));
        // An unknown name is noted and left out, while a repeated gadget is dropped without a
        // note. The rest keep their saved order.
        if (!known) {
            noteUnreadable();
        } else if (std::ranges::count(read, *known) == 0) {
            read.push_back(*known);
        }
    }
    return read;
}

std::vector<std::string> CaseReader::texts(const Json& list) {
    if (!list.is_null() && !list.is_array()) noteUnreadable();
    std::vector<std::string> read;
    for (const Json& value : asList(list)) {
        // An unreadable text is skipped rather than ending the list, so the result can be shorter
        // than what was saved.
        if (const auto text = required(value, savedText)) read.push_back(*text);
    }
    return read;
}

}  // namespace

CaseReading readCase(const Json& record) {
    CaseReader reader;
    const auto goal = reader.goal(field(record, "goal"));
    const auto story = reader.story(field(record, "story"));
    const auto name = reader.required(field(record, "name"), savedText);
    const auto energyCredit = reader.required(field(record, "energyCredit"), savedText);
    // Reached only after all five parts have been tried. Without any one of them no client can be
    // built, and the record counts as not whole even if the part was merely absent.
    if (!record.is_object() || !goal || !story || !name || !energyCredit) return {.whole = false};

    CaseConfig config{
        .goal = *goal,
        .initialStatus =
            [&] {
                const Json& initial = field(record, "initialStatus");
                // An absent starting state is taken from the goal without a note. One that is
                // there but gives no goal, for instance for want of a time, is noted before the
                // goal stands in for it.
                if (initial.is_null()) return *goal;
                auto read = reader.goal(initial);
                if (!read) reader.noteUnreadable();
                return read.value_or(*goal);
            }(),
        .story = *story,
        .skinAnimation =
            reader.orDefault(field(record, "skinAnimation"), savedText, std::string("type1")),
        .name = *name,
        .energyCredit = *energyCredit,
        .shakeCredits = reader.texts(field(record, "shakeCredits")),
        .dietIndex = reader.orDefault(field(record, "dietIndex"), dietIndex, kFirstDietIndex),
        .displayedBriefing = reader.orDefault(field(record, "displayedBriefing"), asBool, false),
        .deadline = reader.optional(field(record, "deadline"), time),
        .lastDietUpdate = reader.optional(field(record, "lastDietUpdate"), time),
        .equipments = reader.equipments(field(record, "equipments"))};
    // The flag is asked for last, since building the config above can still note unreadable
    // values.
    return {.config = std::move(config), .whole = reader.whole()};
}

}  // namespace game
