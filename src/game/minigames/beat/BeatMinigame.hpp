#pragma once

#include <deque>

#include "game/minigames/beat/WavesManager.hpp"
#include "game/minigames/frame/ContentMinigame.hpp"
#include "qvlibrary/style/StateImage.hpp"

namespace game {

/// What aerobics and dumbbells share. Poses travel along a track onto a target, on a beat, and each
/// that the player matches there is a point. After the first match, the third miss is the end.
class BeatMinigame : public ContentMinigame {
protected:
    /// The sheet holds the poses, the target's first frame, "life1" and "life2".
    BeatMinigame(QVContentStack& stack, Workout workout, const BeatData& data, SpriteSheet sheet,
                 std::string_view target);

    /// Whether what the player does is that pose. It is asked once for each, just after it arrives.
    virtual bool judge(const BeatPose& pose) = 0;

    /// Tells of each pose once, when it has become the next to be judged.
    virtual void setTargetPose(const BeatPose&) {}

    /// The track stands still by now, and for good.
    virtual void onLastMiss() = 0;

    void onWorkoutStart() override;
    void onWorkoutStop() override;

    Character& character() const { return *character_; }
    Vec2 targetPlace() const { return targetPlace_; }
    void showTarget(std::string_view frame);

private:
    /// A pose or a tick marker on its way.
    struct Traveller {
        Ref<DisplayObject> image;
        Millis eta;  ///< On the launch clock.
        BeatPose pose;
    };

    void onPause() final;
    void onResume() final;

    void addTrack(const Bounds& band);
    void startBeat();
    void enterFrameListener(Millis now);
    void takeSlot();
    void spawnPose(const BeatSlot& slot);
    void spawnTickMarker(const BeatSlot& slot);
    Traveller send(const Ref<DisplayObject>& image, const BeatSlot& slot);
    Traveller arrive(std::deque<Traveller>& travellers);
    void checkPose(const Traveller& arrived);
    void countMatch(const Ref<DisplayObject>& image);
    void countMiss();

    BeatData data_;
    SpriteSheet sheet_;
    WavesManager wavesManager_;
    std::vector<BeatSlot> currentWave_;
    std::size_t spawnIndex_ = 0;
    std::deque<Traveller> spawnedPoses_;
    std::deque<Traveller> spawnedTickMarkers_;
    Millis lastTime_{};
    Millis pauseTime_{};
    bool secondTickSound_ = false;
    bool targetSetted_ = false;
    bool firstCorrectHit_ = false;
    std::size_t errors_ = 0;

    Ref<Character> character_;
    Vec2 targetPlace_;
    Ref<Group> target_;
    Ref<Group> lane_;  ///< Holds what travels.
    Ref<Group> markersGroup_;
    std::vector<Ref<StateImage>> errorMarkers_;
    Connection beating_;
};

}  // namespace game
