/*
 * Collects one tag container id for each of three stores from the app settings, along with the
 * JSON file of default tag data.
 */
#include "game/config/QVTagsManagerConfig.hpp"

#include "engine/base/AppSettings.hpp"

namespace game {

QVTagsManagerConfig tagsManagerConfig() {
    const auto& settings = require<AppSettings>();
    return {.appleId = asText(settings.at("ids.tagContainer.apple")),
            .googleId = asText(settings.at("ids.tagContainer.google")),
            .amazonId = asText(settings.at("ids.tagContainer.amazon")),
            .fileList = {"DefaultTagsData/GTMItemData.json"}};
}

}  // namespace game
