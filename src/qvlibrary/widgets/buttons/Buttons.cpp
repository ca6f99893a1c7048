/*
 * Turns a style and the caller's parameters into the options from which widget buttons and state
 * buttons are built. The style is resolved first, its fields are copied and its image names become
 * frame indices, and then the parameters are laid over the result. Which side wins differs: for a
 * plain button the caller's size and label box replace the style's, while for a state the style's
 * label box and alignment come first.
 */
#include "qvlibrary/widgets/buttons/Buttons.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/i18n/Formats.hpp"

namespace qv {
namespace {

ButtonStyle resolve(const Style<ButtonStyle>& style, const StyleSheetSource& styleSheet) {
    const auto record = getStyle(style, styleSheet, "getButtonParamsForStyle");
    return record->localize ? lt(formats::ButtonStyle, *record) : *record;
}

// Expects a style with a sheet. The sheet is loaded before any name is looked up, because the
// lookup reads it from the options. A name it lacks stops the build with an error.
void lookUpFrames(const ButtonStyle& style, ButtonOptions& options) {
    options.sheet = style.sheet.load();
    const auto indexOf = [&](const std::string& name) {
        const auto index = options.sheet->info()->getFrameIndex(name);
        ensure(index, "ERROR : QVStyle : Cant find button image frame\n{}", name);
        return *index;
    };
    // One empty name is enough to choose the nine slices, and the other name is then ignored. All
    // nine pieces need valid names for both looks, and the width and height stay as the style gave
    // them.
    if (style.defaultImage.empty() || style.overImage.empty()) {
        options.nineSlice = style.nineSlice.map(indexOf);
        return;
    }
    options.defaultFrame = indexOf(style.defaultImage);
    options.overFrame = indexOf(style.overImage);
    // The default frame's size replaces any width and height from the style. The over frame's size
    // is not consulted.
    const Size size = options.sheet->frame(*options.defaultFrame).size();
    options.width = size.width;
    options.height = size.height;
}

ButtonOptions optionsOf(const ButtonStyle& style) {
    ButtonOptions options{.width = style.width,
                          .height = style.height,
                          .defaultFile = style.defaultFile,
                          .overFile = style.overFile,
                          .shape = style.shape,
                          .textOnly = style.textOnly,
                          .font = style.font,
                          .fontSize = style.fontSize,
                          .labelColor = style.labelColor,
                          .labelScale = style.labelScale,
                          .labelXOffset = style.labelXOffset,
                          .labelYOffset = style.labelYOffset,
                          .labelWidth = style.labelWidth,
                          .labelHeight = style.labelHeight,
                          .labelAlign = style.labelAlign.value_or(TextAlign::center),
                          .emboss = style.emboss};
    if (style.sheet) lookUpFrames(style, options);
    return options;
}

/// The style's options, with what only the caller can give.
ButtonOptions optionsOf(const ButtonStyle& style, const ButtonParams& params) {
    ButtonOptions options = optionsOf(style);
    options.id = params.id;
    options.label = params.label;
    options.callbacks = {params.onPress, params.onRelease, params.onDrag, params.onEvent};
    // Offsets or a zIndex without a group in either look are dropped, and the button has no extra
    // content.
    if (params.extraContent.normal.group || params.extraContent.over.group) {
        options.extraContent = params.extraContent;
    }
    return options;
}

ButtonOptions optionsOfState(const ButtonParams& params) {
    const ButtonStyle style = resolve(params.style, params.styleSheet);
    ButtonOptions options = optionsOf(style, params);
    options.state = params.state;
    // These tests ask the style and not the options, where an absent alignment has already become
    // center and could no longer be told from a chosen one.
    if (!style.labelWidth) options.labelWidth = params.labelWidth;
    if (!style.labelHeight) options.labelHeight = params.labelHeight;
    if (!style.labelAlign) options.labelAlign = params.labelAlign;
    return options;
}

}  // namespace

ButtonOptions QVStyle::getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                               const StyleSheetSource& styleSheet) {
    return optionsOf(resolve(style, styleSheet));
}

ButtonOptions QVStyle::getButtonOptions(const ButtonParams& params) {
    ButtonOptions options = optionsOf(resolve(params.style, params.styleSheet), params);
    options.place = {.x = params.x, .y = params.y};
    // Runs after the frame lookup, so a caller's width or height replaces the frame's. Each is
    // taken separately: giving only a width keeps the height found before.
    if (params.width) options.width = params.width;
    if (params.height) options.height = params.height;
    if (params.labelWidth) options.labelWidth = params.labelWidth;
    if (params.labelHeight) options.labelHeight = params.labelHeight;
    // The parameter always holds a value, so it replaces the style's alignment even when the
    // caller left it at center.
    options.labelAlign = params.labelAlign;
    return options;
}

Ref<WidgetButton> QVStyle::newButton(const ButtonParams& params) {
    return widget::newButton(getButtonOptions(params));
}

Ref<QVStateButton> QVStyle::newStateButton(const StateButtonParams& params) {
    std::vector<ButtonOptions> states;
    // The position, width and height in a state's own parameters are not read; only the position
    // of the whole button counts.
    for (const ButtonParams& state : params.states) {
        states.push_back(optionsOfState(state));
    }
    auto button = QVStateButton::newButton(std::move(states), params.initialState);
    button->setPosition(params.x, params.y);
    return button;
}

}  // namespace qv
