#pragma once

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Tints and blends whole display trees.
namespace qv::QVGraphicsUtils {

/// A composite, such as a text with shadows, takes the colour in its own way.
void setGroupFillColor(DisplayObject& object, const Color& color);

/// Leaves out texts, and whatever they are made of.
void setGroupFillColorNoText(DisplayObject& object, const Color& color);

/// For the direct children of a group, or for an object that is no group.
void setGroupBlendMode(DisplayObject& object, BlendMode mode);

}  // namespace qv::QVGraphicsUtils
