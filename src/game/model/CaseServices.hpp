#pragma once

#include <functional>
#include <string>

#include "game/model/CaseConfig.hpp"

namespace game {

/// A local notification that the model wants shown while the game is closed.
struct Reminder {
    std::string notification;  ///< The name of its record, such as "2HoursLeft".
    std::string clientName;    ///< Fills the "%s" of the record's alert, if it has one.
    Seconds fromNow{};

    bool operator==(const Reminder&) const = default;
};

/// What the model needs of the layers above it. Start-up fills it in; what is left empty is not
/// done.
struct CaseServices {
    /// Registers the reminder, if the player allows notifications.
    std::function<void(const Reminder&)> remind;

    /// Writes a portrait of the client to that file of the documents, on the next frame.
    std::function<void(const CaseConfig&, const std::string& fileName)> takePhoto;
};

/// The file in the documents that shows the completed client of that number, from 1.
inline std::string characterPhotoName(int index) {
    return "characterPhoto" + std::to_string(index) + ".png";
}

}  // namespace game
