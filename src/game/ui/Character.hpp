#pragma once

#include <string>
#include <string_view>

#include "game/model/CaseConfig.hpp"
#include "qvlibrary/effects/QVSkeleton.hpp"

namespace game {

class Case;

/// A figure's "success" or "fail" has played to its end.
inline const Signal<> kCharacterFinishedFinalAnimation{"kCharacterFinishedFinalAnimation"};

/// A client's animated figure, with its origin between the feet: the man is about 290 tall and the
/// woman 270. It runs from the moment it is made until it is stopped or removed, pauses with the
/// game, and has its images from the next frame on.
class Character : public Group {
public:
    /// Follows the client: `update` shows its stats as they are then.
    explicit Character(const Ref<Case>& client);

    /// Shows a record as it stands, such as a completed client's.
    explicit Character(CaseConfig record);

    /// The record of a client as it arrived, for a "before" picture.
    static CaseConfig asArrived(CaseConfig record);

    Gender gender() const { return record_->story.gender; }
    const std::string& skin() const { return skin_; }

    /// The body, for animations that have no operation here.
    const Ref<QVSkeleton>& skeleton() const { return skeleton_; }

    /// Takes on the body that the stats call for. This returns to the setup pose.
    void update() { setSkin(); }
    void setSkin();

    /// Keeps the look, and takes the gadgets off.
    void setToSetupPose();

    /// No name, or one that the skins lack, empties the slot.
    void setAttachment(std::string_view slot, std::string_view attachment = {});

    /// Puts on the client's gadgets of that type, at any time after the figure was made.
    void addEquipmentsByMinigameType(MinigameType type);

    void stop() { skeleton_->gameObject_stop(); }

    /// The forearms keep their own.
    void setTimeScale(double factor) { skeleton_->timeScale = factor; }
    double getTimeScale() const { return skeleton_->timeScale; }

    /// Its world position is measured from the feet, with y up.
    const Bone* findBone(std::string_view name) const { return skeleton_->findBone(name); }

    /// Breathes, and fidgets now and then.
    void startIdleAnimation();

    /// Cheers or sighs after half a second, then posts `kCharacterFinishedFinalAnimation`.
    void runFinalAnimation(bool isSuccessful);

    /// For cycling: takes the bike in between the legs. It is placed from the figure's origin.
    void ride(DisplayObject& bike);

    // Rope jumping
    void startIdleRopeAnimation() { skeleton_->addAnimationByName("jumping_idle", true); }
    void jump() { play("jumping"); }

    // Lifting
    void startIdleWeightAnimation(bool loop = false) { play("weight_lifting_idle", loop); }
    void lift() { play("weight_lifting_up"); }

    // Hula hoop
    void startHulaHoopAnimation() { skeleton_->addAnimationByName("hulahoop", true); }
    void hulahoopFinalAnimation(bool loop = false) { play("hulahoop_fail", loop); }

    // The barbell, which takes a figure for each half of the body
    void setUpperBodyBarbell(bool loop = false) { play("barbell_arms", loop); }
    void setLowerBodyBarbell(bool loop = false) { play("barbell_legs", loop); }

    // Aerobics. A step goes on to its exit and to the idle by itself.
    void aerobicIdle(bool loop = false) { play("aerobic_down_idle", loop); }
    void aerobicUp(bool loop = false) { play("aerobic_up_entrance", loop); }
    void aerobicDown(bool loop = false) { play("aerobic_down_entrance", loop); }
    void aerobicLeft(bool loop = false) { play("aerobic_left_entrance", loop); }
    void aerobicRight(bool loop = false) { play("aerobic_right_entrance", loop); }

    // Dumbbells. Left and right are the screen's; the forearms are null before the first frame.
    void raiseLeftArm() { left_.play(kRaise); }
    void raiseRightArm() { right_.play(kRaise); }
    void lowerLeftArm() { left_.play(kLower); }
    void lowerRightArm() { right_.play(kLower); }
    const Ref<QVSkeleton>& leftForearm() const { return left_.forearm; }
    const Ref<QVSkeleton>& rightForearm() const { return right_.forearm; }
    bool finishedRaisingLeftArm() const { return left_.finishedRaising; }
    bool finishedRaisingRightArm() const { return right_.finishedRaising; }

private:
    static constexpr std::string_view kRaise = "dumbbells_right_up";
    static constexpr std::string_view kLower = "dumbbells_right_down";

    struct Arm {
        std::string_view wristSlot;  ///< Of the body; the forearm wears what that wears.
        Ref<QVSkeleton> forearm;
        bool finishedRaising = false;

        void play(std::string_view animation) const;
    };

    explicit Character(Ref<const CaseConfig> record);

    void newSkeleton();
    Ref<QVSkeleton> newForearm(Arm& arm);
    void dress(QVSkeleton& part) const;
    void matchWrist(const Arm& arm) const;
    void chainAfter(const std::string& animation);

    void play(std::string_view animation, bool loop = false) {
        skeleton_->setAnimationByName(animation, loop);
    }

    Ref<const CaseConfig> record_;
    std::string skin_;
    Ref<QVSkeleton> skeleton_;
    Ref<Group> mount_;
    Arm left_{.wristSlot = "wrist1"};
    Arm right_{.wristSlot = "wrist2"};
};

}  // namespace game
