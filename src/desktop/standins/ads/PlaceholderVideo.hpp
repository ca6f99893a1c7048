#pragma once

#include <functional>

#include "desktop/Prelude.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/time/Duration.hpp"

namespace desktop {

/// A few seconds of beach over the whole screen, in place of a rewarded video. It removes itself
/// at its end, or earlier at its button or the back key.
class PlaceholderVideo : public Group {
public:
    static constexpr Seconds kLength{5};

    /// The callback runs once, in the step after the video has gone.
    explicit PlaceholderVideo(std::function<void(bool watched)> onClosed);

private:
    void addPicture();
    void addControls();
    void showMoment(Seconds played);
    void close(bool watched);

    std::function<void(bool)> onClosed_;
    Ref<Image> sun_;
    Ref<Image> blinkingSun_;
    Ref<Image> boat_;
    Ref<RoundedRect> progress_;
    Ref<Text> countdown_;
    Connections listeners_;
};

}  // namespace desktop
