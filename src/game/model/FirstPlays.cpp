#include "game/model/FirstPlays.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "game/config/Prelude.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"

namespace game {
namespace {

constexpr std::array kHowToKeys{"MinigameRun",      "MinigameWeight",    "MinigameRope",
                                "MinigamePedal",    "MinigameDumbbells", "MinigameTires",
                                "MinigameAerobics", "MinigameBarbell",   "MinigameHulaHoop"};

}  // namespace

void seedFirstPlays() {
    if (QVTableToFile::read(kFirstPlaysFile)) return;
    Json record;
    for (const char* key : kHowToKeys) {
        record["firstPlays"][key] = true;
    }
    QVTableToFile::write(record, kFirstPlaysFile);
}

}  // namespace game
