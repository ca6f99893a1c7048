#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {
class WidgetButton;
}

/// Display operations that the library does not offer.
namespace game::Util {

/// Sets both scales so that the object is at most that wide, never above 1, and gives the scale.
double fitToWidth(DisplayObject& object, double width);
double fitToHeight(DisplayObject& object, double height);

/// Fits a button's label for good. While pressed, its scale is smaller by `pressedShrink`.
void fitLabel(WidgetButton& button, double width, double pressedShrink = 0);

/// Desaturates every leaf under the object: 0 leaves the colours, 1 is full grey. The exceptions,
/// with all that is in them, take their own intensity when one is given.
void setGrayScale(DisplayObject& object, double intensity,
                  const std::vector<Ref<DisplayObject>>& exceptions = {},
                  std::optional<double> exceptionIntensity = {});

/// The mask in the resolution that suits the device, for `setMask` to bring to its base size.
Mask newMask(const std::string& file, Directory directory = Directory::resource);
void setMask(DisplayObject& object, Mask mask);

/// The bounds count, and come in either order.
constexpr bool isNumberBetweenNumbers(double number, double a, double b) {
    return (a - number) * (b - number) <= 0;
}

/// A countdown: "05:09", "01:02:05" or "1d 01:01", whose colon blinks with the seconds. With
/// `onlyHours` it is the total hours and the minutes: "48:0".
std::string newTimeLabel(Seconds time, bool onlyHours = false);

void playBGM(const SoundInfo& music);

}  // namespace game::Util
