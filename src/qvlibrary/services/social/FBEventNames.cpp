/*
 * Translates Facebook events to and from JSON records and gives their texts for printing. The
 * enumerators serve as indices into the name tables in both directions, so a new enumerator needs
 * its name at the same position.
 */
#include "qvlibrary/services/social/FBEventNames.hpp"

#include <algorithm>
#include <array>

namespace qv {
namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 4> kTypes{"nil", "session", "request", "dialog"};
constexpr std::array<std::string_view, 5> kPhases{"nil", "login", "logout", "loginFailed",
                                                  "loginCancelled"};

// "logout" stands at index 2 of the phases and becomes the enumerator of value 2. A field that is
// absent or no text ends as `none`.
template <class Enum>
Enum named(const auto& names, const Json& name) {
    const auto found = std::ranges::find(names, asText(name).value_or(""));
    return found == names.end() ? Enum::none : static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view nameOf(FBResponseEvent::Type type) {
    return kTypes.at(static_cast<std::size_t>(type));
}

Json toRecord(const FBResponseEvent& event) {
    Json record{{"type", nameOf(event.type)}, {"isError", event.isError}};
    // Phase and response are left out when empty; `eventFromRecord` reads their absence as `none`
    // and null again.
    if (event.phase != FBResponseEvent::Phase::none) {
        record["phase"] = kPhases.at(static_cast<std::size_t>(event.phase));
    }
    if (!event.response.is_null()) record["response"] = event.response;
    return record;
}

FBResponseEvent eventFromRecord(const Json& record) {
    return {.type = named<FBResponseEvent::Type>(kTypes, field(record, "type")),
            .phase = named<FBResponseEvent::Phase>(kPhases, field(record, "phase")),
            .isError = field(record, "isError") == true,
            .response = field(record, "response")};
}

std::string responseText(const FBResponseEvent& event) {
    if (event.response.is_null()) return "nil";
    return asText(event.response).value_or(toJsonText(event.response));
}

}  // namespace qv
