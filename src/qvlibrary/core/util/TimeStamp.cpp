/*
 * Finds a date-time in free text by trying to read one at each position in turn. A `Reader` holds
 * the unread rest, and its methods shorten that rest as pieces match. The pieces are chained with
 * `&&`, so the first mismatch ends the attempt.
 */
#include "qvlibrary/core/util/TimeStamp.hpp"

#include <cctype>
#include <charconv>

#include "engine/time/Calendar.hpp"

namespace qv {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Takes the pieces of a date-time off the front of a text; each tells whether it was there.
struct Reader {
    std::string_view rest;

    template <class Test>
    bool takeIf(Test test) {
        // The cast matters for the `<cctype>` tests, which are undefined for negative values.
        if (rest.empty() || !test(static_cast<unsigned char>(rest.front()))) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool take(char wanted) {
        return takeIf([wanted](char character) { return character == wanted; });
    }

    bool number(int& value, std::size_t maxDigits = 6) {
        const auto digits = rest.substr(0, maxDigits);
        // `from_chars` would accept a minus sign, so the first character must be a digit. Six
        // digits at most keep the value within an `int`.
        if (digits.empty() || !isDigit(digits.front())) return false;
        const char* end = std::from_chars(digits.begin(), digits.end(), value).ptr;
        rest.remove_prefix(static_cast<std::size_t>(end - digits.begin()));
        return true;
    }

    bool twoDigits(int& value) { return rest.size() >= 2 && isDigit(rest[1]) && number(value, 2); }
};

std::optional<std::int64_t> readTimeStamp(Reader text) {
    engine::Date date;
    const bool hasDateTime = text.number(date.year) && text.take('-') && text.number(date.month) &&
                             text.take('-') && text.number(date.day) &&
                             text.takeIf([](int letter) { return std::isalpha(letter); }) &&
                             text.number(date.hour) && text.take(':') && text.number(date.minute) &&
                             text.take(':') && text.number(date.second);
    if (!hasDateTime) return std::nullopt;
    // Fractions of a second are passed over and do not round the result.
    while (text.take('.') || text.takeIf(isDigit)) {
    }

    // The sign is noted before the next step consumes it; any other zone mark leaves 0, which
    // cancels the offset.
    const int sign = text.rest.starts_with('+') ? 1 : text.rest.starts_with('-') ? -1 : 0;
    int hours = 0;
    int minutes = 0;
    if (!text.takeIf([](int zone) { return zone == 'Z' || std::ispunct(zone); }))
        return std::nullopt;
    if (!text.twoDigits(hours)) return std::nullopt;
    text.take(':');
    if (!text.twoDigits(minutes)) return std::nullopt;
    // Local time is ahead of UTC by a positive offset, so 10:00 at +02:00 loses 7200 seconds and
    // gives 08:00 UTC.
    return toEpochSeconds(date, engine::Zone::utc) - sign * (hours * 3600 + minutes * 60);
}

}  // namespace

std::optional<std::int64_t> makeTimeStamp(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
        // The reader works on its own view, so a failed attempt leaves `text` as it was.
        if (const auto stamp = readTimeStamp({text})) return stamp;
    }
    return std::nullopt;
}

}  // namespace qv
