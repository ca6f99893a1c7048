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
    // The frame stands on the display for one frame, then the next frame captures it.
    const PhotoFrame photo = buildFrame(client);

    startTimer(0ms, [photo, fileName] {
        const auto end = [&photo] {
            photo.figure->stop();
            photo.frame->removeSelf();
        };
        try {
            photo.figure->skeleton()->advance(0s);
            saveCapture(*photo.frame, fileName);
        } catch (...) {
            end();  // A failed capture leaves nothing on the display either.
            throw;
        }
        end();
    });
}

}  // namespace game
