/*
 * Brings the saved clients up to the newer format in one pass: read the table, change the clients
 * in place, write it back, then grant experience. Completed clients get their look renamed, while
 * current ones are also promised experience for the end of their case. A file that is missing or
 * holds no table is replaced by an empty save, and no experience is granted.
 */
#include "game/model/Version2Fixture.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/model/CaseSaveFile.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace game::Version2Fixture {
namespace {

constexpr double kExperiencePerClient = 50;

Json translateSkin(const Json& skin) {
    for (int look = 1; look <= kLookCount; ++look) {
        for (const Gender gender : {Gender::male, Gender::female}) {
            if (asText(skin) == fmt::format("{}_type{}", toText(gender), look)) {
                return fmt::format("type{}", look);
            }
        }
    }
    // A skin that fits none of the patterns is kept as it is.
    return skin;
}

void renameSkin(Json& client) {
    if (!client.contains("skin")) return;
    client["skinAnimation"] = translateSkin(client["skin"]);
    client.erase("skin");
}

void promiseExperience(Json& client) {
    for (const char* key : {"goal", "initialStatus"}) {
        if (field(client, key).is_object()) client[key]["experience"] = kExperiencePerClient;
    }
}

/// What is not a client stays as it is: the case manager sorts that out.
std::vector<Json*> clientsIn(Json& table, const char* key) {
    // The pointers lead into `table` itself, so no client may be added to or removed from the
    // array while they are in use.
    std::vector<Json*> clients;
    if (!field(table, key).is_structured()) return clients;
    for (Json& client : table[key]) {
        if (client.is_object()) clients.push_back(&client);
    }
    return clients;
}

}  // namespace

bool run() {
    auto table = QVTableToFile::read(kCaseSaveFileName);
    if (!table || !table->is_object()) {
        // An unusable file is put aside before the empty save takes its name; if that fails,
        // nothing is overwritten.
        if (table && !keepFileAside(kCaseSaveFileName, Directory::documents)) return false;
        return CaseSaveFile().write({}, {});
    }

    const std::vector<Json*> completed = clientsIn(*table, "completedCases");
    for (Json* client : completed) {
        renameSkin(*client);
    }
    for (Json* client : clientsIn(*table, "currentCases")) {
        renameSkin(*client);
        promiseExperience(*client);
    }
    // Writing comes before granting, so a failed write can be tried again without paying twice.
    // Three completed clients then bring 150 experience.
    if (!QVTableToFile::write(*table, kCaseSaveFileName)) return false;

    require<PlayerLevelManager>().increaseExperience(kExperiencePerClient *
                                                     static_cast<double>(completed.size()));
    return true;
}

}  // namespace game::Version2Fixture
