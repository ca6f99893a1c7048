#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// One piece of a referrer's query. The key is its first run of characters other than "=", and
/// the value what follows one "=" directly after the key; absent when there is no such "=".
struct QueryPiece {
    std::string key;
    std::optional<std::string> value;
};

/// The pieces between the "&"s, in their order, as they are written: nothing is unescaped. A
/// piece that has no key is left out.
std::vector<QueryPiece> splitQueryPieces(std::string_view query);

}  // namespace qv
