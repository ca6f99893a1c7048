#pragma once

#include <span>
#include <string_view>

#include "game/model/Gender.hpp"

/// What the clients are called. The names are short, so that any pair fits a name plate.
namespace game::NameData {

std::span<const std::string_view> names(Gender gender);
std::span<const std::string_view> lastnames();

}  // namespace game::NameData
