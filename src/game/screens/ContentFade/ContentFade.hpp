#pragma once

#include "game/screens/Routes.hpp"
#include "qvlibrary/contents/QVContent.hpp"

namespace game {

/// A black overlay that fades in, calls back, fades out, pops itself and calls back again. Touches
/// and the back key do nothing while it runs.
class ContentFade : public QVContent {
public:
    ContentFade(QVContentStack& stack, FadeParams params);

    /// Starts the fade-out.
    void finish();

private:
    void onStart() override;
    void onStop() override { backKeyListener_.disconnect(); }
    void fadeTo(double alpha, std::optional<Millis> time, Action then);
    void leave();

    FadeParams params_;
    Connection backKeyListener_;
};

/// Starts opaque and clears.
class ContentFadeFromBlack : public ContentFade {
public:
    ContentFadeFromBlack(QVContentStack& stack, FadeParams params);
};

/// Darkens, and pops itself while it is still opaque.
class ContentFadeToBlack : public ContentFade {
public:
    ContentFadeToBlack(QVContentStack& stack, FadeParams params);
};

}  // namespace game
