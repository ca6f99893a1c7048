#pragma once

#include "game/minigames/frame/ContentMinigame.hpp"
#include "qvlibrary/core/clocks/QVChronometer.hpp"
#include "qvlibrary/style/Holder.hpp"

namespace game {

class TireTrack;

/// The tyre run: tap the half in which the next tyre lies, as often as the countdown allows. The
/// first tap starts it, a clock on the way adds to it, and one wrong tap is the end.
class ContentMinigameTires : public ContentMinigame {
public:
    explicit ContentMinigameTires(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onWorkoutStop() override { chronometer_.stop(); }
    void onPause() override { chronometer_.pause(); }
    void onResume() override { chronometer_.resume(); }

    void onCorrectTap();
    void onWrongTap();
    void showTimeBonusEffect();
    void showTimeIncrease(Vec2 place);
    void onChronometerEvent(const ChronometerEvent& event);
    void showTime();

    QVChronometer chronometer_;
    bool hasGoldTire_ = false;
    int hits_ = 0;  ///< Since the last clock was placed.
    Ref<TireTrack> track_;
    Ref<Holder> timeHolder_;
    Ref<DisplayObject> tapText_;  ///< Until the first right tap.
};

}  // namespace game
