/*
 * Keeps one flag per workout in a saved file: seeding sets them all to true, and taking one
 * reports it and turns it false.
 */
#include "game/model/FirstPlays.hpp"

#include <nlohmann/json.hpp>

#include "game/config/Prelude.hpp"
#include "game/model/MinigameData.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace game {
namespace {

constexpr char kFirstPlays[] = "firstPlays";

}  // namespace

void seedFirstPlays() {
    // A readable record stays untouched, so flags already taken are not set again.
    if (QVTableToFile::read(kFirstPlaysFile)) return;
    Json record;
    for (const MinigameInfo& minigame : kMinigames) {
        record[kFirstPlays][std::string(minigame.howToKey)] = true;
    }
    QVTableToFile::write(record, kFirstPlaysFile);
}

/// A flag that is no boolean is kept aside with the file, and counts as false from then on.
bool takeFirstPlay(const std::string& howToKey) {
    auto record = QVTableToFile::read(kFirstPlaysFile);
    if (!record) return false;
    SavedValues values("FirstPlays", *record, kFirstPlaysFile);
    const Json& flags = field(*record, kFirstPlays);
    if (!flags.is_null() && !flags.is_object()) values.noteUnreadable();
    const bool first = values.orDefault(field(flags, howToKey), asBool, false);
    // The damage check has to stand first: with `first` in front, a true flag would skip it and
    // the write below would replace the damaged file without a copy kept aside.
    if (values.keepAsideIfDamaged() || first) {
        if (!record->is_object()) *record = Json::object();
        Json& written = (*record)[kFirstPlays];
        // A string key on an array or a number would make the JSON library throw.
        if (!written.is_object()) written = Json::object();
        written[howToKey] = false;
        QVTableToFile::write(*record, kFirstPlaysFile);
    }
    return first;
}

}  // namespace game
