#pragma once

#include "gallery/Page.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"
#include "qvlibrary/widgets/controls/QVDPad.hpp"

/// What the pages of controls share.
namespace gallery {

inline const SpriteSheet kControlsSheet{"gallery/Controls-sheet.png"};

/// A line in which a page says what has just happened.
Ref<TextObject> putReadout(Page& page, const std::string& text, double x, double y);

Ref<WidgetButton> newActionButton(const std::string& label, Action onRelease);

/// A pad whose held direction repeats.
Ref<QVDPad> newSamplePad();

/// Keeps a listener for as long as the page is shown.
void keepListening(Page& page, Connection listener);

}  // namespace gallery
