#pragma once

#include <optional>

#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// Shows a number through a format, and counts to a new one in timed steps.
class UpdatableText : public TextObject, public TimerControls {
public:
    /// Takes `content` in, to show the number with. The format is printf's, for one number.
    UpdatableText(Ref<TextObject> content, double value, std::string stringFormat);

    double value() const { return value_; }
    const std::string& stringFormat() const { return stringFormat_; }
    std::string getLabel(double value) const;

    /// Ends a count under way, then takes the first step at once and one more each `updateTick`
    /// until `updateTime` is used up: over 1000 ms in ticks of 20, the last comes 980 ms after the
    /// first. Steps that fall due in one frame are taken together. `onComplete` does not run when
    /// the value is shown already, or the count is cut short.
    void setValue(double value, Millis updateTime = {}, Millis updateTick = Millis(20),
                  Action onComplete = {});

    void pause();
    void resume();
    void stop();

    const Ref<TextObject>& content() const { return content_; }

    const std::string& text() const override { return content_->text(); }
    void setText(std::string text) override { content_->setText(std::move(text)); }
    double fontSize() const override { return content_->fontSize(); }
    void setFontSize(double size) override { content_->setFontSize(size); }

protected:
    void onFinalize() override { stop(); }

private:
    struct Count {
        double target = 0;
        double increment = 0;
        double steps = 1;  ///< Need not be whole: then the last step jumps to the target.
        int taken = 0;
        Millis tick{};
        Millis elapsed{};  ///< Since the first step, without pauses.
        Action onComplete;
    };

    void show(double value);

    /// Takes every step that is due by the count's time, and waits for the next.
    void catchUp();

    Ref<TextObject> content_;
    double value_ = 0;
    std::string stringFormat_;
    std::optional<Count> count_;
    PausableTimer stepTimer_;
};

}  // namespace qv
