/*
 * Names JSON types for messages and reduces event parameters to a flat record.
 */
#include "qvlibrary/analytics/Values.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

std::string_view typeNameOf(const Json& value) {
    if (value.is_null()) return "nil";
    // Objects and arrays are caught here, since the library would call them "object" and "array".
    if (value.is_structured()) return "table";
    return value.type_name();
}

Json flatParameters(const Json& parameters) {
    ensure(parameters.is_null() || parameters.is_object(), "parameters must be nil or a table");
    Json flat = Json::object();
    for (const auto& [key, value] : asRecord(parameters).items()) {
        ensure(!value.is_structured(),
               "parameters contents must be {{number,string,boolean}}, not {}", typeNameOf(value));
        // {"level": 3, "pack": null} becomes {"level": 3}, while a nested list asserts even when
        // it is empty.
        if (!value.is_null()) flat[key] = value;
    }
    return flat;
}

std::string_view currentStoreName() {
    const auto store = QVConfigSelectorByStore::getCurrentStore();
    return store ? toText(*store) : "nil";
}

}  // namespace qv
