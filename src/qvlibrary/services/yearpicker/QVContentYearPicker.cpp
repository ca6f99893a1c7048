/*
 * Fills a popup with a year wheel, a confirm button and legal links, and hands the chosen year to
 * its caller. `with` wraps the parameters for the content stack, which later builds the popup from
 * them. The constructor takes the stylesheet once and lays out the parts from it. From then on the
 * wheel holds the choice, and the button leads to `confirm`, which reads it, tells the caller and
 * closes the popup.
 */
#include "qvlibrary/services/yearpicker/QVContentYearPicker.hpp"

#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {

ContentConfig QVContentYearPicker::with(Params params) {
    return {configQV().libPath + "QVContents.QVContentYearPicker.QVContentYearPicker",
            contentOf<QVContentYearPicker>(std::move(params)).build};
}

// Static because the constructor needs it for the base class, before the members exist. The result
// refers into `params` or into the shared default data, so it must not be kept beyond the life of
// `params`.
const QVContentYearPickerStylesheet& QVContentYearPicker::stylesOf(const Params& params) {
    return params.stylesheet ? *params.stylesheet
                             : require<QVContentYearPickerDefaultData>().stylesheet;
}

QVContentYearPicker::QVContentYearPicker(QVContentStack& stack, const Params& params)
    : QVPopupFrame(stack, stylesOf(params).frame, BackKeyWhileOpening::locked),
      onConfirm_(params.onConfirm) {
    const Stylesheet& styles = stylesOf(params);
    addHeadedBox(boxGroup(), styles.box);
    wheel_ = boxGroup().put(make<YearWheel>(*this, styles.scrollPicker, params.targetAge,
                                            [this] { playButtonSound(); }),
                            styles.yearPickerPosition.x, styles.yearPickerPosition.y);
    addBoxTitle(boxGroup(), styles.box, "QVContentYearPicker Title");
    boxGroup().insert(newText({.style = styles.subTitle,
                               .label = "QVContentYearPicker Subtitle",
                               .x = styles.subTitlePosition.x,
                               .y = styles.subTitlePosition.y,
                               .localize = true}));
    boxGroup().put(
        make<ButtonOld>(ButtonOld::Params{.style = styles.confirmButton,
                                          .label = i18n().t("QVContentYearPicker Confirm"),
                                          .onRelease = [this] { confirm(); }}),
        styles.confirmButtonPosition.x, styles.confirmButtonPosition.y);
    addLegalLinks(styles);
}

Connection QVContentYearPicker::takeBackKey() {
    return backKey().addConfirmExit();
}

void QVContentYearPicker::addLegalLinks(const Stylesheet& styles) {
    const auto& sounds = styles.frame.sound;
    // The frame's sounds are optional; without them the links get an empty `SoundRef`.
    const auto links = QVLegalLinks::newPrivacyPolicyAndTermsOfService(
        {.style = styles.externalLink, .buttonSound = sounds ? sounds->button : SoundRef{}});
    boxGroup().put(links, styles.externalLinksPosition.x, styles.externalLinksPosition.y);
}

void QVContentYearPicker::confirm() {
    const auto year = wheel_->getYear();
    // On the placeholder there is no year, so the press does nothing: no sound, no callback, and
    // the popup stays open. The same holds once the popup is no longer active.
    if (!year || !active()) return;
    playButtonSound();
    callIfSet(onConfirm_, *year);
    // The caller may have taken the popup off the stack itself.
    if (active()) finish();
}

}  // namespace qv
