/*
 * Helpers that act on display objects passed in by the caller and keep no state of their own. The
 * fitting functions share `shrink`, and `newMask` and `setMask` both consult `maskVariant`, so the
 * file loaded and the scale applied agree.
 */
#include "game/ui/Util.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/display/Screen.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"

namespace game::Util {
namespace {

double shrink(DisplayObject& object, double size, double room) {
    // A width of 200 in a room of 150 gives 0.75. A size of 0 takes the other branch, so nothing
    // is divided by it.
    const double scale = size > room ? room / size : 1;
    object.setScale(scale);
    return scale;
}

const ImageVariant& maskVariant() {
    // Rounding to four decimals keeps noise from missing a limit: 0.50001 becomes 0.5, which
    // passes for a `fromScale` of 2. The last variant that passes wins, so the order of the table
    // matters.
    const double contentScale = std::round(require<Screen>().contentScale() * 10000) / 10000;
    const ImageVariant* chosen = &kImageVariants.front();
    for (const ImageVariant& variant : kImageVariants) {
        if (contentScale * variant.fromScale <= 1) chosen = &variant;
    }
    return *chosen;
}

}  // namespace

double fitToWidth(DisplayObject& object, double width) {
    return shrink(object, object.width(), width);
}

double fitToHeight(DisplayObject& object, double height) {
    return shrink(object, object.height(), height);
}

void fitLabel(WidgetButton& button, double width, double pressedShrink) {
    if (!button.label()) return;
    const double scale = fitToWidth(*button.label(), width);
    button.labelScale = {scale, scale - pressedShrink};
}

void setGrayScale(DisplayObject& object, double intensity,
                  const std::vector<Ref<DisplayObject>>& exceptions,
                  std::optional<double> exceptionIntensity) {
    if (std::ranges::count(exceptions, object.ref()) > 0) {
        // The replaced intensity is handed down the recursion, so it reaches all that the
        // exception contains.
        intensity = exceptionIntensity.value_or(intensity);
    }
    const Group* group = object.asGroup();
    // A bitmap text is a group without children that draws its own glyphs.
    if (!group || group->numChildren() == 0) return object.setFilter(Filter::desaturate(intensity));
    for (const auto& child : group->children()) {
        setGrayScale(*child, intensity, exceptions, exceptionIntensity);
    }
}

Mask newMask(const std::string& file, Directory directory) {
    std::string variantFile = file;
    // The suffix goes before the extension. Without a dot, `rfind` gives `npos`, which `min` turns
    // into the length, so the suffix is appended.
    variantFile.insert(std::min(file.rfind('.'), file.size()), maskVariant().suffix);
    return loadMask(variantFile, directory);
}

void setMask(DisplayObject& object, Mask mask) {
    // A density of 2 halves the scale. A mask that did not come from `newMask` would be scaled
    // wrongly here.
    mask.scaleX /= maskVariant().density;
    mask.scaleY /= maskVariant().density;
    object.setMask(std::move(mask));
}

std::string newTimeLabel(Seconds time, bool onlyHours) {
    // Negative times count as 0 and fractions of a second are cut off.
    const auto total = static_cast<long long>(std::max(0.0, time.count()));
    const auto seconds = total % 60;
    const auto minutes = total / 60 % 60;
    const auto hours = total / 3600;
    if (onlyHours) return fmt::format("{}:{}", hours, minutes);
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    if (hours < 24) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // 90060 seconds give "1d 01:01", and one second later the colon is a space.
    const char separator = seconds % 2 == 0 ? ':' : ' ';
    return fmt::format("{}d {:02}{}{:02}", hours / 24, hours % 24, separator, minutes);
}

void playBGM(const SoundInfo& music) {
    require<QVAudio>().playSound(music);
}

}  // namespace game::Util
