#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Connection.hpp"
#include "engine/base/Json.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// A link has opened the application. Its record is unchecked: whoever acts on it asks
/// `QVDataAuth::authenticateData` first.
inline const Signal<Json> kApplicationOpenedFromURL{"kApplicationOpenedFromURL"};

/// Writes the links by which the maker's applications open each other, and reads those that open
/// this one: "scheme://qvapps/data;" and a record's escaped JSON text.
class QVURLSchemeHandler {
public:
    QVURLSchemeHandler();

    static std::string buildURL(const std::string& scheme, const Json& record = Json::object());

    /// The record of the last link that opened the application; null before the first.
    const Json& params() const { return params_; }

private:
    void onOpened(const std::string& url);

    Json params_;
    Connection systemEvents_;
};

}  // namespace qv
