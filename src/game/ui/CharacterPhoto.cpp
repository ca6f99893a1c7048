#include "game/ui/CharacterPhoto.hpp"

#include "engine/render/Renderer.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {

PhotoFrame buildFrame(const CaseConfig& client) {
    const auto frame = make<Container>(kPhotoSize.width, kPhotoSize.height);
    frame->setPosition(centerX(), centerY());
    const auto figure = frame->put(make<Character>(client), 0, 180);
    figure->setScale(0.7);
    return {frame, figure};
}

void CharacterPhotos::take(const CaseConfig& client, const std::string& fileName) {
    const PhotoFrame photo = buildFrame(client);
    photo.frame->toBack();  // Behind the screens, where the player does not see it flash.

    startTimer(0ms, [photo, fileName] {
        // Removed first, so that a failed capture leaves nothing behind.
        photo.figure->skeleton()->advance(0s);
        photo.figure->stop();
        photo.frame->removeSelf();
        saveCapture(*photo.frame, fileName);
    });
}

}  // namespace game
