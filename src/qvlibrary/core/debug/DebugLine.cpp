/*
 * Builds and updates a strip of texts and squares over a dark background. The constructor creates
 * all the parts once; the show methods then change their text or colour, and layOut places the
 * visible ones from left to right and fits the background to them. Frame rates appear either as
 * figures or as three coloured squares, and both forms exist all the time with one of them hidden.
 */
#include "qvlibrary/core/debug/DebugLine.hpp"

#include <fmt/format.h>

#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

constexpr double kGap = 5;

bool isTextual(const DebugDisplayConfig& config) {
    return config.textualDisplay.value_or(!platform().winphone);
}

/// The small excess keeps a frame of exactly one step from being rounded down to 59.
int framesPerSecond(Millis frameTime) {
    // The lower limit of 1 ms avoids a division by zero and caps the result at 1000. A frame of 20
    // ms gives 50.01, cut to 50.
    return static_cast<int>(1000ms / std::max<Millis>(frameTime, 1ms) + 0.01);
}

// Each channel is the same curve shifted by its offset. For hue 1/3 the sectors are 1, 5 and 3, so
// red and blue drop to value * (1 - saturation) and green keeps the full value.
Color fromHsv(double hue, double saturation, double value) {
    const auto channel = [&](double offset) {
        const double sector = std::fmod(offset + hue * 6, 6);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

/// Green at the full rate, towards red as it falls.
Color rateColor(Millis frameTime) {
    // The full rate gives hue 1/3, which is green; half of it gives 1/6, yellow, and a rate near
    // zero is red. Rates above the full one pass green towards blue.
    return fromHsv(framesPerSecond(frameTime) / (3.0 * kStepsPerSecond), 0.9, 0.9);
}

}  // namespace

DebugLine::DebugLine(const DebugDisplayConfig& config) : fontSize_(config.fontSize) {
    const double height = fontSize_ * 1.5;
    setPosition(screenLeft(), screenTop());
    // QVDebug counts taps on this line even while it is hidden.
    setHitTestable(true);
    // Added before the other parts so that it lies behind them. Its width is provisional until
    // layOut.
    background_ = add<Rect>(0, 0, kGap, height);
    background_->setAnchor(0, 0);
    background_->setFillColor(Color::grey(0, 0.75));

    addText(*this, buildSettings().buildName.value_or("Simulator"));
    if (const auto& environment = buildSettings().parseEnvironment) addText(*this, *environment);
    textureText_ = addText(*this, "T: 150.50 MiB");
    heapText_ = addText(*this, "L: 0 KiB");

    const auto frameGroup = add<Group>();
    frameText_ = addText(*frameGroup, "fps");
    squareGroup_ = frameGroup->add<Group>();
    // With a font size of 8 the squares sit at 5, 15 and 25, which leaves gaps of 2 between them.
    for (double place = 0.5; auto& square : squares_) {
        square =
            squareGroup_->add<Rect>((fontSize_ + 2) * place++, height / 2, fontSize_, fontSize_);
    }
    showAsText(isTextual(config));
    layOut();
}

Ref<Text> DebugLine::addText(Group& parent, std::string text) const {
    auto added = parent.add<Text>(std::move(text), fontSize_);
    added->setAnchor(0, 0);
    return added;
}

void DebugLine::showAsText(bool textual) {
    frameText_->setVisible(textual);
    squareGroup_->setVisible(!textual);
}

void DebugLine::showFrameTimes(Millis current, Millis slowest, Millis mean,
                               const DebugDisplayConfig& config) {
    showAsText(isTextual(config));
    if (!isTextual(config)) {
        // The order of the squares differs from that of the figures below: mean, slowest, current.
        squares_[0]->setFillColor(rateColor(mean));
        squares_[1]->setFillColor(rateColor(slowest));
        squares_[2]->setFillColor(rateColor(current));
        return;
    }
    const auto figure = [&](Millis time) {
        return config.showFrameTimeAsFPS ? framesPerSecond(time) : static_cast<int>(time.count());
    };
    frameText_->setText(fmt::format("{:02}/{:02}/{:02} {}", figure(current), figure(slowest),
                                    figure(mean), config.showFrameTimeAsFPS ? "fps" : "ms"));
    layOut();
}

void DebugLine::showTextureMemory(std::size_t bytes) {
    const auto text =
        fmt::format("T: {:.2f} MiB", std::ceil(static_cast<double>(bytes) / 10000) / 100);
    // Unchanged text needs no new layout.
    if (text == textureText_->text()) return;
    textureText_->setText(text);
    layOut();
}

void DebugLine::showHeap(std::size_t bytes) {
    heapText_->setText(fmt::format("L: {:.2f} KiB", static_cast<double>(bytes) / 1024));
    layOut();
}

void DebugLine::layOut() {
    double x = 0;
    for (const auto& part : children()) {
        // Hidden parts take no room, and the background must not be placed after itself.
        if (part == background_ || !part->visible()) continue;
        part->setX(x);
        x += part->width() + kGap;
    }
    // The sum ends with a gap of 5, so the background reaches 3 past the last part.
    background_->setWidth(x - 2);
}

}  // namespace qv
