/*
 * Supplies the fixed lists of first names, by gender, and last names as views of constant arrays,
 * so nothing is copied and the spans stay valid for the whole run.
 */
#include "game/model/NameData.hpp"

namespace game::NameData {
namespace {

// The lists may differ in length, 24 names here and 30 in the next, so an index must be drawn from
// the size of the span in hand.
constexpr std::string_view kMaleNames[]{"Amir",  "Andre", "Ben",  "Dev",   "Diego", "Eli",
                                        "Felix", "Gus",   "Hugo", "Ivan",  "Jamal", "Kenji",
                                        "Kofi",  "Leo",   "Luca", "Marco", "Nils",  "Omar",
                                        "Otis",  "Ravi",  "Sam",  "Tariq", "Theo",  "Wei"};

constexpr std::string_view kFemaleNames[]{
    "Ada",  "Aisha", "Alba", "Bea",  "Chloe", "Dina", "Elena", "Emi",  "Freya", "Gina",
    "Hana", "Imani", "Ines", "Ivy",  "June",  "Kira", "Lara",  "Lena", "Lucia", "Maya",
    "Mei",  "Nadia", "Nora", "Olga", "Priya", "Rita", "Rosa",  "Tess", "Yara",  "Zoe"};

/// Every town has more Smiths than anyone else.
constexpr std::string_view kLastNames[]{
    "Abara", "Aziz",   "Baker", "Berg",  "Chen",  "Costa",  "Cruz",  "Diaz",  "Evans",
    "Eze",   "Fisher", "Hart",  "Holm",  "Ito",   "Khan",   "Kim",   "Lopez", "Lund",
    "Meyer", "Novak",  "Osei",  "Park",  "Patel", "Petrov", "Quinn", "Reyes", "Rossi",
    "Roux",  "Sato",   "Silva", "Smith", "Smith", "Tran",   "Vidal", "Walsh"};

}  // namespace

std::span<const std::string_view> names(Gender gender) {
    if (gender == Gender::male) return kMaleNames;
    return kFemaleNames;
}

// The repeated entry is part of the span: an even draw gives it 2 chances in 35.
std::span<const std::string_view> lastnames() {
    return kLastNames;
}

}  // namespace game::NameData
