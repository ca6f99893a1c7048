#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A level as the map editor exports it. Its items point at each other once it is read.
struct EditorLevel {
    struct Item {
        Json properties;
        std::optional<int> linkId;
        std::vector<const Item*> linksTo;
        std::vector<const Item*> linksFrom;
    };

    struct Layer {
        std::vector<Item> items;
    };

    struct Link {
        int from = 0;
        int to = 0;
    };

    std::vector<Layer> layers;
    std::vector<Link> links;
};

namespace QVDameReader {

/// The level that the resolver holds under the path, with its links joined; null when there is
/// none. The level is shared, so each reading adds the links again. One with a loose end is
/// skipped.
Ref<EditorLevel> readFile(const std::string& modulePath);

}  // namespace QVDameReader

}  // namespace qv
