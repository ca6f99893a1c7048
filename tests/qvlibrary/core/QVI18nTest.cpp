#include <nlohmann/json.hpp>

#include "OwnResourcesTest.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/i18n/Formats.hpp"
#include "qvlibrary/core/i18n/Locale.hpp"
#include "qvlibrary/core/i18n/LocalizedStylesheet.hpp"
#include "qvlibrary/core/i18n/Plurals.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LocaleTest, AChainNamesNoAncestorOfItsOwnTwice) {
    EXPECT_THAT(localeChain("pt_BR", "en"), ElementsAre("pt-BR", "pt", "en"));
    EXPECT_THAT(localeChain("en-GB", "en"), ElementsAre("en-GB", "en"));
    EXPECT_THAT(localeChain("en", "en_US"), ElementsAre("en-US", "en"));
}

TEST(LocaleTest, PluralsFollowTheirLanguage) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {"en", 1, "one"},   {"en", 0, "other"},  {"en", 1.5, "other"}, {"fr", 0, "one"},
        {"ru", 21, "one"},  {"ru", 11, "many"},  {"ru", 23, "few"},    {"ru", 13, "many"},
        {"pl", 21, "many"}, {"cs", 1.5, "many"}, {"ar", 0, "zero"},    {"ar", 103, "few"},
        {"ja", 1, "other"},
    };
    for (const auto& [language, count, category] : cases) {
        EXPECT_EQ(pluralCategory(language, count), category) << language << " " << count;
    }
}

class ShippedStringsTest : public support::LibraryTest {};

TEST_F(ShippedStringsTest, WithoutAConfigurationEverythingIsEnglish) {
    std::string logged;
    require<AnalyticsHook>().event.add(
        [&](const std::string& name, const Json& params) { logged = name + toJsonText(params); });
    i18n().setLocale("pt-BR");

    EXPECT_EQ(logged, R"(qv_change_locale{"qv_locale":"pt-BR"})");
    EXPECT_EQ(require<Files>().read("QVI18n.json", Directory::documents), R"({"locale":"pt-BR"})");
    EXPECT_EQ(i18n().getLocale(), "en");
    EXPECT_EQ(i18n().t("QV Generic Confirm"), "OK");
    EXPECT_THAT(i18n().t("QVFeedback Default Thanks Dialogue Message", {{{"appName", "Tide"}}}),
                HasSubstr("Tide"));
}

class QVI18nTest : public OwnResourcesTest {
protected:
    QVI18nTest() {
        device.language = "pt-BR";
        putResource("localization/pt/Strings.json", R"({"hello": "Olá, %{name}", "both": "jogo"})");
        putResource("qvlibrary/localization/pt/Strings.json", R"({"both": "biblioteca"})");
        putResource("localization/en/Strings.json", R"({"hello": "Hello, %{name}",
            "shop": {"coins": {"one": "a coin", "other": "%{count} coins"}}})");
    }

    void onLaunch() override {
        OwnResourcesTest::onLaunch();
        require<QVI18nConfig>().supportedLocales = {"en", "pt"};
    }
};

TEST_F(QVI18nTest, TextsComeAlongTheChainAndEndAtTheKey) {
    EXPECT_EQ(i18n().getLocale(), "pt");
    const std::tuple<const char*, TextOptions, const char*> cases[] = {
        {"hello", {.values = {{"name", "%{name}!"}}}, "Olá, %{name}!"},
        {"hello", {.values = {{"name", 7}}, .locale = "en"}, "Hello, 7"},
        {"both", {}, "biblioteca"},
        {"shop.coins", {}, "a coin"},
        {"shop.coins", {.count = 0}, "0 coins"},
        {"shop", {}, "shop"},
        {"Not now. %{a} %{b} %{", {.values = {{"b", 1.5}}}, "Not now. %{a} 1.5 %{"},
        {"unknown", {.values = {{"a", 1}}, .defaultText = "%{a}"}, "%{a}"},
    };
    for (const auto& [key, options, text] : cases) {
        EXPECT_EQ(i18n().t(key, options), text);
    }
    EXPECT_TRUE(i18n().getNode("shop")->contains("coins"));
}

TEST_F(QVI18nTest, ThePlayersChoiceOutlastsALaunchAndDamageIsSurvived) {
    i18n().setLocale("en_GB");
    relaunch();
    EXPECT_EQ(i18n().getLocale(), "en");

    require<Files>().write("QVI18n.json", Directory::documents, "{");
    require<DeviceInfo>().language = "fil";
    require<DeviceInfo>().localeIdentifier = "pt_PT";
    i18n().setup();
    EXPECT_EQ(i18n().getLocale(), "pt");
    EXPECT_THAT(takeFaults(), ElementsAre("QVTableToFile: File 'QVI18n.json' is not a JSON file."));
}

TEST_F(QVI18nTest, PicturesComeFromTheFirstLocaleThatHasThem) {
    putPicture("localization/en/logo.png");
    putSheet("localization/pt/ui/A-sheet", "other");
    putSheet("localization/en/ui/A-sheet");
    EXPECT_EQ(i18n().li("logo.png"), "localization/en/logo.png");
    EXPECT_EQ(i18n().li("icon.png"), "icon.png");

    struct Button {
        std::string defaultImage;
        std::optional<std::string> overImage;
        std::optional<std::string> imageSheet = "ui/A-sheet.png";
        std::string sheetInfo = "ui.A-sheet";
    };
    EXPECT_EQ(lt(formats::ButtonStyle, Button{"plain"}).imageSheet,
              "localization/pt/ui/A-sheet.png");
    EXPECT_EQ(lt(formats::ButtonStyle, Button{"plain", "trimmed"}).sheetInfo,
              "localization.en.ui.A-sheet");
    EXPECT_EQ(lt(formats::ButtonStyle, Button{"missing"}).sheetInfo, "ui.A-sheet");
    EXPECT_EQ(lt(formats::ButtonStyle, Button{"plain", {}, std::nullopt}).sheetInfo, "ui.A-sheet");

    struct States {
        std::map<int, std::string> states{{1, "plain"}, {2, "trimmed"}};
        std::string imageSheet = "ui/A-sheet.png";
        std::string sheetInfo = "ui.A-sheet";
    };
    EXPECT_EQ(lt(formats::StateImage, States{}).sheetInfo, "localization.en.ui.A-sheet");
}

TEST_F(QVI18nTest, AFieldsOwnOptionsWinAndAreUsedUp) {
    struct Label {
        std::string label;
        std::optional<TextOptions> labelOptions;
    };
    const Label label = lt(formats::Text, Label{"hello", TextOptions{{{"name", "Ana"}}}},
                           {.values = {{"name", "Bo"}}, .locale = "en"});
    EXPECT_EQ(label.label, "Hello, Ana");
    EXPECT_FALSE(label.labelOptions);
}

TEST_F(QVI18nTest, TheMostSpecificStyleSheetWins) {
    auto& modules = require<QVRequire>();
    modules.defineValue("localization.pt.Style",
                        *parseJson(R"({"text": {"size": 9, "bold": false}, "box": 1})"));
    modules.defineValue(
        "Style", *parseJson(R"({"text": {"size": 12, "bold": true, "font": "a"}, "box": {}})"));
    EXPECT_EQ(toJsonText(localizeStylesheet<Json>("Style")),
              R"({"box":1,"text":{"bold":true,"font":"a","size":9}})");
}

}  // namespace
}  // namespace qv
