/*
 * Computes the formulas that stand in the attributes and text of drawings. fillIn finds the braces
 * and hands what they hold to an Evaluator, which reads from left to right, calling itself for
 * nested parts, and returns text. Names come from a chain of scopes and function calls go to
 * callFunction. The first thing that cannot be read, found or computed ends the work with an
 * exception.
 */
#include "bake/art/Formula.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "bake/art/Functions.hpp"

namespace bake {
namespace {

// A sign with its binding strength, where the higher one binds first. Comparisons give 1 or 0, so
// their results can be used in arithmetic.
struct Operator {
    std::string_view sign;
    int strength;
    double (*apply)(double, double);
};

constexpr std::array<Operator, 8> kOperators{{
    {"==", 1, [](double a, double b) -> double { return a == b; }},
    {"!=", 1, [](double a, double b) -> double { return a != b; }},
    {">", 1, [](double a, double b) -> double { return a > b; }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", 3, [](double a, double b) { return a * b; }},
    {"/", 3, [](double a, double b) { return a / b; }},
    {"%", 3, [](double a, double b) { return std::fmod(a, b); }},
}};

/// Evaluates a formula while reading it. Values are texts; arithmetic reads them as numbers.
class Evaluator {
public:
    // Keeps views of the formula and a reference to the scope, so both must outlive the evaluator.
    Evaluator(std::string_view formula, const Scope& scope)
        : formula_(formula), rest_(formula), scope_(scope) {}

    std::string result() {
        std::string value = expression(0);
        skipBlanks();
        // Anything left over, such as the second number in "1 2", makes the whole formula
        // unreadable.
        if (!rest_.empty()) fail();
        return value;
    }

private:
    /// Goes on for as long as the operators bind more strongly than `strength`.
    std::string expression(int strength) {
        std::string value = operand();
        // The right side takes just the stronger operators: in "2 + 3 * 4" it reads 3 * 4, giving
        // 14. An equally strong one is left to this loop, so "10 - 3 - 2" is worked out from the
        // left and gives 5.
        while (const Operator* next = takeOperator(strength)) {
            value = toText(next->apply(toNumber(value), toNumber(expression(next->strength))));
        }
        return value;
    }

    std::string operand() {
        // A sign in front applies to the next operand alone, so "-2 + 5" gives 3.
        if (take("-")) return toText(-toNumber(operand()));
        if (take("!")) return toText(toNumber(operand()) == 0);
        if (take("(")) return closed(expression(0));
        if (take("'")) return quoted();

        const std::string_view name = word();
        if (take("(")) return closed(callFunction(name, arguments()));
        // A word that does not start with a letter stands for itself, as 12 or #FF8800 do. Other
        // words are looked up, so plain text needs quotes.
        const bool isLiteral = !std::isalpha(static_cast<unsigned char>(name.front()));
        return isLiteral ? std::string(name) : scope_.at(name);
    }

    std::vector<std::string> arguments() {
        std::vector<std::string> values;
        // At least one argument is read, so a call with empty brackets fails.
        do {
            values.push_back(expression(0));
        } while (take(","));
        return values;
    }

    std::string closed(std::string value) {
        if (!take(")")) fail();
        return value;
    }

    std::string quoted() {
        // The opening quote is already taken. The text runs to the next quote, with its blanks
        // kept and no way to escape a quote inside.
        const std::size_t end = rest_.find('\'');
        if (end == std::string_view::npos) fail();
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return text;
    }

    /// A name, a number or a colour.
    std::string_view word() {
        // A minus is not part of a word, so "a-b" is a subtraction. The parameter is unsigned
        // because isalnum is undefined for negative values.
        const auto belongs = [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '#';
        };
        std::size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length])) {
            ++length;
        }
        if (length == 0) fail();
        const std::string_view found = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return found;
    }

    const Operator* takeOperator(int strength) {
        for (const Operator& candidate : kOperators) {
            // The strength is tested first because take removes the sign; a weaker operator has to
            // stay for the caller's loop.
            if (candidate.strength > strength && take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    bool take(std::string_view sign) {
        skipBlanks();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void skipBlanks() {
        while (rest_.starts_with(' ')) {
            rest_.remove_prefix(1);
        }
    }

    [[noreturn]] void fail() const {
        throw std::runtime_error(fmt::format("cannot read the formula \"{}\"", formula_));
    }

    std::string_view formula_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

const std::string& Scope::at(std::string_view name) const {
    // The innermost scope wins, so a name set there hides the same name further out.
    if (const auto found = values.find(name); found != values.end()) return found->second;
    if (outer) return outer->at(name);
    throw std::runtime_error(fmt::format("nothing is named \"{}\"", name));
}

std::string fillIn(std::string_view text, const Scope& scope) {
    std::string filled;
    std::vector<std::size_t> openings;
    for (const char letter : text) {
        // Notes the place in the filled text, not in the source, since values already put in may
        // differ in length from their formulas. With n = 1, "{a{n}}" first becomes "{a1}", and
        // then a1 is looked up.
        if (letter == '{') openings.push_back(filled.size());
        filled += letter;
        if (letter != '}' || openings.empty()) continue;

        const std::size_t start = openings.back();
        openings.pop_back();
        const std::string formula = filled.substr(start + 1, filled.size() - start - 2);
        // Formulas inside such braces are already filled in by now, so a style rule can still
        // contain them.
        if (formula.find(':') != std::string::npos) continue;
        filled.replace(start, std::string::npos, Evaluator(formula, scope).result());
    }
    if (!openings.empty()) throw std::runtime_error("a brace is never closed");
    return filled;
}

double calculate(std::string_view formula, const Scope& scope) {
    // Braces within the formula are filled in first, so "{n} + 1" works as well as "n + 1".
    return toNumber(Evaluator(fillIn(formula, scope), scope).result());
}

}  // namespace bake
