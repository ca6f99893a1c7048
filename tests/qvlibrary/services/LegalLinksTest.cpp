/*
 * Checks the addresses of the legal pages, the touch behaviour of the line of links, and its
 * layout in one or two rows. The pages are answered locally, and opening one shows up in three
 * places: the native web view, the analytics event and the open and close signals on the shared
 * bus.
 */
#include "ServicesTest.hpp"
#include "engine/net/LocalWeb.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace QVLegalLinks;

using LegalLinksTest = ServicesTest;

TEST_F(LegalLinksTest, TheAddressesNameTheGameAndLeadToItsOwnPages) {
    require<QVBuildSettingsInfo>().bundleId = "com.a-b_c&d";
    EXPECT_EQ(getTermsOfServiceUrl(),
              "https://terms.trimtide.invalid/?app=com%2ea%2db_c%26d&locale=en");
    EXPECT_THAT(answerLocally(getTermsOfServiceUrl())->text, HasSubstr("Terms of Service"));
    EXPECT_THAT(answerLocally(getPrivacyPolicyUrl())->text, HasSubstr("Privacy Policy"));
}

TEST_F(LegalLinksTest, ATouchThatEndsOnALinkOpensItsPageUntilTheBackKey) {
    std::vector<std::string> signals;
    sharedBus().add(kWebviewOpen, [&] { signals.emplace_back("open"); });
    sharedBus().add(kWebviewClose, [&] { signals.emplace_back("close"); });
    const auto line = newPrivacyPolicyAndTermsOfService();
    line->setPosition(160, 300);
    // Discards what was logged so far, so that the first event read below is the one for opening
    // the policy.
    log->takeEvents();

    const Vec2 policy = line->child(0)->contentBounds().center();
    // A touch that begins on the link but ends away from it opens nothing.
    support::drag(policy, {160, 100});
    EXPECT_EQ(native->webViews.page(), nullptr);

    support::tapAt(policy);
    EXPECT_EQ(native->webViews.page()->url, getPrivacyPolicyUrl());
    EXPECT_EQ(log->takeEvents().at(0).name, "qv_opened_pp");
    support::pressBack();
    EXPECT_THAT(signals, ElementsAre("open", "close"));
    EXPECT_THAT(support::visibleTexts(),
                ElementsAre("Privacy Policy", " and ", "Terms of Service"));
}

TEST_F(LegalLinksTest, ThePolicyStandsBeforeTheRestOrAboveIt) {
    const auto boxesOf = [](const Params& params) {
        const auto line = newPrivacyPolicyAndTermsOfService(params);
        // The line is centred on its own origin in each layout. Its children are the policy, the "
        // and " and the terms, in this order.
        EXPECT_NEAR(line->contentBounds().center().x, 0, 0.01);
        return std::array{line->child(0)->contentBounds(), line->child(1)->contentBounds(),
                          line->child(2)->contentBounds()};
    };
    const auto oneLine = boxesOf({});
    EXPECT_NEAR(oneLine[0].xMax, oneLine[1].xMin, 1);
    EXPECT_NEAR(oneLine[1].xMax, oneLine[2].xMin, 1);

    const auto left = boxesOf({.breakLine = true});
    EXPECT_NEAR(left[0].xMin, left[1].xMin, 1);
    // Here y grows downwards: the terms start exactly one row height below the policy.
    EXPECT_NEAR(left[2].yMin - left[0].yMin, left[1].height(), 0.01);

    const auto right = boxesOf({.breakLine = true, .alignPolicy = AlignPolicy::right});
    // With right alignment the policy's end meets the end of the terms, not that of the " and ".
    EXPECT_NEAR(right[0].xMax, right[2].xMax, 0.01);
}

}  // namespace
}  // namespace qv
