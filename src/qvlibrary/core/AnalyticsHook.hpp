#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// How the modules beneath the analytics facade reach it. What is sent before start-up has
/// connected the facade is dropped.
class AnalyticsHook {
public:
    struct Hit {
        std::string category;
        std::string action;
        std::optional<std::string> label;
        std::optional<double> value;
    };

    Event<const Hit&> hit;

    /// An event's name and its flat record of parameters.
    Event<const std::string&, const Json&> event;

    void sendEventHit(const Hit& sent) const { hit.emit(sent); }
    void logEvent(const std::string& name, const Json& params) const { event.emit(name, params); }
};

}  // namespace qv
