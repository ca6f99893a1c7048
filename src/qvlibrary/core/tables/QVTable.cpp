#include "qvlibrary/core/tables/QVTable.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

namespace qv::table {
namespace {

/// Whether the keys of one can go into the other. An empty record is also an empty list.
bool fitTogether(const Json& a, const Json& b) {
    return a.is_structured() && b.is_structured() &&
           (a.type() == b.type() || a.empty() || b.empty());
}

}  // namespace

Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite) {
    if (main.is_null()) main = defaults.is_array() ? Json::array() : Json::object();
    if (!fitTogether(main, defaults)) return main;
    generalPairs(defaults, [&](const TableKey& key, const Json& value) {
        Json& held = slotAt(main, key);
        if (fitTogether(held, value)) {
            insertDefaultKeys(held, value, overwrite);
        } else if (held.is_null() || overwrite) {
            held = value;
        }
    });
    return main;
}

Json& merge(Json& target, const Json& source) {
    return insertDefaultKeys(target, source, true);
}

bool compare(const Json& a, const Json& b) {
    bool holdsAll = true;
    generalPairs(b, [&](const TableKey& key, const Json& value) {
        if (!holdsAll) return;
        const Json& held = valueAt(a, key);
        holdsAll =
            value.is_structured() ? held.is_structured() && compare(value, held) : held == value;
    });
    return holdsAll;
}

bool equals(const Json& a, const Json& b) {
    if (!a.is_structured() || !b.is_structured()) return a == b;
    return compare(a, b) && compare(b, a);
}

}  // namespace qv::table
