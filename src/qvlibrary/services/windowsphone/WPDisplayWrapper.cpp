#include "qvlibrary/services/windowsphone/WPDisplayWrapper.hpp"

#include "engine/render/ScreenCapture.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {
namespace {

/// How the host is asked for all of the screen.
constexpr Bounds kWholeScreen{0, 0, 0, 0};

void setBackgroundRendering(bool enable) {
    WP8Bridge::call("WP8-Display.SetBackgroundRendering", {{"enable", enable}});
}

}  // namespace

void WPDisplayWrapper::start() {
    frames_ = require<Frames>().enterFrame.listen([this](const FrameEvent&) { tryCapture(); });
}

void WPDisplayWrapper::captureScreenToFile(std::filesystem::path path, Action callback) {
    captureScreenRegionToFile(std::move(path), kWholeScreen, std::move(callback));
}

void WPDisplayWrapper::captureScreenRegionToFile(std::filesystem::path path, Bounds region,
                                                 Action callback) {
    setBackgroundRendering(false);
    capture_ = Capture{std::move(path), region, std::move(callback)};
}

void WPDisplayWrapper::save(const DisplayObject* object, const std::string& filename,
                            Directory baseDir) {
    fileAvailable_ = false;
    if (filename.empty()) return;
    captureScreenRegionToFile(require<Files>().path(filename, baseDir),
                              object ? toPixelBox(object->contentBounds()) : kWholeScreen,
                              [this] { onFileAvailable(); });
}

void WPDisplayWrapper::waitForFile(Action callback) {
    waitingForFile_ = std::move(callback);
    if (fileAvailable_) onFileAvailable();
}

Ref<DisplayObject> WPDisplayWrapper::captureBounds(const Bounds& bounds, bool saveToAlbum) {
    auto capture = engine::captureBounds(bounds, saveToAlbum);
    capture->setAnchor(0, 0);
    capture->setPosition(bounds.xMin, bounds.yMin);
    return capture;
}

void WPDisplayWrapper::tryCapture() {
    if (!capture_) return;
    ++capture_->attempts;
    const Bounds& region = capture_->region;
    const Json captured =
        WP8Bridge::call("WP8-Display.TryCaptureScreen", {{"filename", capture_->path.string()},
                                                         {"xMin", region.xMin},
                                                         {"xMax", region.xMax},
                                                         {"yMin", region.yMin},
                                                         {"yMax", region.yMax}});
    if (asBool(captured) != true) return;
    const Action callback = std::exchange(capture_, std::nullopt)->callback;
    setBackgroundRendering(true);
    callIfSet(callback);
}

void WPDisplayWrapper::onFileAvailable() {
    fileAvailable_ = true;
    callIfSet(std::exchange(waitingForFile_, nullptr));
}

}  // namespace qv
