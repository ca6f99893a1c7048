#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

/// One direction of a `QVDPad`, which decides when it is pressed.
class DPadButton : public Group {
public:
    struct Params {
        SpriteSheet sheet;
        std::string defaultImageName;
        std::string overImageName;
        double xButtonOffset = 0;  ///< Its position in the pad.
        double yButtonOffset = 0;
        double anchorX = 0.5;
        double anchorY = 0.5;
        std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
        std::optional<std::string> id;                 ///< That of its direction when absent.
    };

    DPadButton(const Params& params, const std::string& defaultId);

    const std::string& id() const { return id_; }

    bool pressed() const { return overImage_->visible(); }
    void setPressed(bool pressed);

private:
    std::string id_;
    Ref<DisplayObject> defaultImage_;
    Ref<DisplayObject> overImage_;
};

}  // namespace qv
