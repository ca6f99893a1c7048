#pragma once

#include <deque>

#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/TextStyle.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

struct LevelBarStyle {
    static constexpr std::string_view kCategory = "levelBar";

    Style<TextStyle> text = 1;
    ImageStyle background;
    ImageStyle fill;
    std::string mask;  ///< The file of the picture that clips the fill to the bar.
};

/// A level's name beside a bar whose fill slides to a percentage. One change runs at a time, and
/// what is asked meanwhile waits in a queue. A change that ends without a callback takes the next.
class LevelBar : public Group, public ImprovedTransitionControls, public TimerControls {
public:
    struct Params {
        Style<LevelBarStyle> style = 1;
        std::string levelStringFormat = "LEVEL %02d";
        int initialLevel = 1;
        double initialPercent = 0;
        double xOffset = 5;  ///< From the label's right end to the bar's left.
        double yOffset = -3;
        double minX = 0;  ///< The fill's place at 0 percent, from the middle of the bar.
        double maxX = 0;
        std::optional<double> x;  ///< The screen's centre when absent.
        std::optional<double> y;
        StyleSheetSource styleSheet;
    };

    struct Change {
        double percent = 0;  ///< 100 is full; it is not clamped.
        Action callback;
        SoundRef sound;  ///< Plays while the fill moves.
        double soundVolume = 1;
        bool notAnimated = false;
        Millis timeFactor = 12ms;  ///< For each point up; a change down takes one frame.
        Action onStart;
    };

    struct LevelUp {
        int level = 1;
        Action callback;
        SoundRef sound;  ///< Plays when the bar is full.
        double soundVolume = 1;
        SoundRef barSound;  ///< Plays while it fills.
        double barSoundVolume = 1;
        Action onStart;
    };

    explicit LevelBar(const Params& params);

    void setPercentComplete(Change change);
    void setPercentComplete(double percent, Action callback = {}) {
        setPercentComplete({.percent = percent, .callback = std::move(callback)});
    }

    /// Fills the bar, then shows the level and empties the bar.
    void levelUp(LevelUp change);
    void levelUp(int level, Action callback = {}) {
        levelUp({.level = level, .callback = std::move(callback)});
    }

    std::string levelString(int level) const;
    void setLevelString(int level) { levelTextLabel_->setText(levelString(level)); }

    void addCallbackToActionBuffer(Action action) { actionBuffer_.push_back(std::move(action)); }

    /// Takes the oldest from the queue; empty when there is none.
    Action getCallbackFromActionBuffer();

    void pause();
    void resume();

    /// A bar that is stopped while it fills stays busy for good.
    void stop();
    void stopAllSounds();

    const Ref<TextObject>& levelTextLabel() const { return levelTextLabel_; }
    const Ref<DisplayObject>& fill() const { return fill_; }
    const std::string& levelStringFormat() const { return levelStringFormat_; }
    bool isBusy() const { return isBusy_; }

    /// The calls that wait, oldest first.
    const std::deque<Action>& actionBuffer() const { return actionBuffer_; }

    /// Every sound that the fills have played, in order and with repeats. It is never emptied.
    const std::vector<SoundRef>& sounds() const { return sounds_; }

    std::optional<double> currentPercent() const { return currentPercent_; }

private:
    void complete(const Change& change);
    double fillXAt(double percent) const { return minX_ + percent / 100 * (maxX_ - minX_); }

    std::string levelStringFormat_;
    double minX_;
    double maxX_;
    Ref<TextObject> levelTextLabel_;
    Ref<DisplayObject> fill_;
    bool isBusy_ = false;
    std::deque<Action> actionBuffer_;
    std::vector<SoundRef> sounds_;
    std::optional<double> currentPercent_;
};

inline namespace QVStyle {

inline Ref<LevelBar> newLevelBar(const LevelBar::Params& params = {}) {
    return make<LevelBar>(params);
}

}  // namespace QVStyle
}  // namespace qv
