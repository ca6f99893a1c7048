/*
 * Chooses the plural form of a number by language. `pluralCategory` finds the rule that lists the
 * language, `toCount` splits the number into whole part and fraction digits, and the rule tests
 * these. The range tests of `Count` fail for any number with a fraction, so rules that treat
 * fractions specially look at `fraction` themselves or go through `lastDigits`.
 */
#include "qvlibrary/core/i18n/Plurals.hpp"

#include <cmath>
#include <cstdint>

#include "engine/base/Numbers.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"
#include "qvlibrary/core/util/QVString.hpp"

namespace qv {
namespace {

using Category = std::string_view;

/// A count as the plural rules look at it.
struct Count {
    std::int64_t whole = 0;
    std::int64_t fraction = 0;  ///< The digits after the point.

    bool is(std::int64_t number) const { return within(number, number); }
    bool within(std::int64_t low, std::int64_t high) const {
        return fraction == 0 && whole >= low && whole <= high;
    }
    // Keeps the fraction, so 21.5 % 10 still isn't 1.
    Count operator%(int divisor) const { return {whole % divisor, fraction}; }

    /// The digits that decide in the languages that count a fraction by its own ending.
    Count lastDigits() const { return {fraction != 0 ? fraction : whole}; }

    // True for 1, 21 and 101, but not for 11 or 111.
    bool endsInOne() const { return (*this % 10).is(1) && !(*this % 100).is(11); }
    // With 4 as the digit, 22 to 24 pass and 12 to 14 don't. The exclusion runs to 19 because
    // Lithuanian asks for endings up to 9.
    bool endsInTwoTo(int digit) const {
        return (*this % 10).within(2, digit) && !(*this % 100).within(12, 19);
    }
};

// The sign is dropped, so -1 counts as 1; 1.5 becomes whole 1 and fraction 5.
Count toCount(double number) {
    const auto pieces = QVString::split(formatNumber(std::abs(number)), ".");
    const auto digits = [](const std::string& text) {
        // The remainder keeps huge numbers within the integer's range. As 1e15 is a multiple of
        // 100, the last two digits, which the rules test, survive.
        return static_cast<std::int64_t>(std::fmod(parseNumber(text).value_or(0), 1e15));
    };
    return {digits(pieces.front()), pieces.size() > 1 ? digits(pieces.back()) : 0};
}

Category oneIf(bool one) {
    return one ? "one" : "other";
}

// Past 2 the last two digits decide: 103 is "few", 111 is "many", and 100 to 102 are "other".
Category arabic(Count n) {
    if (n.within(0, 2)) return n.is(0) ? "zero" : n.is(1) ? "one" : "two";
    if ((n % 100).within(3, 10)) return "few";
    return (n % 100).within(11, 99) ? "many" : "other";
}

Category czech(Count n) {
    if (n.fraction != 0) return "many";
    return n.within(2, 4) ? "few" : oneIf(n.is(1));
}

// A fraction is judged by its own last digit: 5 is "one", 14 and 1.4 are "other".
Category filipino(Count n) {
    const Count last = n.lastDigits() % 10;
    return oneIf(!last.is(4) && !last.is(6) && !last.is(9));
}

Category hebrew(Count n) {
    return n.is(2) ? "two" : oneIf(n.is(1) || (n.whole == 0 && n.fraction != 0));
}

Category irish(Count n) {
    if (n.within(3, 10)) return n.within(3, 6) ? "few" : "many";
    return n.is(2) ? "two" : oneIf(n.is(1));
}

// The "zero" form covers 0, 10 to 20 and 30, not just nothing; 21 and 0.1 are "one".
Category latvian(Count n) {
    if ((n % 10).is(0) || (n % 100).within(11, 19)) return "zero";
    return oneIf(n.lastDigits().endsInOne());
}

Category lithuanian(Count n) {
    if (n.fraction != 0) return "many";
    return n.endsInTwoTo(9) ? "few" : oneIf(n.endsInOne());
}

Category maltese(Count n) {
    if (n.is(0) || (n % 100).within(3, 10)) return "few";
    if ((n % 100).within(11, 19)) return "many";
    return n.is(2) ? "two" : oneIf(n.is(1));
}

// Only 1 itself is "one" here, so 21 is "many", where the Russian rule gives "one".
Category polish(Count n) {
    if (n.fraction != 0) return "other";
    return n.is(1) ? "one" : n.endsInTwoTo(4) ? "few" : "many";
}

Category romanian(Count n) {
    if (n.is(1)) return "one";
    return n.fraction != 0 || n.is(0) || (n % 100).within(1, 19) ? "few" : "other";
}

// 21 is "one", 22 is "few", 5, 11 and 112 are "many".
Category russian(Count n) {
    if (n.fraction != 0) return "other";
    return n.endsInOne() ? "one" : n.endsInTwoTo(4) ? "few" : "many";
}

Category serbian(Count n) {
    return n.lastDigits().endsInTwoTo(4) ? "few" : oneIf(n.lastDigits().endsInOne());
}

// The hundreds don't matter: 101 is "one", 102 "two", 103 "few". Any fraction is "few".
Category slovenian(Count n) {
    if (n.fraction != 0 || (n % 100).within(3, 4)) return "few";
    return (n % 100).is(2) ? "two" : oneIf((n % 100).is(1));
}

Category welsh(Count n) {
    if (n.is(3) || n.is(6)) return n.is(3) ? "few" : "many";
    return n.is(0) ? "zero" : n.is(2) ? "two" : oneIf(n.is(1));
}

struct Rule {
    std::string_view languages;
    Category (*category)(Count);
};

// Languages are separated by single spaces, as the lookup splits on them. The conditions differ
// mainly over fractions: `n.whole <= 1` accepts 1.5, `n.within(0, 1)` doesn't.
constexpr Rule kRules[] = {
    {"af az bg ca de el en eo es et eu fi fo fy gl ha hu it ka kk ku ky lb ml mn mr nb ne nl nn no "
     "or ps so sq sv sw ta te tk tr ug ur uz xh",
     [](Count n) { return oneIf(n.is(1)); }},
    {"ff fr hy pt", [](Count n) { return oneIf(n.whole <= 1); }},
    {"am as bn fa gu hi kn zu", [](Count n) { return oneIf(n.whole == 0 || n.is(1)); }},
    {"ak ln mg pa si ti wa", [](Count n) { return oneIf(n.within(0, 1)); }},
    {"da", [](Count n) { return oneIf(n.is(1) || (n.fraction != 0 && n.whole <= 1)); }},
    {"is mk", [](Count n) { return oneIf(n.lastDigits().endsInOne()); }},
    {"ar", arabic},
    {"be ru uk", russian},
    {"bs hr sr", serbian},
    {"cs sk", czech},
    {"cy", welsh},
    {"fil tl", filipino},
    {"ga", irish},
    {"he iw", hebrew},
    {"lt", lithuanian},
    {"lv", latvian},
    {"mt", maltese},
    {"pl", polish},
    {"ro", romanian},
    {"sl", slovenian},
};

}  // namespace

// Expects the bare language: "pt" finds its rule, whereas "pt-BR" matches none and gives "other".
std::string_view pluralCategory(std::string_view language, double count) {
    for (const auto& [languages, category] : kRules) {
        if (table::indexOf(QVString::split(languages, " "), language))
            return category(toCount(count));
    }
    return "other";
}

}  // namespace qv
