#include "game/screens/ContentCaseHistory/PhotoCard.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "game/screens/ContentCaseHistory/ContentCaseHistoryStylesheet.hpp"
#include "game/ui/CharacterPhoto.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

namespace styles = ContentCaseHistoryStylesheet;

constexpr double kPhotoShrink = 1.3;
constexpr double kDragDistance = 10;

}  // namespace

PhotoCard::PhotoCard(const std::string& name, const std::string& photoFile, Action onTap)
    : onTap_(std::move(onTap)) {
    addPhoto(photoFile);
    put(newImage(styles::pictureFull));
    put(newText({.style = styles::ClientName, .label = name}), 0, 40);
    touches_ = touch.listen([this](const TouchEvent& event) { return onTouch(event); });
}

void PhotoCard::addPhoto(const std::string& file) {
    // The photo is the frame it was taken in, shrunk 1.3 times. Its pixels alone would give that
    // size only on a screen with the pixels it was taken on: a photo taken on a smaller screen
    // would be drawn too small for its frame, one from a larger screen too large.
    const Size size{kPhotoSize.width / kPhotoShrink, kPhotoSize.height / kPhotoShrink};
    try {
        put(make<Image>(file, size, Directory::documents), 0, -14);
    } catch (const FileError& error) {
        // The client is still worth a card.
        QVErrorAnalytics::sendErrorMessageOnce(
            fmt::format("PhotoCard: the photo {} is not shown: {}", file, error.what()));
    }
}

bool PhotoCard::onTouch(const TouchEvent& event) {
    auto& stage = require<Stage>();
    if (event.phase == TouchPhase::began) {
        finger_ = event.id;
        stage.setFocus(*this, event.id);
        return true;
    }
    if (finger_ != event.id) {
        if (event.isOver()) stage.releaseFocus(event.id);
        return false;
    }

    const bool dragged = (event.position() - event.start()).length() >= kDragDistance;
    if (!dragged && !event.isOver()) return true;
    finger_.reset();
    stage.releaseFocus(event.id);
    if (!dragged) onTap_();
    return true;
}

}  // namespace game
