/*
 * Fills the gaps in a button's options from the theme and then from fixed defaults, leaving values
 * already present as they are. Frames come last, since they need the theme's sheet.
 */
#include "qvlibrary/widgets/buttons/ButtonTheme.hpp"

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {
namespace {

template <class T>
void fill(std::optional<T>& option, const std::optional<T>& fallback) {
    if (!option) option = fallback;
}

/// Nothing unless the sheet has all the frames.
std::optional<NineSlice<int>> findFrames(const SheetInfo& info,
                                         const NineSlice<std::string>& names) {
    bool complete = true;
    // The 0 for a missing name is only a filler: one miss discards the whole set.
    const auto frames = names.map([&](const std::string& name) {
        const auto index = info.getFrameIndex(name);
        complete = complete && index;
        return index.value_or(0);
    });
    return complete ? std::optional(frames) : std::nullopt;
}

}  // namespace

ButtonOptions ButtonTheme::complete(ButtonOptions options) const {
    // A button made from files takes no size from the theme, so its picture is not stretched to
    // the theme's measures.
    if (options.defaultFile.empty() && options.overFile.empty()) {
        fill(options.width, width);
        fill(options.height, height);
    }
    if (!options.font) options.font = font.value_or(flat ? kDeviceFontLight : kSystemFont);
    if (!options.fontSize) options.fontSize = fontSize.value_or(flat ? 17 : 14);
    if (flat) fill(options.labelColor, labelColor);
    if (!options.labelColor) options.labelColor.emplace(Color::grey(0), Color::grey(1));
    if (!sheet) return options;

    const auto info = sheet.info();
    // A name that the sheet lacks leaves the option empty and raises no error here.
    fill(options.defaultFrame, info->getFrameIndex(defaultFrame));
    fill(options.overFrame, info->getFrameIndex(overFrame));
    if (nineSlice) fill(options.nineSlice, findFrames(*info, *nineSlice));
    return options;
}

}  // namespace qv
