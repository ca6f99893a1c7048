#pragma once

#include <functional>

#include "desktop/overlay/Look.hpp"
#include "engine/native/Alerts.hpp"

namespace desktop {

/// Draws a picture for a card, anywhere in the group: it is centred, and scaled down to fit.
using Illustration = std::function<void(Group& canvas)>;

/// A dialog as it is drawn, with its top centre on its origin: a title, a picture, a message that
/// scrolls if it is long, and buttons.
class Card : public Group {
public:
    Card(const Alert& alert, const Illustration& illustration,
         const std::function<void(int button)>& onPress);

private:
    void addTitle(const std::string& title);
    void addIllustration(const Illustration& illustration);
    void addMessage(const std::string& message, double tallest);
    void addFrame(double headerHeight);

    double bottom_ = 0;
};

}  // namespace desktop
