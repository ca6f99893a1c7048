#include "qvlibrary/services/social/QVGooglePlus.hpp"

#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/analytics/NativeModule.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {
namespace {

/// The density at which the sizes below are native pixels.
constexpr double kBaseDpi = 160;

/// By annotation, then by size: small, medium, tall and standard.
constexpr Size sizesByAnnotation[3][4] = {{{24, 15}, {32, 20}, {50, 20}, {38, 24}},
                                          {{70, 15}, {90, 20}, {50, 60}, {106, 24}},
                                          {{450, 15}, {450, 20}, {450, 20}, {450, 24}}};

Bounds anchoredBox(Vec2 point, Size size, Vec2 scale, Vec2 anchor) {
    const double width = size.width * scale.x;
    const double height = size.height * scale.y;
    const Vec2 corner{point.x - anchor.x * width, point.y - anchor.y * height};
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

}  // namespace

QVGooglePlus::QVGooglePlus() {
    auto native = findNativeModule<PlusOnePlugin>();
    const bool debug = configQV().debug;
    if (!storeFlags().google && !(debug && (platform().simulator || platform().android))) return;

    native_ = std::move(native);
    if (native_) {
        printLine("QVGooglePlus: using NativeModule with bundle '{}'", buildSettings().bundleId);
        native_->init(buildSettings().bundleId);
    }
    drawsDummy_ = !native_ || debug;
    if (drawsDummy_) printText("QVGooglePlus: using DummyModule");
}

bool QVGooglePlus::newPlusOneButton(double x, double y, ButtonSize size,
                                    AnnotationType annotationType, double anchorX, double anchorY) {
    const Size button = sizesByAnnotation[annotationType][size];
    const Vec2 anchor{anchorX, anchorY};
    bool shown = false;
    if (native_) {
        const double density = require<DeviceInfo>().displayDpi.value_or(kBaseDpi) / kBaseDpi;
        const Vec2 point = require<QVNativeInfo>().convertEnginePointToNative({x, y});
        const Bounds box = anchoredBox(point, button, {density, density}, anchor);
        shown = native_->createPlusOneButton(box.xMin, box.yMin, size, annotationType);
    }
    if (drawsDummy_) {
        removeDummy();
        const auto dummy = require<Stage>().add<Rect>(
            anchoredBox({x, y}, button, QVNativeInfo::calculateEngineToNativeScale(), anchor));
        dummy->setFillColor(Color::hex(0xFF0000));
        dummy_ = dummy;
    }
    return shown || drawsDummy_;
}

void QVGooglePlus::removePlusOneButton() {
    if (native_) native_->removePlusOneButton();
    removeDummy();
}

void QVGooglePlus::removeDummy() {
    if (const auto dummy = std::exchange(dummy_, {}).lock()) dummy->removeSelf();
}

}  // namespace qv
