/*
 * Draws four variants of a plus-one button, each over a grey cross that marks the point it was
 * given, so the effect of size, annotation and anchor can be compared by eye. The samples sit in a
 * table, and one loop lays them out from top to bottom.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/services/social/QVGooglePlus.hpp"

namespace gallery {

void showPlusOneButton(Page& page) {
    using Button = QVGooglePlus;
    struct Sample {
        const char* caption;
        Button::ButtonSize size;
        Button::AnnotationType annotation;
        double anchor;
    };
    const Sample samples[] = {
        {"Small, from its corner", Button::ButtonSizeSmall, Button::AnnotationTypeNone, 0},
        {"Standard, centred", Button::ButtonSizeStandard, Button::AnnotationTypeNone, 0.5},
        {"With a bubble, up to its corner", Button::ButtonSizeStandard,
         Button::AnnotationTypeBubble, 1},
        {"Tall with a bubble, centred", Button::ButtonSizeTall, Button::AnnotationTypeBubble, 0.5}};

    // The store is set before the first button is created, so that the buttons are built with
    // Google as the store.
    require<QVStore>() = {.google = true};
    page.caption("Without the native view, a rectangle marks its place", 160, 24);
    // With a step of 105 the rows fall at y 100, 205, 310 and 415.
    for (double y = 100; const auto& [caption, size, annotation, anchor] : samples) {
        page.caption(caption, 160, y - 42);
        page.add<Line>(60, y, 260, y)->setStrokeColor(Color::grey(0.5));
        page.add<Line>(160, y - 32, 160, y + 38)->setStrokeColor(Color::grey(0.5));
        // One anchor value serves both axes: 0 puts a corner on the cross, 0.5 the centre and 1
        // the opposite corner.
        Button().newPlusOneButton(160, y, size, annotation, anchor, anchor);
        y += 105;
    }
}

}  // namespace gallery
