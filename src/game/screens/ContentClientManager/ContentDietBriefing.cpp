/*
 * Shows the three stat changes it is given in a popup and hands the caller's callback to the popup
 * as its closing action. It does no comparing of its own: the changes arrive as differences.
 */
#include "game/screens/ContentClientManager/ContentDietBriefing.hpp"

#include <fmt/format.h>

#include "game/model/CaseManager.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/StatIcon.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

constexpr Size kBox{310, 200};

Ref<Group> newStatRow(const Stats& changes) {
    auto row = make<Group>();
    // The three holders are centred at x = -90, 0 and 90, each with its icon up and to the left.
    double x = -90;
    for (const Stat stat : kStats) {
        const auto holder = newHolder({.style = general::holder::Stat,
                                       .label = ContentDietBriefing::changeLabel(changes[stat])});
        row->put(holder, x, 0);
        row->put(newStatIcon(stat), x - 17, -15);
        x += 90;
    }
    return row;
}

}  // namespace

ContentDietBriefing::ContentDietBriefing(QVContentStack& stack, const DietBriefingParams& params)
    : Popup(stack, {.box = kBox,
                    .growTime = 400ms,
                    .dimTime = 400ms,
                    .closeSound = &sounds::MenuOut,
                    .onClosed = params.callback}) {
    addTitle("Welcome Back!", 1.3);

    const std::string& name = require<CaseManager>().getCurrentCase()->name();
    const auto message = contentGroup().put(
        newText({.style = general::text::Default,
                 .label = name + "'s current diet gains\nand loses while you were away:",
                 .align = TextAlign::center}));
    Util::fitToWidth(*message, kBox.width - 80);

    const auto row = contentGroup().put(newStatRow({params.cardio, params.muscle, params.fat}));
    const auto next = contentGroup().put(
        newButton({.style = general::button::Next, .onRelease = [this] { closeButtonEvent(); }}));
    // Spreads the message, the row and the button over 150 of the box's 200 units.
    QVUtil::distributeAlongAxis({.objects = {message, row, next},
                                 .coordinate = QVUtil::Axis::y,
                                 .segmentSize = kBox.height - 50,
                                 .measure = &DisplayObject::contentHeight});
    // Has to follow the distribution, which sets the row's y and would undo an earlier shift.
    row->translate(0, -10);
}

std::string ContentDietBriefing::changeLabel(double change) {
    // Rounds before looking at the sign, so -0.04 becomes "0" and not "-0". 2.96 gives "+3" and
    // -2.46 gives "-2.5", since the second format drops a trailing zero.
    const double rounded = std::stod(fmt::format("{:.1f}", change));
    return rounded == 0 ? "0" : fmt::format("{:+}", rounded);
}

}  // namespace game
