/*
 * Merges one JSON style sheet into another recursively, leaving values that are already set.
 */
#include "qvlibrary/core/i18n/LocalizedStylesheet.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

namespace qv {

void fillStylesheetGaps(Json& sheet, const Json& other) {
    // A false gives way to a plain value, but not to an object or array.
    if (sheet.is_null() || (sheet == false && !other.is_structured())) {
        sheet = other;
    } else if (sheet.type() == other.type()) {
        generalPairs(other, [&](const TableKey& key, const Json& value) {
            fillStylesheetGaps(slotAt(sheet, key), value);
        });
    }
}

}  // namespace qv
