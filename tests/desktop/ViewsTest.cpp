/*
 * Checks how HTML is cut down to blocks and runs of text, and how web popups and text inputs
 * behave inside a host. The HTML cases compare outline strings and need no window. The view tests
 * share a fixture that writes pages into the temporary directory, opens popups and follows links
 * by tapping their text. Its listener records each request in one list, so a test reads that list
 * to learn what was asked for and in which order.
 */
#include <fmt/format.h>

#include "desktop/overlay/web/Html.hpp"
#include "engine/native/TextInputs.hpp"
#include "engine/native/WebViews.hpp"
#include "support/HostTest.hpp"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Blocks apart by "|", headings after "#", links as "[text](link)" and bold text in stars.
std::string outlineOf(std::string_view html) {
    std::string outline;
    for (const auto& [kind, runs] : readHtml(html)) {
        // The bar goes in front of a block once something is written, so the first block has none:
        // a heading "One" and a paragraph "a b" give "#One|a b".
        if (!outline.empty()) outline += "|";
        if (kind == HtmlBlock::Kind::title || kind == HtmlBlock::Kind::heading) outline += "#";
        for (const auto& [text, bold, link] : runs) {
            // A link takes precedence over bold, so bold text inside a link is printed as a link
            // without stars.
            outline += !link.empty() ? fmt::format("[{}]({})", text, link)
                       : bold        ? fmt::format("*{}*", text)
                                     : text;
        }
    }
    return outline;
}

TEST(HtmlTest, KeepsTheTextAndTheLinksOfAnyPage) {
    // Text of title, style and script elements is dropped. A ">" inside a quoted attribute does
    // not end the tag, a surrogate such as &#xD800; stays as written like the unknown &no;, and a
    // tag cut off by the end of the page yields nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<!doctype html><title>T</title><STYLE>p>a{}</Style><H1>One</H1>\n <p> a\n b", "#One|a b"},
        {"<p>See <a class=x HREF='/a?b=1&amp;c=>'>this</a>, <b>now</b>.",
         "See [this](/a?b=1&c=>), *now*."},
        {"<a href=go><img src=\"x.png\" alt=\"Play\"/></a><br/> next", "[Play](go)\nnext"},
        {"1 < 2 &lt;&#233;&#xE9;&#xD800;&no; R&D<!-- <p>no -->", "1 < 2 <éé&#xD800;&no; R&D"},
        {"<script>if (a<b) x('<p>no')</script>yes<a href=\"open", "yes"},
        {"<p =<", ""},
    };
    for (const auto& [html, outline] : cases) {
        EXPECT_EQ(outlineOf(html), outline) << html;
    }
}

class ViewsTest : public support::HostTest {
protected:
    void openPopup(const std::string& url, std::optional<Directory> base = Directory::temporary) {
        // A failed request is noted as "error" in place of its address. The close link cancels the
        // popup from inside the popup's own listener, and only the refused address gets false for
        // an answer.
        const auto listener = [this](const UrlRequest& request) {
            asked.push_back(request.errorCode ? "error" : request.url);
            if (request.url == "game://close") require<WebViews>().cancelWebPopup();
            return request.url != "https://refused.invalid/";
        };
        require<WebViews>().showWebPopup({{{22, 22, 298, 458}, true, listener}, url, base});
        wait(100ms);
    }

    void writePage(std::string_view name, std::string_view html) {
        require<Files>().write(name, Directory::temporary, html);
    }

    void follow(std::string_view link) {
        tap(link);
        wait(100ms);
    }

    // Grows over all popups of one test; clear it before checking a later popup alone.
    std::vector<std::string> asked;
};

TEST_F(ViewsTest, AWebPageAsksItsListenerBeforeEveryLink) {
    writePage("first.html", R"(<h1>Sunvale Gym</h1>
        <p>Everybody is <b>welcome</b> here, from the first stretch of the morning to the
        <a href="https://refused.invalid/">last lap</a> of the day.
        <h2>House rules</h2><ul><li>Bring a towel, and put every weight back where you found it.
        <li>Read <a href="second.html">page two</a>.</ul>
        <p>https://an-address-that-is-longer-than-any-line.example.com/rules/index.html ends it.)");
    writePage("second.html", "<a href='game://close'>Close</a>");
    openPopup("first.html");
    screenshot("web-page");
    // The listener hears of this link but refuses it, so the first page must still be showing.
    follow("lap");
    EXPECT_TRUE(sees("House rules"));
    follow("page two");
    EXPECT_FALSE(sees("House rules"));
    follow("Close");

    EXPECT_FALSE(sees("Close"));
    // The popup's own first page is asked about too, and a refused link is listed like the others.
    EXPECT_THAT(asked, ElementsAre(testing::MatchesRegex("file:///.*/temporary/first.html"),
                                   "https://refused.invalid/", EndsWith("/temporary/second.html"),
                                   "game://close"));
    EXPECT_EQ(driver().dialog(), nullptr);
    EXPECT_EQ(gameHeard, 0);
}

TEST_F(ViewsTest, AWebPageCannotReachOtherFilesAndTellsOfFailures) {
    // The file really exists, so the error below comes from the link leaving the temporary
    // directory and not from a missing page.
    require<Files>().write("secret.html", Directory::documents, "Secret");
    writePage("page.html", "<a href='../documents/secret.html'>Peek</a>");
    openPopup("page.html");
    follow("Peek");
    EXPECT_FALSE(sees("Secret"));
    EXPECT_EQ(asked.back(), "error");

    asked.clear();
    // These addresses are complete, hence no base directory. The first popup leaves just its
    // request in the list, the second its request and then an "error".
    openPopup("https://probe.trimtide.invalid/", std::nullopt);
    EXPECT_FALSE(sees("Oops!"));
    openPopup("https://nowhere.invalid/", std::nullopt);
    EXPECT_THAT(
        asked, ElementsAre("https://probe.trimtide.invalid/", "https://nowhere.invalid/", "error"));
}

TEST_F(ViewsTest, ATextInputIsFocusedByATapAndLeftByTheBackKey) {
    auto& inputs = require<TextInputs>();
    auto input = inputs.newTextInput({.frame = {30, 40, 290, 72}});
    driver().step();
    // The point lies inside the input's frame; typing works only once this tap has given it the
    // focus.
    tapAt(160, 50);
    inputs.type("Zoë");
    waitFor("Zoë", kStep);
    input->params.isSecure = true;
    // One bullet for each character, not each byte: "Zoë" is three characters but four bytes in
    // UTF-8.
    waitFor("•••", kStep);
    EXPECT_FALSE(sees("Zoë"));

    require<Alerts>().show({.buttons = {"OK"}});
    // The alert is on top, so the first press leaves the focus alone and only the second takes it
    // away.
    driver().back();
    EXPECT_EQ(inputs.focused(), input);
    driver().back();
    EXPECT_EQ(inputs.focused(), nullptr);
    EXPECT_EQ(gameHeard, 0);

    // The input lives as long as this handle: once it is let go, the next step shows it no longer.
    input.reset();
    driver().step();
    EXPECT_FALSE(sees("•••"));
}

}  // namespace
}  // namespace desktop
