/*
 * Chooses a launch image by listing file names for the platform and the display, best first, and
 * taking the first that exists among the resources. The size beside a name is the one it is shown
 * at, so plain and @2x files share it. On phones a landscape display gets the image turned by a
 * quarter, while tablets have a landscape file of their own and need no turning.
 */
#include "qvlibrary/contents/loading/LaunchImage.hpp"

#include "engine/display/Screen.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

struct Candidate {
    const char* file;
    Size size;
};

using Candidates = std::vector<Candidate>;

constexpr Size kPhoneSize{320, 480};
constexpr Size kTabletSize{360, 480};
constexpr Size kWideTabletSize{480, 360};

constexpr Candidate kTall{"Default-568h@2x.png", {320, 568}};
constexpr Candidate kPlain{"Default.png", kPhoneSize};
constexpr Candidate kDensePhone{"Default@2x~iphone.png", kPhoneSize};
constexpr Candidate kPhone{"Default~iphone.png", kPhoneSize};

// The initialisers read the screen whenever one is created, so each request sees the current
// orientation. A screen of 480 by 320 gives landscape and a long side of 480.
struct Display {
    bool landscape = screenWidth() > screenHeight();
    double longSide = std::max(screenWidth(), screenHeight());
    bool dense = require<Screen>().contentScale() <= 0.5;
};

Candidates forAndroid(const Display& display, bool legacy) {
    // Up to a long side of 480 the tall image is not tried at all.
    if (display.longSide <= kPhoneSize.height) return {kPlain, kDensePhone, kPhone};
    if (!legacy) return {kTall, kPlain, kDensePhone, kPhone};
    if (display.landscape) return {kTall, kPlain};
    return {kTall, kPlain, kPhone};
}

Candidates forIPhone(const Display& display, bool legacy) {
    // Only a long side of exactly 568 gets the tall image. Any other has a single candidate, so
    // the result is null when that file is missing.
    if (display.longSide != kTall.size.height) return {display.dense ? kDensePhone : kPhone};
    if (legacy && display.landscape) return {kTall};
    return {kTall, kDensePhone};
}

Candidates forTablet(const Display& display) {
    if (display.landscape) {
        return {{display.dense ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png",
                 kWideTabletSize}};
    }
    // The portrait file comes first, then the general tablet one, and last the phone image, shown
    // at tablet size.
    if (display.dense) {
        return {{"Default-Portrait@2x~ipad.png", kTabletSize},
                {"Default@2x~ipad.png", kTabletSize},
                {kDensePhone.file, kTabletSize}};
    }
    return {{"Default-Portrait~ipad.png", kTabletSize},
            {"Default~ipad.png", kTabletSize},
            {kPhone.file, kTabletSize}};
}

Ref<Image> firstShipped(const Candidates& candidates, bool sideways) {
    for (const auto& [file, size] : candidates) {
        if (!require<Files>().exists(file, Directory::resource)) continue;
        auto image = make<Image>(file, size);
        image->setPosition(centerX(), centerY());
        image->setRotation(sideways ? -90 : 0);
        return image;
    }
    return nullptr;
}

}  // namespace

Ref<Image> newLaunchImage(LaunchImageChoice choice) {
    const Display display;
    const bool legacy = choice == LaunchImageChoice::legacy;
    const QVDevices& device = platform();
    if (device.android || device.winphone) {
        return firstShipped(forAndroid(display, legacy), display.landscape);
    }
    if (device.ios && !device.iPad) {
        return firstShipped(forIPhone(display, legacy), display.landscape);
    }
    // Takes whatever the branches above leave, not only an iPad.
    return firstShipped(forTablet(display), false);
}

}  // namespace qv
