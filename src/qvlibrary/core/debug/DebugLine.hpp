#pragma once

#include <array>

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct DebugDisplayConfig {
    bool showMemoryUsage = true;
    bool showFrameTimeAsFPS = true;
    int maxSavedTimes = kStepsPerSecond;  ///< The frames that the slowest and the mean are of.
    int updateInterval = 10;              ///< In frames.
    double fontSize = 8;

    /// Figures or coloured squares. Unless it is given, squares on a Windows phone alone.
    std::optional<bool> textualDisplay;
};

/// The strip of the debug overlay: the build's name, memory and frame rates.
class DebugLine : public Group {
public:
    explicit DebugLine(const DebugDisplayConfig& config);

    void showFrameTimes(Millis current, Millis slowest, Millis mean,
                        const DebugDisplayConfig& config);
    void showTextureMemory(std::size_t bytes);
    void showHeap(std::size_t bytes);

private:
    Ref<Text> addText(Group& parent, std::string text) const;
    void showAsText(bool textual);
    void layOut();

    double fontSize_;
    Ref<Rect> background_;
    Ref<Text> textureText_;
    Ref<Text> heapText_;
    Ref<Text> frameText_;
    Ref<Group> squareGroup_;
    std::array<Ref<Rect>, 3> squares_;  ///< The mean, the slowest and the current frame.
};

}  // namespace qv
