/*
 * Converts posts to the JSON parameters of the social plug-in, the photo's directory being given
 * by name.
 */
#include "qvlibrary/services/social/FBPosts.hpp"

#include <nlohmann/json.hpp>

#include "engine/storage/DirectoryNames.hpp"

namespace qv {

// An absent field is left out instead of being sent as null, so a post without fields gives an
// empty object.
Json FBFeedPost::toParams() const {
    Json params = Json::object();
    if (name) params["name"] = *name;
    if (caption) params["caption"] = *caption;
    if (link) params["link"] = *link;
    if (description) params["description"] = *description;
    return params;
}

Json FBPhotoPost::toParams() const {
    return {{"source",
             {{"baseDir", nameOf(source.baseDir)},
              {"filename", source.filename},
              {"type", source.type}}}};
}

}  // namespace qv
