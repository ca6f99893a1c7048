#include "qvlibrary/core/device/QVScreenDimensions.hpp"

#include "engine/base/Application.hpp"
#include "engine/display/Screen.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {
namespace {

constexpr Vec2 kPortraitFrame{320, 480};
constexpr Vec2 kLandscapeFrame{480, 320};

/// The first Kindle Fire draws its soft keys over the bottom of the screen.
constexpr double kKindleBarHeight = 10;

void requestImmersiveModeIfWanted() {
    if (storeFlags().google && configQV().forceImmersive) {
        require<DeviceControls>().requestImmersiveMode();
    }
}

const QVScreenDimensions& dimensions() {
    return require<QVScreenDimensions>();
}

}  // namespace

QVScreenDimensions::QVScreenDimensions() {
    measure();
    requestImmersiveModeIfWanted();
    listeners_ += require<Screen>().resize.listen([this] {
        measure();
        requestImmersiveModeIfWanted();
        sharedBus().notify(kQVScreenDimensionsChanged);
    });
    listeners_ +=
        require<Application>().on(SystemEvent::Type::resume, requestImmersiveModeIfWanted);
}

void QVScreenDimensions::setInset(Size inset) {
    inset_ = inset;
    require<Screen>().resize.emit();
}

void QVScreenDimensions::measure() {
    visible_ = require<Screen>().visibleBounds();
    visible_.xMax -= inset_.width;
    visible_.yMax -= inset_.height;
    center_ = Screen::kCenter;
    const bool landscape = visible_.height() < visible_.width();
    fixedZero_ = center_ - (landscape ? kLandscapeFrame : kPortraitFrame) / 2;
    if (require<DeviceInfo>().model == "Kindle Fire") {
        visible_.yMax -= kKindleBarHeight;
        center_.y -= kKindleBarHeight / 2;
    }
}

double centerX() {
    return dimensions().center().x;
}

double centerY() {
    return dimensions().center().y;
}

double screenX() {
    return dimensions().visible().xMin;
}

double screenY() {
    return dimensions().visible().yMin;
}

double screenWidth() {
    return dimensions().visible().width();
}

double screenHeight() {
    return dimensions().visible().height();
}

double screenLeft() {
    return dimensions().visible().xMin;
}

double screenRight() {
    return dimensions().visible().xMax;
}

double screenTop() {
    return dimensions().visible().yMin;
}

double screenBottom() {
    return dimensions().visible().yMax;
}

double screenFixedXZero() {
    return dimensions().fixedZero().x;
}

double screenFixedYZero() {
    return dimensions().fixedZero().y;
}

}  // namespace qv
