/*
 * Carries answers over a void `Event` by passing its listeners one shared `answer` to overwrite.
 */
#include "engine/base/NamedEvents.hpp"

#include <nlohmann/json.hpp>

namespace engine {

Connection NamedEvents::listen(const std::string& name, Listener listener) {
    return events_[name].listen([listener = std::move(listener)](const Json& event, Json& answer) {
        // Null leaves the earlier answer standing: results of 1, null and 2 give 2.
        if (Json own = listener(event); !own.is_null()) answer = std::move(own);
    });
}

Json NamedEvents::dispatch(const std::string& name, const Json& event) {
    Json answer;
    // `find` rather than `[]`, so that dispatching a name nobody listens to adds no entry.
    if (const auto found = events_.find(name); found != events_.end()) {
        found->second.emit(event, answer);
    }
    return answer;
}

}  // namespace engine
