/*
 * Shows the library's buttons side by side, at rest and pressed. showPair builds ordinary buttons
 * from a function and presses the second with a touch event, while showKitButtons calls the
 * pressed graphics of the kit's buttons directly. No release follows in either case, so the
 * pressed look is still there when the picture is taken. The state button is the exception and
 * appears once, in its second state.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"
#include "qvlibrary/widgets/kit/ButtonBasic.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

namespace gallery {
namespace {

ButtonStyle framesOf(const std::string& name) {
    // A name must have both frames in the sheet: "bt_back" stands for "bt_back_notpressed" and
    // "bt_back_pressed".
    return {kGeneralSheet, name + "_notpressed", name + "_pressed", "trimtide", 16, Color{}};
}

/// The button twice: at rest, and pressed.
void showPair(Page& page, const std::function<ButtonParams()>& params, double x, double y) {
    // The function is called once for each button, so the two do not share one set of parameters.
    // A pair at x 80 stands at 42 and 118, which leaves a gap of 8 between shapes 68 wide.
    page.put(newButton(params()), x - 38, y);
    const auto pressed = page.put(newButton(params()), x + 38, y);
    // The touch lies at the button's own centre, in the page's coordinates.
    pressed->dispatch(TouchEvent{.x = x + 38, .y = y});
}

ButtonStyle shapeOf(ButtonShape::Kind kind) {
    // In each PerLook the first value is for rest and the second for the pressed look, so label
    // and fill change together.
    return {.labelColor = PerLook{Color{}, Color::hex(0x3A1D3B)},
            .width = 68,
            .height = 36,
            .shape = ButtonShape{.kind = kind,
                                 .cornerRadius = 12,
                                 .radius = 24,
                                 .fillColor = PerLook{Color::hex(0x8A57E0), Color::hex(0xFFD200)},
                                 .strokeColor = Color::hex(0x3A1D3B),
                                 .strokeWidth = 2}};
}

void showKitButtons(Page& page, double y) {
    const ButtonOld::Params old{.style = {.sheet = kGeneralSheet,
                                          .defaultImage = "bt_no_notpressed",
                                          .overImage = "bt_no_pressed",
                                          .font = "trimtide",
                                          .fontSize = 18,
                                          .labelColor = {Color{}, Color::hex(0xFFD200)},
                                          .labelYOffset = -3,
                                          .pressedLabelYOffset = 0},
                                .label = "Old"};
    // Contents come from a function, so each ButtonBasic gets a star of its own although both
    // share these parameters.
    const ButtonBasic::Params basic{
        .contents = [](KitButton&) { return newImage(kGeneralSheet.frame("icon_star")); }};
    // Goes past touch handling and asks the button's configured graphics for the pressed look.
    const auto press = [](const Ref<KitButton>& button) {
        button->config.graphics.pressed(*button, {});
    };
    page.put(make<ButtonOld>(old), 95, y);
    press(page.put(make<ButtonOld>(old), 225, y));
    page.put(make<ButtonBasic>(basic), 95, y + 52);
    press(page.put(make<ButtonBasic>(basic), 225, y + 52));
}

}  // namespace

void showButtons(Page& page) {
    page.caption("Two frames, at rest and pressed", 160, 16);
    showPair(
        page, [] { return ButtonParams{.style = framesOf("bt_back")}; }, 80, 56);
    showPair(
        page, [] { return ButtonParams{.style = framesOf("bt_close")}; }, 240, 56);

    ButtonStyle buy = framesOf("bt_buy");
    buy.labelScale = {1, 0.9};
    buy.labelXOffset = 8;
    buy.labelYOffset = -2;
    showPair(
        page, [&] { return ButtonParams{.style = buy, .label = "300"}; }, 80, 116);

    // One star is enough, as this button is built once and only its true state uses it.
    const auto star = newImage(kGeneralSheet.frame("icon_star"));
    star->setScale(0.7);
    page.put(newStateButton({.states = {{.state = false, .style = framesOf("bt_yes")},
                                        {.state = true,
                                         .style = framesOf("bt_no"),
                                         .label = "ON",
                                         .extraContent = {{star, -34, -2}}}},
                             .initialState = true}),
             240, 116);

    page.caption("Shapes, and text alone", 160, 160);
    using enum ButtonShape::Kind;
    for (int place = 0; const auto kind : {rect, roundedRect, circle, polygon}) {
        const auto shape = [&] { return ButtonParams{.style = shapeOf(kind), .label = "Go"}; };
        // Fills two columns and two rows: places 0 to 3 land at (80, 196), (240, 196), (80, 252)
        // and (240, 252).
        showPair(page, shape, place % 2 == 0 ? 80 : 240, place < 2 ? 196 : 252);
        ++place;
    }
    const ButtonStyle text{.fontSize = 20, .emboss = true, .textOnly = true};
    showPair(
        page, [&] { return ButtonParams{.style = text, .label = "Skip"}; }, 160, 300);

    page.caption("The button kit, at rest and pressed", 160, 340);
    showKitButtons(page, 390);
}

}  // namespace gallery
