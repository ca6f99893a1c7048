#pragma once

#include <string_view>
#include <vector>

namespace gallery {

class Page;

struct PageEntry {
    std::string_view name;
    void (*show)(Page& page);
};

/// One for each file in "pages", by name.
std::vector<PageEntry> allPages();

}  // namespace gallery
