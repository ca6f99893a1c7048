/*
 * Loads an editor level and turns its links, given as pairs of ids, into pointers between its
 * items.
 */
#include "qvlibrary/core/debug/QVDameReader.hpp"

#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

Ref<EditorLevel> QVDameReader::readFile(const std::string& modulePath) {
    auto level = require<QVRequire>().load<EditorLevel>(modulePath);
    if (!level) return nullptr;

    std::map<int, EditorLevel::Item*> items;
    for (auto& layer : level->layers) {
        for (auto& item : layer.items) {
            // The pointers lead into the level's own vectors, so adding or removing items later
            // would invalidate them. Of two items with the same id, the later one wins.
            if (item.linkId) items[*item.linkId] = &item;
        }
    }
    for (const auto& [from, to] : level->links) {
        if (!items.contains(from) || !items.contains(to)) continue;
        items[from]->linksTo.push_back(items[to]);
        items[to]->linksFrom.push_back(items[from]);
    }
    return level;
}

}  // namespace qv
