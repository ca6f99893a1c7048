/*
 * Tells the player about a damaged save, remembering the messages already told so that the same
 * one is not repeated.
 */
#include "qvlibrary/persistence/tables/DamagedSaves.hpp"

#include <set>

#include <fmt/format.h>

#include "engine/native/Notices.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::DamagedSaves {
namespace {

struct Told {
    std::set<std::string> messages;
};

void tellOnce(const std::string& title, const std::string& message) {
    // The insertion succeeds only for a new message. The title is not compared, and another
    // kept-aside name makes a new message.
    if (require<Told>().messages.insert(message).second) require<Notices>().tell(title, message);
}

}  // namespace

void tellKeptAside(const std::string& save, const std::string& aside) {
    tellOnce("A save could not be read",
             fmt::format("{} was damaged. The game goes on with what could be read of it, and "
                         "keeps the old one as {}.",
                         save, aside));
}

}  // namespace qv::DamagedSaves
