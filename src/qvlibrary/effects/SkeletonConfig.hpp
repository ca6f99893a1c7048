#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/effects/AttachmentNames.hpp"

namespace engine {
class DisplayObject;
}

namespace qv {

class QVSkeleton;
struct CustomAttachmentConfigs;

/// A set of animations that share their tracks, with who hears of them.
struct AnimationStateConfig {
    std::vector<std::string> animations;

    std::function<void(QVSkeleton&, const TrackEntry&, int track)> onStart;
    std::function<void(QVSkeleton&, const TrackEntry&, int track)> onEnd;
    std::function<void(QVSkeleton&, const TrackEntry&, int track, int loopCount)> onComplete;

    /// Every keyed event but those for emitters and sounds.
    std::function<void(QVSkeleton&, const TrackEntry&, int track, const KeyedEvent&)> onEvent;
};

struct SkeletonGameObject {
    GameObjectCallbacks callbacks;
    GameObjectSignals notifications;
};

struct SkeletonConfig {
    std::string json;  ///< The skeleton's file, in the resources.
    std::map<std::string, AnimationStateConfig> animationStates;

    /// Where states key the same thing, an earlier one wins, and one that is not listed over all.
    std::vector<std::string> zIndex;

    /// How long one animation blends into another, by the names of the two.
    std::map<std::string, std::map<std::string, Seconds>> mixes;

    std::string baseImageSheetFolder;  ///< Such as "assets/Characters/".
    std::string baseSheetInfoPath;     ///< Empty when the sheets' data lie beside their pictures.

    /// See "CustomAttachments.hpp".
    Ref<const CustomAttachmentConfigs> customAttachmentConfigs;

    /// Asked first for every image; null leaves it to the attachment's name.
    std::function<Ref<DisplayObject>(const RegionAttachment&, QVSkeleton&)> createImage;

    std::function<std::optional<AttachmentNames>(std::string_view)> namesFromDataPath =
        qv::namesFromDataPath;

    /// Without it the skeleton moves only when it is advanced by hand.
    std::optional<SkeletonGameObject> gameObject;

    /// Runs in every frame before the animations advance.
    std::function<void(QVSkeleton&, const FrameEvent&)> enterFrameCallback;
};

}  // namespace qv
