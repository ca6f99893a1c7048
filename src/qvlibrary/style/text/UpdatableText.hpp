#pragma once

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

    /// Ends a count under way, then takes the first step at once. `onComplete` does not run when
    /// the value is shown already, or the count is cut short.
    void setValue(double value, Millis updateTime = {}, Millis updateTick = Millis(20),
                  Action onComplete = {});

    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    void stop() { stopAllTimers(); }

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
        double stepsLeft = 0;
        Millis tick{};
        Action onComplete;
    };

    void show(double value);
    void step(Count count);

    Ref<TextObject> content_;
    double value_ = 0;
    std::string stringFormat_;
};

}  // namespace qv
