#include "gallery/Page.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace gallery {
namespace {

ButtonStyle framesOf(const std::string& name) {
    return {kGeneralSheet, name + "_notpressed", name + "_pressed", "trimtide", 16, Color{}};
}

/// The button twice: at rest, and pressed.
void showPair(Page& page, const std::function<ButtonParams()>& params, double x, double y) {
    page.put(newButton(params()), x - 38, y);
    const auto pressed = page.put(newButton(params()), x + 38, y);
    pressed->dispatch(TouchEvent{.x = x + 38, .y = y});
}

ButtonStyle shapeOf(ButtonShape::Kind kind) {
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
    const auto price = [&] {
        const auto coin = newImage(kGeneralSheet.frame("icon_coin"));
        coin->setScale(0.6);
        return ButtonParams{.style = buy, .label = "300", .extraContent = {{coin, -18, -2}}};
    };
    showPair(page, price, 80, 116);
    page.put(
        newStateButton({.states = {{.state = true, .style = framesOf("bt_yes")},
                                   {.state = false, .style = framesOf("bt_no"), .label = "NO"}},
                        .initialState = false}),
        240, 116);

    page.caption("Shapes, and text alone", 160, 160);
    using enum ButtonShape::Kind;
    for (int place = 0; const auto kind : {rect, roundedRect, circle, polygon}) {
        const auto shape = [&] { return ButtonParams{.style = shapeOf(kind), .label = "Go"}; };
        showPair(page, shape, place % 2 == 0 ? 80 : 240, place < 2 ? 196 : 252);
        ++place;
    }
    const ButtonStyle text{.fontSize = 20, .emboss = true, .textOnly = true};
    showPair(
        page, [&] { return ButtonParams{.style = text, .label = "Skip"}; }, 160, 300);
}

}  // namespace gallery
