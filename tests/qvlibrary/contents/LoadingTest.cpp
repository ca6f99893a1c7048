/*
 * Tests three stages of waiting: the launch image chosen for a device, a loading content on the
 * stack, and the older loading screen that leads to a scene. Device flags and the pixel size are
 * set on shared modules before the code under test runs, since it takes them from there and not
 * from arguments. The legacy tests register small scenes that print a text, so the visible texts
 * tell which scene, overlay or loading screen is up. Time is moved on by waits just short of and
 * just past the moment of interest.
 */
#include "ContentsFixture.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/contents/loading/LaunchImage.hpp"
#include "qvlibrary/contents/loading/QVContentLoading.hpp"
#include "qvlibrary/contents/scenes/QVLoadingScreen.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using LoadingTest = ContentsFixture;

TEST_F(LoadingTest, TheLaunchImageSuitsTheDevice) {
    struct Case {
        const char* system;
        PixelSize pixels;
        const char* file;
        Size onScreen;
    };
    // The last column is in content units, not pixels: 1536 by 2048 pixels at a factor of 480 /
    // 2048 come to 360 by 480. An image may also be longer than the screen's own shape, as for
    // android at 960 by 640, which takes the 568 wide file.
    const Case cases[]{
        {"android", {640, 1136}, "Default-568h@2x.png", {320, 568}},
        {"android", {640, 960}, "Default.png", {320, 480}},
        {"android", {960, 640}, "Default-568h@2x.png", {568, 320}},
        {"ios", {640, 1136}, "Default-568h@2x.png", {320, 568}},
        {"ios", {640, 960}, "Default@2x~iphone.png", {320, 480}},
        {"ios", {320, 480}, "Default~iphone.png", {320, 480}},
        {"desktop", {1536, 2048}, "Default-Portrait@2x~ipad.png", {360, 480}},
        {"desktop", {1024, 768}, "Default-Landscape~ipad.png", {480, 360}},
    };
    for (const auto& [system, pixels, file, onScreen] : cases) {
        SCOPED_TRACE(file);
        // Both flags are written in each round, because the module outlives the round. A desktop
        // is the case where neither is set.
        require<QVDevices>().android = system == std::string_view("android");
        require<QVDevices>().ios = system == std::string_view("ios");
        require<Screen>().setPixelSize(pixels);
        const auto image = newLaunchImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->describe().at(0).value, file);
        EXPECT_NEAR(image->contentWidth(), onScreen.width, 1e-6);
        EXPECT_NEAR(image->contentHeight(), onScreen.height, 1e-6);
    }
}

TEST_F(LoadingTest, WithoutATimeItStaysAndItsIndicatorCanComeLater) {
    // Without a loading time nothing ends the content, and dontLoadExtraContent holds the
    // indicator back until loadExtraContent is called.
    const auto content = std::static_pointer_cast<QVContentLoading>(stack->pushContentAndStart(
        QVContentLoading::with({.loadingTime = std::nullopt, .dontLoadExtraContent = true})));
    wait(6s);
    EXPECT_THAT(visibleFrames(), IsEmpty());

    content->loadExtraContent();
    // The repeated call must not add a second indicator, which would show as a second frame in the
    // list below.
    content->loadExtraContent();
    EXPECT_THAT(visibleFrames(), ElementsAre("loading1"));
    wait(650ms);
    EXPECT_THAT(visibleFrames(), ElementsAre("loading4"));
    EXPECT_EQ(content->children().back()->position(), (Vec2{160, 340}));
}

class LegacyLoadingTest : public ContentsFixture {
protected:
    // Shows its "text" parameter, or "plain" when none is passed, so a test can tell a scene
    // opened with parameters from one without.
    struct NamedScene : Scene {
        void createScene(Group& view, const Json& params) override {
            view.add<Text>(params.value("text", "plain"), 12);
        }
    };

    void SetUp() override {
        ContentsFixture::SetUp();
        // The same scene goes under two names so that one can be the scene and the other the
        // overlay above it.
        require<QVRequire>().define<Scene, NamedScene>("menu");
        require<QVRequire>().define<Scene, NamedScene>("pause");
    }

    static QVLoadingScreen& screen() { return require<QVLoadingScreen>(); }
};

TEST_F(LegacyLoadingTest, GoesToTheSceneWhenTheBarIsFull) {
    screen().gotoSceneWithLoading("menu", {.sceneParams = {{"text", "hello"}}});
    // With no load time given, the change comes about 5 s after the call: at 4.9 s the loading
    // text is still there, at 5.1 s the scene has replaced it.
    wait(4900ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("Loading..."));
    wait(200ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("hello"));
}

TEST_F(LegacyLoadingTest, HidingOrReplacingItForgetsTheTarget) {
    screen().gotoSceneWithLoading("menu");
    screen().hideLoadingScreen();
    // Hiding a screen that is already hidden must do no harm. The wait of 6 s then runs past the 5
    // s after which the forgotten scene would have opened.
    screen().hideLoadingScreen();
    wait(6s);
    EXPECT_THAT(visibleTexts(), IsEmpty());

    screen().gotoSceneWithLoading("menu");
    // The new screen has no scene to go to. After its 1 s, and after the 5 s of the replaced call,
    // it is still showing, so a full bar alone does not hide it.
    screen().showLoadingScreen({.loadTime = 1s});
    wait(6s);
    EXPECT_THAT(visibleTexts(), ElementsAre("Loading..."));
}

TEST_F(LegacyLoadingTest, ADesktopChangesSceneAtOnceAndTheOverlayGoesWithTheOldOne) {
    require<QVDevices>().android = false;
    auto& scenes = require<SceneManager>();
    scenes.gotoScene("menu");
    scenes.showOverlay("pause", {{"text", "paused"}});
    // An unknown scene must fail before anything is torn down: the old scene and its overlay are
    // both still visible afterwards.
    EXPECT_THROW(scenes.gotoScene("nowhere"), ModuleNotFound);
    EXPECT_THAT(visibleTexts(), ElementsAre("plain", "paused"));

    // Going to the scene that is already open builds it anew with the new parameters and drops the
    // overlay, all within the call.
    screen().gotoSceneWithLoading("menu", {.sceneParams = {{"text", "again"}}});
    EXPECT_THAT(visibleTexts(), ElementsAre("again"));
}

}  // namespace
}  // namespace qv
