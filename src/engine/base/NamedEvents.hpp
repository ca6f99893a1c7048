#pragma once

#include <map>
#include <string>

#include "engine/base/Event.hpp"
#include "engine/base/Json.hpp"

namespace engine {

/// Application-wide events known only by name: how the program and a native host talk when they
/// share no types.
class NamedEvents {
public:
    using Listener = std::function<Json(const Json& event)>;

    Connection listen(const std::string& name, Listener listener);

    /// Tells the listeners at once, and gives the last answer that is not null.
    Json dispatch(const std::string& name, const Json& event);

private:
    std::map<std::string, Event<const Json&, Json&>> events_;
};

}  // namespace engine
