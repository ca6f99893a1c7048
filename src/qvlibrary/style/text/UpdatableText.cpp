#include "qvlibrary/style/text/UpdatableText.hpp"

#include <fmt/printf.h>

namespace qv {
namespace {

/// Whether the format's conversion is one for whole numbers.
bool takesInteger(std::string_view format) {
    auto mark = format.find('%');
    while (mark != format.npos) {
        const auto letter = format.find_first_not_of("+-# .0123456789l", mark + 1);
        if (letter == format.npos) break;
        if (format[letter] != '%')
            return std::string_view("diouxX").find(format[letter]) != format.npos;
        mark = format.find('%', letter + 1);
    }
    return false;
}

}  // namespace

UpdatableText::UpdatableText(Ref<TextObject> content, double value, std::string stringFormat)
    : TextObject(content->position(), content->parent()),
      content_(put(std::move(content), 0, 0)),
      stringFormat_(std::move(stringFormat)) {
    show(value);
}

std::string UpdatableText::getLabel(double value) const {
    if (takesInteger(stringFormat_))
        return fmt::sprintf(stringFormat_, static_cast<long long>(value));
    return fmt::sprintf(stringFormat_, value);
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
