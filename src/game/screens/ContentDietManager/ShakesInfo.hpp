#pragma once

#include <string>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"

namespace game {

class Case;
struct Shake;

/// The three super shakes, each for sale once a day in each slot. A day's wait ends only when a
/// panel is built.
class ShakesInfo : public Group {
public:
    explicit ShakesInfo(const Case& client);

private:
    void addRow(const Shake& shake, const std::string& credit, double y);
};

}  // namespace game
