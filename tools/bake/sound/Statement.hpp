#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// A line of a recipe, "keyword [subject] name=value ...", with the indented lines below it.
/// Reading an option takes it, so that what is left over can be reported as a mistake.
class Statement {
public:
    explicit Statement(std::string_view text);

    const std::string& keyword() const { return keyword_; }
    const std::string& subject() const;
    /// The words of the indented lines.
    const std::vector<std::string>& body() const { return body_; }

    std::optional<std::string> text(const std::string& name);
    std::string requiredText(const std::string& name);
    std::optional<double> positiveNumber(const std::string& name);
    double number(const std::string& name, double fallback, double least, double most);

    void rejectUnreadOptions() const;

private:
    std::string keyword_;
    std::string subject_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> body_;
};

/// The pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Throws unless the whole text is a number in the range.
double numberIn(std::string_view text, double least, double most);

}  // namespace bake::sound
