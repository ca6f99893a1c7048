#include "qvlibrary/ads/QVMoreGames.hpp"

namespace qv {

void QVMoreGames::open(const std::optional<std::string>&) {}

}  // namespace qv
