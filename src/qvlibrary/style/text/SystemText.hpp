/*
 * Gives the engine's text the interface that texts of other kinds share, by forwarding text and
 * size to a single child.
 */
#pragma once

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// The engine's own text, as a text object.
class SystemText : public TextObject {
public:
    explicit SystemText(const Params& params);

    const std::string& text() const override { return letters_->text(); }
    void setText(std::string text) override { letters_->setText(std::move(text)); }
    double fontSize() const override { return letters_->fontSize(); }
    void setFontSize(double size) override { letters_->setFontSize(size); }

private:
    // Made in the constructor; the overrides use it without a null check.
    Ref<Text> letters_;
};

}  // namespace qv
