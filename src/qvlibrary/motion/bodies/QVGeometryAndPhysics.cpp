#include "qvlibrary/motion/bodies/QVGeometryAndPhysics.hpp"

#include <numbers>
#include <numeric>

#include "qvlibrary/core/Assert.hpp"

namespace qv::QVGeometryAndPhysics {

void translateShape(Corners& shape, double offX, double offY) {
    for (Vec2& corner : shape) {
        corner += {offX, offY};
    }
}

void translatePart(BodyPart& part, double offX, double offY) {
    translateShape(part.shape, offX, offY);
}

Parts translateBody(double offX, double offY, Parts parts) {
    for (BodyPart& part : parts) {
        translatePart(part, offX, offY);
    }
    return parts;
}

void scaleShapeDimensions(Corners& shape, double scaleX, double scaleY) {
    for (Vec2& corner : shape) {
        corner = {corner.x * scaleX, corner.y * scaleY};
    }
    if (scaleX * scaleY < 0) std::ranges::reverse(shape);
}

void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR) {
    if (!part.shape.empty()) {
        scaleShapeDimensions(part.shape, scaleX, scaleY);
    } else if (part.radius) {
        *part.radius *= std::abs(scaleR);
    }
}

Parts scaleBodyDimensions(double scaleX, double scaleY, double scaleR, Parts parts) {
    for (BodyPart& part : parts) {
        scalePartDimensions(part, scaleX, scaleY, scaleR);
    }
    return parts;
}

double getShapeArea(const Corners& shape) {
    if (shape.empty()) return 0;
    double twiceArea = 0;
    Vec2 previous = shape.back();
    for (const Vec2 corner : shape) {
        twiceArea += (previous.x + corner.x) * (previous.y - corner.y);
        previous = corner;
    }
    return std::abs(twiceArea) / 2;
}

double getPartArea(const BodyPart& part) {
    if (!part.shape.empty()) return getShapeArea(part.shape);
    ensure(part.radius, "ERROR : QVGeometryAndPhysics : a part needs a shape or a radius");
    return std::numbers::pi * *part.radius * *part.radius;
}

double getBodyArea(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus{}, getPartArea);
}

void scalePartDensity(BodyPart& part, double factor) {
    part.density *= factor;
}

Parts scaleBodyDensity(double factor, Parts parts) {
    for (BodyPart& part : parts) {
        scalePartDensity(part, factor);
    }
    return parts;
}

double getPartMass(const BodyPart& part) {
    return getPartArea(part) * part.density;
}

double getBodyMass(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus{}, getPartMass);
}

Parts setBodyMass(double mass, Parts parts) {
    const double present = getBodyMass(parts);
    ensure(present != 0, "ERROR : QVGeometryAndPhysics : setBodyMass - the body has no mass");
    return scaleBodyDensity(mass / present, std::move(parts));
}

}  // namespace qv::QVGeometryAndPhysics
