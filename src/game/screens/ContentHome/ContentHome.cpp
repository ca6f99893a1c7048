/*
 * Assembles the home screen and routes its taps to the other screens, the shop and the chosen
 * client. The constructor builds the static parts and one ClientSlot for each entry of
 * SlotsData(), with play() and buy() bound to its data. The case manager holds the clients, so
 * buying adds a case there first and then tells the slot to read it again. The experience bar and
 * the coin button belong to this screen but are lent to the medals popup and inserted again when
 * it hands them back. Starting the screen brings the fade, a possible ad, the music and a request
 * for feedback.
 */
#include "game/screens/ContentHome/ContentHome.hpp"

#include "game/config/QVAudioConfig.hpp"
#include "game/config/QVInteractionConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/screens/ContentHome/ClientSlot.hpp"
#include "game/screens/ContentHome/ContentHomeStylesheet.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/CreditButton.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/TopBar.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/QVMoreGames.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentHomeStylesheet;

constexpr char kFirstPlayKey[] = "FirstPlay";

/// The sun behind the title dozes, wakes, blinks twice and dozes off again.
Ref<Sprite> makeEye() {
    constexpr std::pair<const char*, int> kRuns[] = {
        {"logo_anima01", 13}, {"logo_anima02", 1}, {"logo_anima03", 41}, {"logo_anima04", 2},
        {"logo_anima03", 2},  {"logo_anima04", 2}, {"logo_anima03", 20}, {"logo_anima02", 1}};
    std::vector<std::string> names;
    // An image is held longer by repeating its name, so the runs expand to 82 frames in total.
    // Changing one count also changes the share of the 3000 ms that the other runs get.
    for (const auto& [name, count] : kRuns) {
        names.insert(names.end(), count, name);
    }
    const auto frames = frameIndexesFromImageSheetByName(*styles::sheet.info(), names);
    auto eye =
        newSprite(styles::sheet.load(), {{.name = "idle", .frames = frames, .time = 3000ms}});
    eye->play();
    return eye;
}

}  // namespace

ContentHome::ContentHome(QVContentStack& stack) : FullScreen(stack) {
    addTitle();
    addMenu();
    expBar_ = addExperienceBar();
    softCurrencyButton_ = addCoinButton();
    addSlots();
}

void ContentHome::addTitle() {
    const double y = screenTop() + 0.2 * screenHeight();
    // The eye is put first so that the title image lies over it; both share the same centre.
    put(makeEye(), centerX(), y);
    put(newImage(styles::gameTitle), centerX(), y);
}

void ContentHome::addMenu() {
    constexpr double kMargin = 23;
    constexpr double kPitch = 43;
    const double left = screenLeft() + kMargin;
    const double right = screenRight() - kMargin;
    const double bottom = screenBottom() - kMargin - 1;

    const auto openMoreGames = [] { require<QVMoreGames>().open(); };
    put(newButton({.id = "btMoreGames",
                   .style = styles::MoreGames,
                   .onRelease = menuAction(sounds::Button, openMoreGames)}),
        topBar::left().x, topBar::left().y);

    const auto openSettings = [this] { contentStack().pushContentAndStart(routes::settings); };
    put(newButton({.id = "btSettings",
                   .style = styles::Settings,
                   .onRelease = menuAction(sounds::Settings, openSettings)}),
        left, bottom);

    put(newButton({.id = "btFacebook",
                   .style = styles::Facebook,
                   .onRelease = menuAction(sounds::MenuIn, QVFB::openQuivoFBPage)}),
        left + kPitch, bottom);

    // The disabled state has no onRelease, so the case history opens only when at least one case
    // is completed. The count is read once, while the screen is being built.
    const auto openHistory = [this] { goTo(routes::caseHistory); };
    put(newStateButton({.states = {{.state = true,
                                    .style = styles::Stories,
                                    .onRelease = menuAction(sounds::MenuIn, openHistory)},
                                   {.state = false, .style = styles::StoriesDisabled}},
                        .initialState = require<CaseManager>().getCompletedCasesCount() > 0}),
        right, bottom);

    put(newButton({.style = styles::Medals,
                   .onRelease = menuAction(sounds::MenuIn, [this] { openMedals(); })}),
        right - kPitch, bottom);
}

void ContentHome::addSlots() {
    auto& cases = require<CaseManager>();
    for (const SlotData& data : SlotsData()) {
        // The free slot must have its client before the ClientSlot is built, because that
        // constructor already looks the case up. Slots with a product stay empty until buy() fills
        // them.
        if (!data.product && !cases.getCase(data.slot.index)) cases.addNewCase(data.slot);
        // The handlers capture the data by value, since the array that SlotsData() returns lives
        // only as long as this loop.
        slots_.push_back(add<ClientSlot>(data,
                                         menuAction(sounds::Play, [this, data] { play(data); }),
                                         [this, data] { buy(data); }));
    }
}

Action ContentHome::menuAction(const SoundInfo& sound, Action action) {
    // The sound is captured by reference and must outlive the button that holds this action,
    // whereas the action itself is moved in. The pending interstitial is dropped first, before the
    // action can open anything.
    return [&sound, action = std::move(action)] {
        ads().ignorePendingInterstitial();
        require<QVAudio>().playSound(sound);
        action();
    };
}

void ContentHome::play(const SlotData& slot) {
    auto& cases = require<CaseManager>();
    // Leaves without effect when the screen is not active or the slot has no client, so the
    // current case is set only to one that exists.
    if (!active() || !cases.getCase(slot.slot.index)) return;
    cases.setCurrentCaseByIndex(slot.slot.index);
    goTo(routes::clientManager);
}

void ContentHome::buy(const SlotData& slot) {
    require<QVAudio>().playSound(sounds::Buy);
    const QVProduct* product = require<QVProducts>().getProduct(slot.product);
    // Without enough credits the player is sent to the coin shop and nothing is bought; the
    // purchase needs another tap afterwards.
    if (!product->canBuyProductWithCredits()) {
        contentStack().pushContentAndStart(routes::softCurrencyShop);
        return;
    }
    require<QVShop>().buy(product);
    require<CaseManager>().addNewCase(slot.slot);
    // The case must be added before this update, which reads it. Slot numbers start at 1 and
    // slots_ follows the order of SlotsData(), so slot 3 is slots_[2].
    slots_[slot.slot.index - 1]->update();
}

void ContentHome::openMedals() {
    // The popup passes both widgets back through this callback, and inserting them makes them part
    // of the home screen again.
    const auto takeBack = [this](const Ref<ExperienceBar>& bar, const Ref<CreditButton>& coins) {
        insert(bar);
        insert(coins);
    };
    contentStack().pushContentAndStart(routes::medals,
                                       {expBar_, softCurrencyButton_, guardUntilStop(takeBack)});
}

void ContentHome::onStart() {
    fadeFromBlack();
    askForInterstitial();
    holdWhileActive(backKey().addHomeBackKeyListener());
    require<QVAudio>().playSound(sounds::BGMMenu);
    askForOpinion();
    analytics().setScreenName("Home");
}

void ContentHome::askForInterstitial() {
    auto& settings = require<QVSettings>();
    // A missing key reads as true, so the very first start shows no ad. The flag is written as
    // false only after this check, and from the second start on an interstitial is requested.
    if (!settings.readBool(kFirstPlayKey, true)) ads().showInterstitialIfNoCredits("HomeScreen");
    settings.write(kFirstPlayKey, false);
}

void ContentHome::askForOpinion() {
    // The rating request is tried only if the feedback interaction reports that it was not
    // performed, so a single start does not perform both.
    if (!interactions().perform(kFeedbackInteraction, {.contentStack = &contentStack()})) {
        interactions().perform(kRateOnUpdateInteraction);
    }
}

void ContentHome::onStop() {
    // Each slot passes this on to its character, if it has one.
    for (const auto& slot : slots_) {
        slot->stop();
    }
}

}  // namespace game
