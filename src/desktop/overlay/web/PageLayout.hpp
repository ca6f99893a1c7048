#pragma once

#include "desktop/overlay/Look.hpp"
#include "desktop/overlay/web/Html.hpp"

namespace desktop {

using LinkHandler = std::function<void(const std::string& link)>;

/// Sets a page's text into a column that runs down from the group's origin, and gives its height.
double layOutPage(const std::vector<HtmlBlock>& blocks, double width, Group& page,
                  const LinkHandler& onLink);

}  // namespace desktop
