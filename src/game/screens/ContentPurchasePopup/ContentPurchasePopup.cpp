/*
 * Reports the outcome of a purchase under a green or an orange header, as `result` decides. The
 * description and, if there is one, the name of what was received are stacked by `addLine`, each
 * starting where the last one ended. The caller's callback is passed on to `Popup`.
 */
#include "game/screens/ContentPurchasePopup/ContentPurchasePopup.hpp"

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

constexpr Size kBox{300, 240};
constexpr double kBoxY = 15;

}  // namespace

ContentPurchasePopup::ContentPurchasePopup(QVContentStack& stack, const PurchasePopupParams& params)
    : Popup(stack,
            {.box = kBox, .boxY = kBoxY, .backKey = BackKey::passes, .onClosed = params.callback}) {
    addHeader(params.result ? general::image::headerGreen : general::image::headerOrange,
              params.result ? "Purchase Successful!" : "Purchase Failed", 0.95);
    addCloseButton();
    const double below = addLine(params.resultDescription, boxBounds().yMin + 80);
    if (params.name) addLine(*params.name, below);
    // `kBoxY` is added so that the button follows the box when that is moved: 15 + 50 = 65.
    contentGroup().put(newButton({.style = general::button::No,
                                  .label = "OK!",
                                  .onRelease = [this] { closeButtonEvent(); }}),
                       0, kBoxY + 50);
}

// With `anchorY` 0 the text hangs down from `top`, so its lower edge is `top` plus its height. A
// description that wraps to a height of 40 thus pushes the name down by 40.
double ContentPurchasePopup::addLine(const std::string& text, double top) {
    const auto line = newText({.style = general::text::Default,
                               .label = text,
                               .width = kBox.width - 100,
                               .align = TextAlign::center,
                               .anchorY = 0});
    return top + contentGroup().put(line, 0, top)->height();
}

}  // namespace game
