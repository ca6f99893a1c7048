#pragma once

#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/contents/popup/PopupStyles.hpp"

namespace qv {

/// The frame of the library's own popups: a dimmed, modal screen with a box that grows in and
/// shrinks away, and a stack that takes no touch meanwhile. A subclass fills `boxGroup` in its
/// constructor; one that overrides `onStart` calls this one too.
class QVPopupFrame : public QVContent {
public:
    /// Closes the popup, once, and calls back when it has left the stack.
    void finish(Action callback = {});

protected:
    enum class BackKeyWhileOpening { answered, locked };

    QVPopupFrame(QVContentStack& stack, const PopupFrameStyle& style,
                 BackKeyWhileOpening backKeyWhileOpening);

    /// At the centre of the screen.
    Group& boxGroup() const { return *boxGroup_; }

    /// Each button plays this before it acts.
    void playButtonSound() const;

    void onStart() override;

    /// Gives the popup's entry in the back-key list, which is kept until `deactivate`.
    virtual Connection takeBackKey() = 0;

    /// Runs when the dimming is complete and the box begins to grow.
    virtual void onBoxStart() {}

private:
    Ref<Group> boxGroup_;
    SoundRef buttonSound_;
    BackKeyWhileOpening backKeyWhileOpening_;
    Connection backKeyLock_;
    bool closing_ = false;
};

}  // namespace qv
