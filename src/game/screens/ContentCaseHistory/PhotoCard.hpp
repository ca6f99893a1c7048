#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// A completed client's portrait in a frame, over the name. A touch that moves is left to the list
/// that the card lies in.
class PhotoCard : public Group {
public:
    /// A photo that is missing or damaged is reported, once a run, and leaves the beach empty.
    PhotoCard(const std::string& name, const std::string& photoFile, Action onTap);

private:
    void addPhoto(const std::string& file);
    bool onTouch(const TouchEvent& event);

    Action onTap_;
    std::optional<int> finger_;
    Connection touches_;
};

}  // namespace game
