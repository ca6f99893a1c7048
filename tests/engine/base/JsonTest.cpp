/*
 * Checks parsing, printing and reading of JSON, where bad input gives an empty result and not an
 * exception.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace engine {
namespace {

TEST(JsonTest, PrintsWhatItParsedInAStableForm) {
    // Keys come out sorted, 2.0 prints as 2 and -0.0 as 0. A broken byte inside a string becomes
    // U+FFFD, but after the value it spoils the whole text, as do numbers too large for a double
    // and 5000 nested lists.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"b": 2.0, "a": [1.5, -0.0, null]})", R"({"a":[1.5,0,null],"b":2})"},
        {R"({"b": [1.5, "x"], "a": {}})", R"({"a":{},"b":[1.5,"x"]})"},
        {"\"a\xFF\"", "\"a\uFFFD\""},
        {" 12 ", "12"},
        {"", std::nullopt},
        {"{\"a\":", std::nullopt},
        {"[1] x", std::nullopt},
        {"[1]\xE2\x82", std::nullopt},
        {"1e999", std::nullopt},
        {std::string(5000, '[') + std::string(5000, ']'), std::nullopt},
    };
    for (const auto& [text, printed] : cases) {
        const auto value = parseJson(text);
        EXPECT_EQ(value ? std::optional(toJsonText(*value)) : std::nullopt, printed) << text;
    }
}

TEST(JsonTest, SplitsOffTheFirstValue) {
    // The brace inside the string does not end the object, and the blank in front is left out.
    EXPECT_THAT(splitJsonPrefix(R"( {"a":"}\""}[2])"),
                testing::Optional(testing::FieldsAre(R"({"a":"}\""})", "[2]")));
    EXPECT_THAT(splitJsonPrefix("-1.5e3,x"), testing::Optional(testing::FieldsAre("-1.5e3", ",x")));
    EXPECT_FALSE(splitJsonPrefix("[[1]"));
}

TEST(JsonTest, AValueOfTheWrongTypeReadsAsNothing) {
    const Json record = *parseJson(R"({"text": "1", "big": 1e12, "part": -2.7})");
    EXPECT_EQ(asNumber(field(record, "text")), std::nullopt);
    // 1e12 does not fit an int and reads as nothing, while -2.7 is cut towards zero to -2.
    EXPECT_EQ(asInt(field(record, "big")), std::nullopt);
    EXPECT_EQ(asInt(field(record, "part")), -2);
    EXPECT_TRUE(field(field(record, "text"), "deeper").is_null());
    EXPECT_TRUE(asList(record).empty());
}

}  // namespace
}  // namespace engine
