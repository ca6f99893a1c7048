/*
 * Runs the debug overlay: a line of figures, outline views and a fake navigation bar. Enabling it
 * creates the line once and attaches the frame and key listeners; each frame is then timed, and
 * the figures are refreshed at an interval. Key presses switch the outlines and the bar, while
 * taps on the line only show or hide it. Unless the configuration allows debugging, setEnabled
 * returns before it creates or attaches anything.
 */
#include "qvlibrary/core/debug/QVDebug.hpp"

#include <numeric>

#include <malloc.h>

#include "engine/display/Screen.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

constexpr double kNavigationBarSize = 30;
constexpr int kTapsToToggle = 3;
constexpr Millis kLongestTapGap = 1000ms;

std::size_t textureBytes() {
    const auto* renderer = findModule<Renderer>();
    // Without a renderer the line shows zero.
    return renderer ? renderer->stats().textureBytes : 0;
}

}  // namespace

QVDebug::QVDebug() : keys_{"v", "n", "m"} {
    // The mapping names two keys, so the one for the navigation bar keeps its default.
    if (platform().android) setKeyMapping({.wireframe = "volumeUp", .physicsHybrid = "volumeDown"});
}

void QVDebug::setKeyMapping(const KeyMapping& mapping) {
    if (mapping.wireframe) keys_.wireframe = mapping.wireframe;
    if (mapping.physicsHybrid) keys_.physicsHybrid = mapping.physicsHybrid;
    if (mapping.fakeNavigationBar) keys_.fakeNavigationBar = mapping.fakeNavigationBar;
}

void QVDebug::setDisplayConfig(const DisplayChanges& changes) {
    config_.showMemoryUsage = changes.showMemoryUsage.value_or(config_.showMemoryUsage);
    config_.showFrameTimeAsFPS = changes.showFrameTimeAsFPS.value_or(config_.showFrameTimeAsFPS);
    config_.maxSavedTimes = changes.maxSavedTimes.value_or(config_.maxSavedTimes);
    config_.updateInterval = changes.updateInterval.value_or(config_.updateInterval);
    config_.fontSize = changes.fontSize.value_or(config_.fontSize);
    // Left out, it keeps the earlier choice, which may itself be unset; the platform then decides.
    if (changes.textualDisplay) config_.textualDisplay = changes.textualDisplay;
}

void QVDebug::showFPS(const DisplayChanges& changes) {
    setDisplayConfig(changes);
    setEnabled(true);
}

void QVDebug::addDebugToggles(const KeyMapping& mapping) {
    setKeyMapping(mapping);
    setEnabled(true);
}

void QVDebug::setEnabled(bool enabled) {
    if (!configQV().debug) return;
    if (!line_) {
        // The line takes its font size here, so a later change of that setting does not reach it.
        line_ = make<DebugLine>(config_);
        // Held apart from listeners_, so that switching the overlay off does not end the counting
        // of taps.
        touchListener_ = line_->touch.listen([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) countTap();
            return false;
        });
    }
    if (!enabled) {
        listeners_.clear();
    } else if (!isEnabled()) {
        // Starts the measurement afresh, or the first frame time would include all the time the
        // overlay was off. The branch is skipped when already enabled, so listeners are not
        // attached twice.
        lastFrame_ = wallTime();
        listeners_ += require<Frames>().enterFrame.listen([this](const FrameEvent&) { onFrame(); });
        listeners_ +=
            require<Keys>().key.listen([this](const KeyEvent& event) { return onKey(event); });
    }
    debugToolsStack_ = require<QVRequire>().load<Group>("DebugTools.Setup");
    setLineVisible(enabled);
}

void QVDebug::setLineVisible(bool visible) {
    line_->setVisible(visible);
    if (debugToolsStack_) debugToolsStack_->setVisible(visible);
}

/// The line hears taps also while the overlay is off, which three of them show again.
void QVDebug::countTap() {
    // A pause of more than a second begins a new series.
    if (launchTime() - lastTap_ > kLongestTapGap) taps_ = 0;
    lastTap_ = launchTime();
    // The count goes 1, 2, 0, and the return to 0 marks the third tap.
    taps_ = (taps_ + 1) % kTapsToToggle;
    if (taps_ == 0) setLineVisible(!line_->visible());
}

void QVDebug::onFrame() {
    // The launch clock moves by the same step however slow the device is.
    const Seconds now = wallTime();
    frameTimes_.push_back(now - std::exchange(lastFrame_, now));
    // At least one time is kept even if the setting is 0 or less, since the figures read the last
    // entry and divide by the count.
    while (std::ssize(frameTimes_) > std::max(config_.maxSavedTimes, 1)) {
        frameTimes_.pop_front();
    }
    // The lower limit of 1 prevents a remainder by zero.
    if (frames_++ % std::max(config_.updateInterval, 1) != 0) return;

    // Repeated because objects added since may cover the overlay. The tools come second and so end
    // up above the line.
    line_->toFront();
    if (debugToolsStack_) debugToolsStack_->toFront();
    if (line_->visible()) showFigures();
}

void QVDebug::showFigures() {
    const Millis mean = std::reduce(frameTimes_.begin(), frameTimes_.end()) / frameTimes_.size();
    // The slowest frame is the one with the longest time.
    line_->showFrameTimes(frameTimes_.back(), std::ranges::max(frameTimes_), mean, config_);
    line_->showTextureMemory(textureBytes());
    // The bytes that malloc has handed out and that are still in use.
    if (config_.showMemoryUsage) line_->showHeap(mallinfo2().uordblks);
}

bool QVDebug::onKey(const KeyEvent& event) {
    // Acting on the release alone makes a press toggle once, however long the key is held.
    if (event.phase != KeyEvent::Phase::up) return false;
    if (event.keyName == keys_.wireframe) {
        toggleDrawMode(DrawMode::wireframe);
    } else if (event.keyName == keys_.physicsHybrid) {
        toggleDrawMode(DrawMode::hybrid);
    } else if (event.keyName == keys_.fakeNavigationBar) {
        toggleFakeNavigationBar();
    } else {
        return false;
    }
    return true;
}

void QVDebug::toggleDrawMode(DrawMode mode) {
    // Read before the view is removed. With wireframe on, its own key turns it off, while the
    // hybrid key replaces it by the hybrid view.
    const bool wasOn = drawMode() == mode;
    removeAndReset(drawModeView_);
    if (!wasOn) drawModeView_ = make<DrawModeView>(mode);
}

void QVDebug::toggleFakeNavigationBar() {
    auto& dimensions = require<QVScreenDimensions>();
    if (navigationBar_) {
        removeAndReset(navigationBar_);
        dimensions.setInset({});
        return;
    }
    // A landscape screen gets the bar along its right edge, a portrait one along the bottom.
    const bool landscape = Screen::kContentSize.width > Screen::kContentSize.height;
    navigationBar_ =
        make<Rect>(screenRight(), screenBottom(), landscape ? kNavigationBarSize : screenWidth(),
                   landscape ? screenHeight() : kNavigationBarSize);
    navigationBar_->setAnchor(1, 1);
    navigationBar_->setFillColor(Color::grey(0.5));
    // The inset has the bar's thickness on the side it takes up, and removing the bar sets it back
    // to nothing.
    dimensions.setInset(landscape ? Size{kNavigationBarSize, 0} : Size{0, kNavigationBarSize});
}

}  // namespace qv
