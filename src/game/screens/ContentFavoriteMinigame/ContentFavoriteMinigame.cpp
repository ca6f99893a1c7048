/*
 * Builds a popup that names the current client's favorite workout, with all of its work done in
 * the constructor. The heading, the workout's tile picture, the hint and the OK button are
 * collected in one list, put into a column group and then spread vertically by their measured
 * heights. The favorite is read from WorkoutMemory and not chosen here.
 */
#include "game/screens/ContentFavoriteMinigame/ContentFavoriteMinigame.hpp"

#include "game/model/CaseManager.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

constexpr double kBoxY = 15;
constexpr double kOkScale = 1.5;

/// A client's name is the first name, a blank and the last name.
std::string firstNameOf(const Case& client) {
    const std::string& name = client.name();
    // Without a blank, find() gives npos and substr() returns the whole name; "Ann Lee" gives
    // "Ann".
    return name.substr(0, name.find(' '));
}

Ref<TextObject> newLine(const std::string& text) {
    return newText({.style = general::text::StatHolder,
                    .label = text,
                    .width = 220,
                    .align = TextAlign::center});
}

}  // namespace

ContentFavoriteMinigame::ContentFavoriteMinigame(QVContentStack& stack,
                                                 const FavoriteMinigameParams& params)
    : Popup(stack, {.box = {300, 350},
                    .boxY = kBoxY,
                    .backKey = BackKey::passes,
                    .onClosed = params.callback}) {
    addCloseButton();

    const Ref<Case> client = require<CaseManager>().getCurrentCase();
    std::vector<Ref<DisplayObject>> items{
        newLine(firstNameOf(*client) + "'s favorite workout is:")};
    // Without a stored favorite the picture is left out, and the three other items share the
    // height.
    if (const auto favorite = WorkoutMemory(*client).favorite()) {
        items.push_back(newImage(tileOf(*favorite).picture()));
    }
    items.push_back(newLine("Get bonus rewards by playing it!"));
    items.push_back(newButton({.style = general::button::Yes, .label = "OK!", .onRelease = [this] {
                                   closeButtonEvent();
                               }}));
    // The last item is the button just pushed, so this must stay directly behind that push.
    items.back()->setScale(kOkScale);

    const auto column = contentGroup().put(make<Group>(), 0, kBoxY);
    for (const auto& item : items) {
        // The zeros are placeholders, as the distribution below sets each y.
        column->put(item, 0, 0);
    }
    QVUtil::distributeAlongAxis({.objects = items,
                                 .coordinate = QVUtil::Axis::y,
                                 .segmentSize = 300,
                                 .measure = &DisplayObject::contentHeight});
}

}  // namespace game
