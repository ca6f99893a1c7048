#pragma once

#include <string_view>

namespace game {

/// Decides a client's figure, first name and voice.
enum class Gender { male, female };

constexpr std::string_view toText(Gender gender) {
    return gender == Gender::male ? "male" : "female";
}

}  // namespace game
