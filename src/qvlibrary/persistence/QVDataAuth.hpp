#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

/// Stamps a record, so that an application with the same key (the setting "keys.dataAuth") can tell
/// that the library made it and that nobody changed it.
namespace qv::QVDataAuth {

struct Types {
    bool deviceID = false;  ///< The stamp holds on this device only.
};

struct Verdict {
    bool authentic = false;
    Json data;  ///< The payload, authentic or not; null when there is none.
};

/// Gives {contents: {data, options}, __hash}.
Json secureData(const Json& data, std::optional<Types> types = {});

Verdict authenticateData(const Json& stamped);

}  // namespace qv::QVDataAuth
