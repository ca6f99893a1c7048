#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/PlusOnePlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace engine {
class Rect;
}

namespace qv {

/// Places the plus-one button of the Google store, in content units. Without the native module, and
/// beside it in a debug build, a red rectangle marks its place; on other stores nothing shows.
class QVGooglePlus {
public:
    enum ButtonSize { ButtonSizeSmall, ButtonSizeMedium, ButtonSizeTall, ButtonSizeStandard };
    enum AnnotationType { AnnotationTypeNone, AnnotationTypeBubble, AnnotationTypeInline };

    QVGooglePlus();

    /// Puts the button's anchor on the point, and tells whether anything shows.
    bool newPlusOneButton(double x, double y, ButtonSize size = ButtonSizeStandard,
                          AnnotationType annotationType = AnnotationTypeNone, double anchorX = 0,
                          double anchorY = 0);
    void removePlusOneButton();

    /// Whether a button can appear at all.
    bool isVisible() const { return native_ || drawsDummy_; }

private:
    void removeDummy();

    Ref<PlusOnePlugin> native_;
    bool drawsDummy_ = false;
    std::weak_ptr<Rect> dummy_;
};

}  // namespace qv
