/*
 * Works out boxes and positions from the centres of objects: one function measures a box, the
 * other places a row or column.
 */
#include "qvlibrary/core/display/Layout.hpp"

namespace qv {

Bounds getObjectRect(const DisplayObject& object) {
    const Vec2 center = object.localToContent();
    const Vec2 half = Vec2{object.contentWidth(), object.contentHeight()} / 2;
    return {center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y};
}

void QVUtil::distributeAlongAxis(const Distribution& params) {
    const bool horizontal = params.coordinate == Axis::x;
    auto measure = params.measure;
    if (!measure) measure = horizontal ? &DisplayObject::width : &DisplayObject::height;

    double taken = 0;
    for (const auto& object : params.objects) {
        taken += std::invoke(measure, object);
    }
    // Two objects 100 wide in a segment of 500, with both end factors 1, make 3 gaps of (500 -
    // 200) / 3 = 100. The first edge is at -150, so the centres land on -100 and 100. Objects
    // longer than the segment give a negative gap and overlap.
    const double gaps = static_cast<double>(params.objects.size()) - 1 +
                        params.leftSpaceSizeFactor + params.rightSpaceSizeFactor;
    const double gap = gaps == 0 ? 0 : (params.segmentSize - taken) / gaps;

    double edge = -(taken + gap * gaps) / 2 + gap * params.leftSpaceSizeFactor;
    for (const auto& object : params.objects) {
        const double size = std::invoke(measure, object);
        horizontal ? object->setX(edge + size / 2) : object->setY(edge + size / 2);
        edge += size + gap;
    }
}

}  // namespace qv
