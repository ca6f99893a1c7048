#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// For a link to an app's page in Apple's or Google's store, the link that opens that page in the
/// store's own application. The stores' web hosts are settings.
std::optional<std::string> toStoreLink(std::string_view link);

}  // namespace qv
