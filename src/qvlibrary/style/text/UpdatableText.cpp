#include "qvlibrary/style/text/UpdatableText.hpp"

#include "qvlibrary/style/text/ValueFormat.hpp"

namespace qv {

UpdatableText::UpdatableText(Ref<TextObject> content, double value, std::string stringFormat)
    : TextObject(content->position(), content->parent()),
      content_(put(std::move(content), 0, 0)),
      stringFormat_(std::move(stringFormat)) {
    show(value);
}

std::string UpdatableText::getLabel(double value) const {
    return formatValue(stringFormat_, value);
}

void UpdatableText::setValue(double value, Millis updateTime, Millis updateTick,
                             Action onComplete) {
    stop();
    if (value == value_) return;
    const bool timed = updateTick >= Millis(1) && updateTime > Millis(0);
    const double steps = timed ? updateTime / updateTick : 1;
    step({.target = value,
          .increment = (value - value_) / steps,
          .stepsLeft = steps,
          .tick = updateTick,
          .onComplete = std::move(onComplete)});
}

void UpdatableText::show(double value) {
    value_ = value;
    setText(getLabel(value));
}

void UpdatableText::step(Count count) {
    if (--count.stepsLeft <= 0) {
        show(count.target);
        callIfSet(count.onComplete);
        return;
    }
    show(value_ + count.increment);
    startTimer(count.tick, [this, count] { step(count); });
}

}  // namespace qv
