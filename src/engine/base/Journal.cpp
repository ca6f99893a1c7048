/*
 * Keeps the newest 4000 entries: at the limit, `note` drops the oldest before adding its own.
 */
#include "engine/base/Journal.hpp"

namespace engine {

void Journal::note(std::string service, std::string call, Json args) {
    constexpr std::size_t kMostKept = 4000;
    if (entries_.size() == kMostKept) entries_.pop_front();
    entries_.push_back({std::move(service), std::move(call), std::move(args)});
}

}  // namespace engine
