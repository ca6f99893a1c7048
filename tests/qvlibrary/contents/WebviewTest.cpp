/*
 * Opens a web page content over the fake native web views and sends it page requests and load
 * errors as the platform would. The fixture's onClose counts the closings and removes the content,
 * so a test can check that a page closes once and leaves no nodes behind. What send returns is the
 * content's answer to the request, true to let it go on.
 */
#include "ContentsFixture.hpp"
#include "qvlibrary/contents/webview/QVContentWebview.hpp"

namespace qv {
namespace {

using namespace support;

class WebviewTest : public ContentsFixture {
protected:
    void open(QVContentWebview::Config config = {}) {
        // The link and onClose are overwritten whatever the caller passed. The other settings,
        // such as a request listener, are kept.
        config.link = "https://example.test/terms";
        config.onClose = [this](QVContentWebview& content) {
            ++closes;
            content.removeSelf();
        };
        make<QVContentWebview>(std::move(config))->gameObject_start();
    }

    FakeWebViews& views() const { return native->webViews; }

    int closes = 0;
};

TEST_F(WebviewTest, ShowsThePageBelowItsHeaderUntilTheButtonOrTheBackKey) {
    const int nodes = liveNodes();
    for (const Action& close : {Action([] { tapAt({298, 22}); }), Action(pressBack)}) {
        open();
        EXPECT_EQ(views().page()->url, "https://example.test/terms");
        // The page starts at y = 44, below the header that holds the close button at (298, 22), so
        // the native view does not cover that button.
        EXPECT_THAT(views().page()->params.frame, isBox({0, 44, 320, 480}));
        EXPECT_TRUE(views().send({"https://example.test/more"}));
        EXPECT_FALSE(touchGetsThrough());

        close();
        EXPECT_FALSE(views().page());
        EXPECT_TRUE(backKeyGetsThrough());
        EXPECT_EQ(liveNodes(), nodes);
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(WebviewTest, EachLoadErrorAlertsAndThePageClosesOnce) {
    open();
    // A cancelled load is no failure: it is let through and raises no alert. The two real errors
    // are refused and raise one alert each, but the page closes just once.
    EXPECT_TRUE(views().send({.errorCode = UrlRequest::kCancelled}));
    EXPECT_FALSE(views().send({.errorCode = -1009}));
    EXPECT_FALSE(views().send({.errorCode = -1009}));
    step(3);
    ASSERT_EQ(native->alerts.open.size(), 2u);
    EXPECT_EQ(native->alerts.open.front().title, "No Connection");
    EXPECT_EQ(closes, 1);
}

TEST_F(WebviewTest, TheCallersListenerMayCloseIt) {
    open({.urlRequestListener = [](QVContentWebview& content, const UrlRequest&) {
        // The listener closes the content from inside its own call and still has to return an
        // answer, so the content must survive until the listener is done.
        content.finish();
        return false;
    }});
    EXPECT_FALSE(views().send({"close://"}));
    step();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace qv
