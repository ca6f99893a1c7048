#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// Coach marks: each step dims the screen round one control and explains it, and a tap anywhere
/// moves on. Nothing beneath takes touches until the overlay has removed itself after the last.
class Tutorial : public Group {
public:
    /// All places are centres, in the coordinates of the screen that holds the overlay.
    struct Step {
        struct Label {
            std::string text;
            double x = 0;
            double y = 0;
        };

        double width = 0;
        double height = 0;
        double x = 0;
        double y = 0;
        Label label;
    };

    explicit Tutorial(const std::vector<Step>& steps = {});

    void showNext();

private:
    std::deque<Ref<Group>> elements_;
    Connection touches_;
};

}  // namespace game
