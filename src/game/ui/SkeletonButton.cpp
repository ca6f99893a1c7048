/*
 * Turns a few parameters into a configured skeleton button whose face is the caller's own display
 * object.
 */
#include "game/ui/SkeletonButton.hpp"

#include "game/config/Constants.hpp"
#include "qvlibrary/effects/CustomAttachments.hpp"

namespace game::Util {

Ref<ButtonBaseSkeleton> newSkeletonButton(const SkeletonButtonParams& params) {
    const auto attachments = std::make_shared<CustomAttachmentConfigs>();
    // Keyed by "button", the builder supplies what the skeleton shows under that name.
    attachments->group["button"] = params.groupBuilder;
    const ButtonBaseSkeleton::Params config{
        .skeleton = {.json = std::string(generalResourcesFolder) + "bt_simple.json",
                     .customAttachmentConfigs = attachments},
        .width = params.width,
        .height = params.height,
        .action = {.onDrag = params.onDrag,
                   .onReleaseInBounds = params.onRelease,
                   .onEvent = params.onEvent}};
    // Both classes take the same config, handlers included; base only decides which of them is
    // made.
    if (params.base) return make<ButtonBaseSkeleton>(config);
    return make<ButtonSkeleton>(config);
}

}  // namespace game::Util
