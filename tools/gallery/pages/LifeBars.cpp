/*
 * Shows life bars with different animations and a row of stars, all changed together by two
 * buttons. threeLayers is the common set of parameters, which scaledLayers and maskedLayer adapt
 * to their animation, while lifeDial starts afresh. showLifeBars collects the bars in a vector, so
 * that one function can give them all the same life and work out the stars from it.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Controls.hpp"
#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/widgets/bars/LabeledLifeBar.hpp"
#include "qvlibrary/widgets/bars/QVLevelIndicator.hpp"

namespace gallery {
namespace {

constexpr int kFullLife = 30;

// Describes the layer by a builder, which makes a new rounded rectangle each time it runs. A
// radius of half the height rounds the ends fully. The builder copies the colour and the size, so
// it can run after this call has returned.
ImageStyle lifeLayer(std::uint32_t color, Size size = {134, 18}) {
    return {.builder = [=] {
        auto layer = make<RoundedRect>(0, 0, size.width, size.height, size.height / 2);
        layer->setFillColor(Color::hex(color));
        return layer;
    }};
}

// The bar starts at a third of full life, 30 / 3.0 = 10. No animation is set here, so a bar made
// from these parameters alone uses the default one.
QVLifeBar::Params threeLayers() {
    return {
        .backgroundImage = ImageStyle{"qvlibrary/QVAssets/QVLevelBar/background.png", {}, 140, 24},
        .fillImages = {lifeLayer(0xFF5E57), lifeLayer(0xFFD200), lifeLayer(0x1FC92B)},
        .barValue = kFullLife / 3.0,
        .speed = 0.3};
}

// Anchors the fill at its left end, so that scaling moves only the right end. Half the fill's
// width of 134 is 67: the fill goes that far left to stay centred, and the mask is offset by as
// much to the right.
QVLifeBar::Params scaledLayers() {
    auto params = threeLayers();
    params.fillOffset.x = -67;
    params.fillAnchorX = 0;
    params.maskOffset.x = 67;
    // A hundredth of the speed in threeLayers. The scaled mask uses this value too, while the bars
    // that move or rotate use 0.3.
    params.speed = 0.003;
    params.animation = kLifeBarAnimationScaleFill;
    return params;
}

// Keeps a single fill and starts at full life, so that the change seen in the bar comes from its
// mask.
QVLifeBar::Params maskedLayer(QVLifeBar::Animation animation, double speed) {
    auto params = threeLayers();
    params.fillImages = {lifeLayer(0x14C2B4)};
    params.barValue = kFullLife;
    params.speed = speed;
    params.animation = std::move(animation);
    return params;
}

// Makes a dial: the background of 56 by 56 is rounded into a circle, and the fill of 24 by 5 is
// its hand. The anchor of 0.1 lets the hand turn about a point near its left end, through 240
// degrees from -210 to 30.
QVLifeBar::Params lifeDial() {
    return {.backgroundImage = lifeLayer(0x1B1C28, {56, 56}),
            .fillImages = {lifeLayer(0xFFD200, {24, 5})},
            .mask = "",
            .barValue = kFullLife,
            .fillAnchorX = 0.1,
            .speed = 0.3,
            .initialAngle = -210,
            .finalAngle = 30,
            .animation = kLifeBarAnimationRotate};
}

}  // namespace

void showLifeBars(Page& page) {
    std::vector<Ref<QVLifeBar>> bars;
    const auto place = [&](const char* caption, Ref<QVLifeBar> bar, double x, double y) {
        // The caption clears the upper half of the bar's first child by 14, so for the dial, 56
        // high, it sits 42 above the centre. The height must be read here, before the next line
        // moves the bar away.
        page.caption(caption, x, y - bar->child(0)->height() / 2 - 14);
        bars.push_back(page.put(std::move(bar), x, y));
    };
    place("Moving fills", make<QVLifeBar>(threeLayers()), 82, 60);
    place("Scaled fills", make<QVLifeBar>(scaledLayers()), 238, 60);
    place("A moving mask", make<QVLifeBar>(maskedLayer(kLifeBarAnimationMoveMask, 0.3)), 82, 135);
    place("A scaled mask", make<QVLifeBar>(maskedLayer(kLifeBarAnimationScaleMask, 0.003)), 238,
          135);
    place("With a label",
          make<LabeledLifeBar>(LabeledLifeBar::Params{.bar = threeLayers(),
                                                      .totalValue = kFullLife,
                                                      .labelStyle = TextStyle{"trimtide", 15}}),
          82, 225);
    place("Rotation", make<QVLifeBar>(lifeDial()), 238, 225);

    page.caption("A level indicator", 160, 295);
    const QVLevelIndicator::MarkerStyle star{kFeedbackSheet.frame("ratingstar_off"),
                                             kFeedbackSheet.frame("ratingstar_on")};
    const auto stars = page.put(QVLevelIndicator::newDiscreteIndicator(
                                    {.levels = std::vector(5, star), .offset = {.width = 180}}),
                                70, 330);

    // Copies the references to the bars and the stars, so the buttons can still use them when this
    // function has returned.
    const auto change = [bars, stars](int by) {
        // The first bar stands for all, as every change gives them the same life. The opening
        // change(24) starts from its 10, reaches 34 and is cut to 30.
        const int life = std::clamp(static_cast<int>(bars.front()->value()) + by, 0, kFullLife);
        for (const auto& bar : bars) {
            bar->setValue(life, true);
        }
        // The division rounds down, so a life of 23 gives 115 / 30 = 3 stars, and the fifth star
        // needs full life.
        stars->setLevel(life * 5 / kFullLife);
    };
    page.put(newActionButton("Hit", [=] { change(-7); }), 110, 420);
    page.put(newActionButton("Heal", [=] { change(7); }), 210, 420);
    change(24);
    page.settleTime = 1500ms;
}

}  // namespace gallery
