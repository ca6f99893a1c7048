#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/NamedEvents.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The Windows phone build has no plug-ins: the host around it offers their services through named
/// events.
namespace qv::WP8Bridge {

/// Gives the host's answer, which is unchecked; null from a host that does not serve the event.
inline Json call(const std::string& name, const Json& fields = Json::object()) {
    return require<NamedEvents>().dispatch(name, fields);
}

/// Hears one of the host's events until the handle is destroyed.
inline Connection listen(const std::string& name, NamedEvents::Listener listener) {
    return require<NamedEvents>().listen(name, std::move(listener));
}

}  // namespace qv::WP8Bridge
