/*
 * Checks the shape of a saved table, has it kept aside once something in it could not be read, and
 * reads counts and texts strictly, giving nothing for a value that does not fit.
 */
#include "qvlibrary/persistence/tables/SavedValues.hpp"

#include <cmath>

#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv {

// The owner's name and the table are not copied, so both must outlive this object. A null table
// counts as absent, not as damaged.
SavedValues::SavedValues(std::string_view owner, const Json& table, std::string name, Shape shape)
    : owner_(owner), table_(table), name_(std::move(name)) {
    const bool shaped = shape == Shape::list ? table.is_array() : table.is_object();
    if (!table.is_null() && !shaped) noteUnreadable();
}

bool SavedValues::keepAsideIfDamaged() const {
    if (whole()) return false;
    keepTableAside(owner_, table_, name_);
    return true;
}

std::optional<int> asCount(const Json& value) {
    const auto number = asNumber(value);
    const auto count = asInt(value);
    // A count of 2.5 gives nothing, as its truncation is 2, and so does -1.
    if (!count || *count < 0 || *number != std::trunc(*number)) return std::nullopt;
    return count;
}

std::optional<std::string> asSavedText(const Json& value, std::size_t longest) {
    constexpr std::string_view kStandIn = "\xEF\xBF\xBD";
    auto text = asText(value);
    if (!text || text->size() > longest || text->find(kStandIn) != std::string::npos) {
        return std::nullopt;
    }
    return text;
}

}  // namespace qv
