#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Gender.hpp"

namespace game {

/// `first` and `second` are the two clients who teach the game.
enum class StoryType { first, second, muscleGain, fatLoss, cardioGain };

constexpr std::string_view toText(StoryType type) {
    constexpr std::array kNames{"first", "second", "muscleGain", "fatLoss", "cardioGain"};
    return kNames[static_cast<std::size_t>(type)];
}

/// Why a client came, and what it says when it leaves.
struct Story {
    Gender gender = Gender::male;
    std::string successImage;
    std::string failImage;
    std::string text;
    std::string successText;
    std::string failText;

    bool operator==(const Story&) const = default;
};

namespace StoryData {

/// Never empty.
const std::vector<Story>& stories(StoryType type);

}  // namespace StoryData
}  // namespace game
