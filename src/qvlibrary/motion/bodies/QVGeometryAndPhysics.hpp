#pragma once

#include "engine/physics/BodyPart.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Moves, scales and weighs the parts that physics bodies are made of. Shapes and parts are changed
/// in place; a body is given back as a copy. Areas are in square content units, and a mass is an
/// area times a density.
namespace qv::QVGeometryAndPhysics {

using Corners = std::vector<Vec2>;
using Parts = std::vector<BodyPart>;

void translateShape(Corners& shape, double offX, double offY);

/// A circle stays on the body's origin.
void translatePart(BodyPart& part, double offX, double offY);
[[nodiscard]] Parts translateBody(double offX, double offY, Parts parts);

/// A mirrored shape has its corners reversed, which keeps its winding.
void scaleShapeDimensions(Corners& shape, double scaleX, double scaleY);

/// A circle is scaled by `scaleR`, whatever its sign.
void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR);
[[nodiscard]] Parts scaleBodyDimensions(double scaleX, double scaleY, double scaleR, Parts parts);

double getShapeArea(const Corners& shape);

/// Throws for a part with neither a shape nor a radius.
double getPartArea(const BodyPart& part);
double getBodyArea(const Parts& parts);

void scalePartDensity(BodyPart& part, double factor);
[[nodiscard]] Parts scaleBodyDensity(double factor, Parts parts);

double getPartMass(const BodyPart& part);
double getBodyMass(const Parts& parts);

/// Scales every density alike, so that the parts weigh that much together. Throws when they weigh
/// nothing.
[[nodiscard]] Parts setBodyMass(double mass, Parts parts);

}  // namespace qv::QVGeometryAndPhysics
