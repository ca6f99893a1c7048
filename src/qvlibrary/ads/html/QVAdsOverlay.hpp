#pragma once

#include "qvlibrary/contents/scenes/SceneManager.hpp"

namespace qv {

struct QVProduct;

/// The older frame of a full-screen web ad, for games that use the scene manager: a close button
/// and, until it is bought, a button that buys the removal of ads.
///
///     require<SceneManager>().showOverlay(QVAdsOverlay::path());
class QVAdsOverlay : public Scene {
public:
    static std::string path();

    void createScene(Group& view, const Json& params) override;
    void enterScene(const Json& params) override;
    void exitScene() override;

private:
    void buy(const QVProduct& product);

    Connections purchaseListeners_;
};

/// Registers the scene with the resolver.
void defineAdsOverlay();

}  // namespace qv
