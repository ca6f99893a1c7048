#pragma once

#include <optional>
#include <string_view>

#include "engine/net/HttpMessages.hpp"

namespace engine {

/// The answer for an address that needs no network; nothing for a real one.
///
/// "<name>.trimtide.invalid/<path>" is the resource "web/<name>/<path>", whatever the method and
/// the query, or 404. A folder stands for its "index.html". Any other ".invalid" host, and an
/// address with no host, is an error.
std::optional<HttpResponse> answerLocally(std::string_view address);

}  // namespace engine
