#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace qv::old {
namespace {

void takeFrames(const ButtonStyleV1& style, ButtonOptions& options) {
    options.sheet = style.sheet.load();
    const auto info = options.sheet->info();
    options.defaultFrame = info->getFrameIndex(style.defaultImage);
    options.overFrame = info->getFrameIndex(style.overImage);
    ensure(options.defaultFrame, "ERROR : QVStyle : Cant find button image frame\n{}",
           style.defaultImage);
    const Size size = options.sheet->frame(*options.defaultFrame).size();
    options.width = size.width;
    options.height = size.height;
}

ButtonShape coloredBody(const ButtonStyleV1& style) {
    ButtonShape shape{.kind = ButtonShape::Kind::roundedRect, .strokeWidth = 1};
    shape.fillColor.emplace(style.defaultColor.value_or(Color::grey(1)),
                            style.overColor.value_or(Color::grey(0.5)));
    if (style.strokeColor) shape.strokeColor = *style.strokeColor;
    return shape;
}

/// The widget button tells of a lift outside it only through `onEvent`, so that hears every phase
/// and hands each to its callback.
ButtonCallback splitPhases(const ButtonParamsV1& params) {
    return [params, held = std::make_shared<bool>()](const ButtonEvent& event) {
        const bool wasHeld = std::exchange(*held, event.button->isFocus());
        if (event.phase == TouchPhase::began) {
            params.onPress(event);
        } else if (event.phase == TouchPhase::moved) {
            if (*held) params.onDrag(event);
        } else if (wasHeld && !event.withinBounds) {
            params.onReleaseOutside(event);
        } else if (wasHeld && event.phase == TouchPhase::ended) {
            params.onRelease(event);
        }
    };
}

/// Puts that point of the label where its centre was. The body stays centred on the button's
/// position, even if the label now sticks out.
void anchorLabel(WidgetButton& button, ReferencePoint point) {
    button.label()->setAnchor(convertReferencePointConstantsToAnchor(point));
    const Bounds all = button.localBounds().value_or(Bounds{});
    if (all.width() <= 0 || all.height() <= 0) return;
    const Vec2 body = button.view().position();
    button.setAnchor((body.x - all.xMin) / all.width(), (body.y - all.yMin) / all.height());
}

}  // namespace

ButtonOptionsV1 QVStyleV1::getButtonParamsForStyle(const Style<ButtonStyleV1>& style,
                                                   const StyleSheetSource& styleSheet) {
    const ButtonStyleV1 given = resolve(style, styleSheet, "getButtonParamsForStyle");
    ButtonOptions options{.width = given.width,
                          .height = given.height,
                          .font = given.font,
                          .fontSize = given.fontSize,
                          .labelColor = given.labelColor,
                          .labelXOffset = given.xOffset,
                          .labelYOffset = given.yOffset,
                          .emboss = given.emboss};
    if (given.sheet) {
        takeFrames(given, options);
    } else {
        options.shape = coloredBody(given);
    }
    return {std::move(options), given.labelReferencePoint};
}

ButtonOptionsV1 QVStyleV1::buttonOptions(const ButtonParamsV1& params) {
    ButtonOptionsV1 options = getButtonParamsForStyle(params.style, params.styleSheet);
    options.id = params.id;
    options.state = params.state;
    options.label = params.label;
    options.labelWidth = params.labelWidth;
    options.labelHeight = params.labelHeight;
    options.callbacks = params.onEvent
                            ? ButtonCallbacks{.onEvent = params.onEvent}
                            : ButtonCallbacks{params.onPress, params.onRelease, params.onDrag};
    return options;
}

Ref<WidgetButton> QVStyleV1::newButton(const ButtonParamsV1& params) {
    ButtonOptionsV1 options = buttonOptions(params);
    options.place = {.x = params.x.value_or(centerX()), .y = params.y.value_or(centerY())};
    if (params.onReleaseOutside && !params.onEvent) {
        options.callbacks = {.onEvent = splitPhases(params)};
    }
    auto button = widget::newButton(options);
    anchorLabel(*button, options.labelReferencePoint);
    return button;
}

Ref<QVStateButton> QVStyleV1::newStateButton(const StateButtonParamsV1& params) {
    std::vector<ButtonOptions> states;
    for (const ButtonParamsV1& state : params.states) {
        states.push_back(buttonOptions(state));
    }
    auto button = QVStateButton::newButton(std::move(states), params.initialState);
    button->setPosition(params.x, params.y);
    return button;
}

}  // namespace qv::old
