#pragma once

#include <deque>

#include "engine/input/Keys.hpp"
#include "qvlibrary/core/debug/DebugLine.hpp"
#include "qvlibrary/core/debug/DrawModeView.hpp"

namespace qv {

/// The debug overlay: a strip of figures that three taps hide or show, and keys for the draw modes
/// and a fake navigation bar. Only a debug build can switch it on.
class QVDebug {
public:
    /// What is not given stays as it is.
    struct KeyMapping {
        std::optional<std::string> wireframe;
        std::optional<std::string> physicsHybrid;
        std::optional<std::string> fakeNavigationBar;
    };

    /// What is not given stays as it is.
    struct DisplayChanges {
        std::optional<bool> showMemoryUsage;
        std::optional<bool> showFrameTimeAsFPS;
        std::optional<int> maxSavedTimes;
        std::optional<int> updateInterval;
        std::optional<double> fontSize;
        std::optional<bool> textualDisplay;
    };

    QVDebug();

    const DebugDisplayConfig& displayConfig() const { return config_; }
    void setDisplayConfig(const DisplayChanges& changes);
    void setKeyMapping(const KeyMapping& mapping);

    /// Also shows or hides the group that the resolver has as "DebugTools.Setup", if any.
    void setEnabled(bool enabled);
    bool isEnabled() const { return !listeners_.empty(); }

    void showFPS(const DisplayChanges& changes = {});
    void addDebugToggles(const KeyMapping& mapping = {});

    /// Shortens the screen by a grey strip, as soft keys do, or gives the room back.
    void toggleFakeNavigationBar();

    DrawMode drawMode() const { return drawModeView_ ? drawModeView_->mode() : DrawMode::standard; }

private:
    void onFrame();
    void showFigures();
    bool onKey(const KeyEvent& event);
    void countTap();
    void setLineVisible(bool visible);
    void toggleDrawMode(DrawMode mode);

    DebugDisplayConfig config_;
    KeyMapping keys_;
    Ref<DebugLine> line_;
    Ref<Group> debugToolsStack_;
    Ref<DrawModeView> drawModeView_;
    Ref<Rect> navigationBar_;

    std::deque<Millis> frameTimes_;
    Seconds lastFrame_{};
    int frames_ = 0;
    int taps_ = 0;
    Millis lastTap_{};

    Connection touchListener_;
    Connections listeners_;
};

}  // namespace qv
