#include <gtest/gtest.h>

#include "engine/net/Encoding.hpp"
#include "engine/net/Url.hpp"

namespace engine {
namespace {

TEST(Encoding, Base64GoesBothWaysAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {{"\xff\xff\0\0", 4}, "//8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    EXPECT_EQ(fromBase64("Zm9v\r\nZg=="), "foof");
    for (const char* text : {"Zg=", "Z=g=", "====", "Zm9*", "Zg==Zg=="}) {
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
    }
}

TEST(Encoding, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(toHex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(toHex(hmacSha1(std::string(20, '\x0b'), "Hi There")),
              "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(toHex(hmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Url, SplitsAndJoinsEveryPart) {
    const Url url = parseUrl("app://me@Example.org:80/data;%7B%7D?a=1;b#top?");
    EXPECT_EQ(url, (Url{"app", "me@Example.org:80", "/data", "%7B%7D", "a=1;b", "top?"}));
    EXPECT_EQ(url.host(), "example.org");
    for (const char* text : {"", "mailto:a@b", "a/b:c", "app://", "http://[::1]/?", "//h;p"}) {
        EXPECT_EQ(buildUrl(parseUrl(text)), text);
    }
}

TEST(Url, EscapesAndUnescapes) {
    EXPECT_EQ(urlEscape("a b/é~_+"), "a%20b%2F%C3%A9~_%2B");
    EXPECT_EQ(urlUnescape("%c3%A9+%zz%-1%4"), "é+%zz%-1%4");
    const QueryFields fields = {{"b", "1&2=3"}, {"a", ""}};
    EXPECT_EQ(parseQuery(buildQuery(fields)), fields);
    EXPECT_EQ(parseQuery("&x=a+b&y"), (QueryFields{{"x", "a b"}, {"y", ""}}));
}

}  // namespace
}  // namespace engine
