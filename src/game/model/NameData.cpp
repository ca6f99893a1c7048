#include "game/model/NameData.hpp"

namespace game::NameData {
namespace {

constexpr std::string_view kMaleNames[]{"Amir",  "Andre", "Ben",  "Carlos", "Dev",   "Diego",
                                        "Eli",   "Felix", "Gus",  "Hugo",   "Ivan",  "Jamal",
                                        "Kenji", "Kofi",  "Leo",  "Luca",   "Marco", "Nils",
                                        "Omar",  "Otis",  "Ravi", "Sam",    "Theo",  "Wei"};

constexpr std::string_view kFemaleNames[]{
    "Ada",   "Aisha", "Alba",  "Amara", "Bea",  "Carmen", "Chloe", "Dina", "Elena", "Emi",
    "Freya", "Gina",  "Hana",  "Imani", "Ines", "Ivy",    "June",  "Kira", "Lena",  "Lucia",
    "Maya",  "Mei",   "Nadia", "Nora",  "Olga", "Priya",  "Rosa",  "Tess", "Yara",  "Zoe"};

/// Every town has more Smiths than anyone else.
constexpr std::string_view kLastNames[]{
    "Abara",  "Baker",  "Berg",   "Brooks", "Chen",   "Costa",  "Cruz",  "Diaz",   "Dubois",
    "Evans",  "Fisher", "Haddad", "Holm",   "Ito",    "Jensen", "Khan",  "Kim",    "Lopez",
    "Mensah", "Meyer",  "Moreau", "Novak",  "Okafor", "Park",   "Patel", "Petrov", "Quinn",
    "Reyes",  "Rossi",  "Sato",   "Silva",  "Smith",  "Smith",  "Tran",  "Walsh"};

}  // namespace

std::span<const std::string_view> names(Gender gender) {
    if (gender == Gender::male) return kMaleNames;
    return kFemaleNames;
}

std::span<const std::string_view> lastnames() {
    return kLastNames;
}

}  // namespace game::NameData
