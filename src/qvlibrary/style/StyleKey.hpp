#pragma once

#include <compare>
#include <string>

namespace qv {

/// The name of a style or of a state: a text, a number or a truth value. 1 and "1" stay apart.
class StyleKey {
public:
    StyleKey(const std::string& name) : text_('"' + name + '"') {}
    StyleKey(const char* name) : StyleKey(std::string(name)) {}
    StyleKey(int number) : text_(std::to_string(number)) {}
    StyleKey(bool truth) : text_(truth ? "true" : "false") {}

    /// As messages print it: a text in double quotes, anything else plain.
    const std::string& text() const { return text_; }

    auto operator<=>(const StyleKey&) const =
        default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    std::string text_;
};

}  // namespace qv
