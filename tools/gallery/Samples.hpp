#pragma once

#include "gallery/Page.hpp"

namespace gallery {

/// One of a few bright colours, for any number.
Color sampleColor(int number);

/// A rounded card with a label, centred on its origin, to stand for a list's item or a page.
Ref<Group> newCard(const std::string& label, Size size, const Color& color);

}  // namespace gallery
