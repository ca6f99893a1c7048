#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "qvlibrary/contents/LoadingConfig.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"
#include "qvlibrary/startup/GameMain.hpp"

namespace qv {

class QVContentLoading;

/// The look of the loading screen, which a game that starts with `QVMain` must provide. That screen
/// ends with the loading, so it has neither a time nor a callback.
struct QVLoadingConfig : LoadingConfig {
    QVLoadingConfig() { loadingTime.reset(); }
};

/// The start-up that spreads the loading over frames and then hands over to a `GameMain`, for a
/// game that does not use `QVLibrary`. When no game could be created, that is reported and nothing
/// is started.
class QVMain {
public:
    struct LaunchArgs {
        std::optional<Json> notification;  ///< The one that launched the application.
    };

    void main(const LaunchArgs& launchArgs = {});

private:
    void system(const SystemEvent& event);
    void startLoading();
    void createGameInstance();
    void startGame();

    Task loadingTask();
    Task adsTask();
    Task tagsTask();

    Ref<QVContentLoading> contentLoading_;
    Ref<Group> gameDisplayGroup_;
    Ref<GameMain> gameMain_;
    std::unique_ptr<QVNonPreemptionManager> nonPreemptionManager_;
    Connection systemListener_;
    Connection frameListener_;
    Connection lateFailures_;
};

}  // namespace qv
