/*
 * Holds the diet table and finds diets in it by a position counted from 1. The table is chosen by
 * name when ChosenDietTable is made, and the lookups below go through that choice.
 */
#include "game/model/DietData.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "game/model/ModelTags.hpp"

namespace game {
namespace {

constexpr std::array kDietTables{std::pair{std::string_view("DietData1"), &DietData1}};

const DietTable& dietTableNamed(std::string_view wanted) {
    for (const auto& [name, table] : kDietTables) {
        if (name == wanted) return table();
    }
    // An unknown name gets this table too, so there is always one to refer to.
    return DietData1();
}

struct ChosenDietTable {
    const DietTable& table = dietTableNamed(ModelTags::dietDataFileName());
};

}  // namespace

// A client's save stores the position of its diet, so reordering the rows changes what saved
// clients eat.
const DietTable& DietData1() {
    static const DietTable kTable{
        {"Cereals", "icon_cereal", {.cardio = 0, .muscle = 5, .fat = 5}},
        {"Mixed", "icon_mix", {.cardio = 5, .muscle = 5, .fat = 10}},
        {"Veggies", "icon_salad", {.cardio = 10, .muscle = -5, .fat = 0}},
        {"Carbs", "icon_carbs", {.cardio = 0, .muscle = 15, .fat = 10}},
        {"Proteins", "icon_protein", {.cardio = -5, .muscle = 15, .fat = 5}},
        {"Water", "icon_water", {.cardio = -10, .muscle = -10, .fat = 20}},
    };
    return kTable;
}

const DietTable& dietData() {
    return require<ChosenDietTable>().table;
}

bool isDietIndex(int index) {
    return index >= 1 && index <= std::ssize(dietData());
}

const Diet& dietAt(int index) {
    // An index of 0 wraps round to a huge position, which at() refuses by throwing.
    return dietData().at(static_cast<std::size_t>(index - 1));
}

}  // namespace game
