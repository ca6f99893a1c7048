#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/effects/SkeletonConfig.hpp"
#include "qvlibrary/effects/SkeletonDisplay.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

class CustomAttachments;

/// An animated skeleton as a display object and a game object. Its attachments' names say what they
/// show (see "AttachmentNames.hpp").
///
///     message_ = add<QVSkeleton>(SkeletonConfig{
///         .json = "assets/Message/message.json",
///         .animationStates = {{"State", {.animations = {"success", "fail"}}}},
///         .baseImageSheetFolder = "assets/Message/",
///         .gameObject = SkeletonGameObject{}});
///     message_->gameObject_start();
///     message_->setAnimationByName("success");
///
/// It shows nothing until the frame after its start, keeps its last pose when it stops, and stops
/// when it is removed from the display.
class QVSkeleton : public SkeletonDisplay, public QVGameObject {
public:
    explicit QVSkeleton(SkeletonConfig config);
    ~QVSkeleton() override;

    const SkeletonConfig& config() const { return config_; }

    /// Multiplies the time of each frame: 0 freezes the animations, less plays them backwards.
    double timeScale = 1;

    /// Replaces the track's animation at once. Throws for a name that no state lists.
    void setAnimationByName(std::string_view name, bool loop = false, int track = 0);

    /// Queues the animation behind the last one of the track.
    void addAnimationByName(std::string_view name, bool loop = false, int track = 0);

    void stopAllAnimations();
    void pauseAllAnimations();
    void resumeAllAnimations();

    /// Null on an empty track.
    const TrackEntry* getCurrentAnimationData(std::string_view stateName, int track = 0) const;

    /// Also returns to the setup pose.
    void changeSkin(std::string_view name);

    void setToSetupPose() { skeleton().setToSetupPose(); }

    /// No key, or one that the skins lack, empties the slot.
    void setAttachment(std::string_view slotName, std::string_view key = {}) {
        skeleton().setAttachment(slotName, key);
    }

    /// Null when there is none. Its world position is in this group's units, with y up.
    Bone* findBone(std::string_view name) { return skeleton().findBone(name); }

    /// As `gameObject_start`, which otherwise begins from the setup pose.
    void startKeepingPose();

    /// Moves the animations on, whatever the time scale, and shows the new pose.
    void advance(Seconds time);

protected:
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onStop() override;
    void onFinalize() override;

    Ref<DisplayObject> createImage(const RegionAttachment& attachment) override;
    void tintImage(DisplayObject& image, const Color& color) override;

private:
    struct State {
        std::string name;
        AnimationState tracks;
    };

    void makeStates();
    void wire(State& state);
    AnimationState& stateFor(std::string_view animation);
    void listenToFrames();
    void onFrame(const FrameEvent& event);
    const SpriteSheet& sheetNamed(const std::string& sheetName);

    SkeletonConfig config_;
    std::deque<State> states_;  ///< The first is applied last, and wins.
    std::map<std::string, AnimationState*, std::less<>> stateForAnimation_;
    std::unique_ptr<CustomAttachments> customs_;
    std::map<std::string, SpriteSheet> sheets_;

    bool running_ = false;
    bool keepPose_ = false;
    std::optional<Millis> lastTime_;
    Connection enterFrameListener_;
};

}  // namespace qv
