#include "game/model/FirstPlays.hpp"

#include <nlohmann/json.hpp>

#include "game/config/Prelude.hpp"
#include "game/model/MinigameData.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"

namespace game {
namespace {

constexpr char kFirstPlays[] = "firstPlays";

}  // namespace

void seedFirstPlays() {
    if (QVTableToFile::read(kFirstPlaysFile)) return;
    Json record;
    for (const MinigameInfo& minigame : kMinigames) {
        record[kFirstPlays][std::string(minigame.howToKey)] = true;
    }
    QVTableToFile::write(record, kFirstPlaysFile);
}

bool takeFirstPlay(const std::string& howToKey) {
    auto record = QVTableToFile::read(kFirstPlaysFile);
    if (!record || !record->contains(kFirstPlays)) return false;
    Json& flags = (*record)[kFirstPlays];
    if (!flags.contains(howToKey) || flags[howToKey] != true) return false;
    flags[howToKey] = false;
    QVTableToFile::write(*record, kFirstPlaysFile);
    return true;
}

}  // namespace game
