/*
 * Splits a referrer's query at each "&" and cuts the pieces into keys and values.
 */
#include "qvlibrary/analytics/attribution/QueryPieces.hpp"

#include "qvlibrary/core/util/QVString.hpp"

namespace qv {

std::vector<QueryPiece> splitQueryPieces(std::string_view query) {
    std::vector<QueryPiece> pieces;
    for (const std::string& piece : QVString::split(query, "&")) {
        const auto start = piece.find_first_not_of('=');
        if (start == std::string::npos) continue;
        const auto equals = piece.find('=', start);
        // "=a=b=c" gives key "a" and value "b=c"; "a=" gives an empty value, plain "a" none.
        QueryPiece& added = pieces.emplace_back(piece.substr(start, equals - start));
        if (equals != std::string::npos) added.value = piece.substr(equals + 1);
    }
    return pieces;
}

}  // namespace qv
