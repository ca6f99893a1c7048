#include "qvlibrary/persistence/cloud/QVCloudSave.hpp"

#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/QVTimer.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/core/native/QVActivityIndicator.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/persistence/cloud/QVSaveArchive.hpp"

namespace qv {
namespace {

constexpr const char* kPeriodicCommitKey = "QVCloudSavePeriodicCommitEnabled";

void sendHit(std::string action, std::optional<std::string> label = {}) {
    require<AnalyticsHook>().sendEventHit({"QV-Cloud Save", std::move(action), std::move(label)});
}

Ref<CloudSaveBackend> loadBackend() {
    const std::map<Store, const char*> byStore = {{Store::apple, kAppleCloudSavePath},
                                                  {Store::google, kGoogleCloudSavePath}};
    const auto path =
        platform().simulator ? kDummyCloudSavePath : QVConfigSelectorByStore::indexTable(byStore);
    if (!path) return nullptr;
    return require<QVRequire>().load<CloudSaveBackend>(configQV().libPath + *path);
}

void showAlert(const char* messageKey, std::vector<std::string> buttonKeys,
               Action onFirstButton = {}) {
    for (std::string& button : buttonKeys) {
        button = i18n().t(button);
    }
    require<Alerts>().show({i18n().t("QVCloudSave Title"), i18n().t(messageKey),
                            std::move(buttonKeys), [onFirstButton](AlertAnswer answer) {
                                if (answer.button == 1) callIfSet(onFirstButton);
                            }});
}

Action notice(const char* messageKey) {
    return [messageKey] { showAlert(messageKey, {"QV Generic Confirm"}); };
}

void askToRestart(Action onAccept) {
    showAlert("QVCloudSave Restart Request Description",
              {"QVCloudSave Restart Request Confirm", "QVCloudSave Restart Request Reject"},
              std::move(onAccept));
}

QVCloudSave::RestoreParams withDefaultAlerts(QVCloudSave::RestoreParams params) {
    if (!params.onConfirmationRequested) params.onConfirmationRequested = askToRestart;
    if (!params.onArchiveIncompatible) {
        params.onArchiveIncompatible = notice("QVCloudSave Incompatible Save");
    }
    if (!params.onLoadFailure) params.onLoadFailure = notice("QVCloudSave Restore Failure");
    return params;
}

void offerArchive(const CloudSaveBackend::Answer& answer,
                  const QVCloudSave::RestoreParams& params) {
    if (!answer.success || !answer.data) {
        sendHit("Restore Load Failure");
        params.onLoadFailure();
        return;
    }
    auto archive = QVSaveArchive::decodeArchive(*answer.data);
    if (!archive || !archive->contentsVersion ||
        !require<QVVersion>().canForwardToVersion(*archive->contentsVersion)) {
        sendHit("Restore Invalid Data");
        params.onArchiveIncompatible();
        return;
    }
    sendHit("Restore Has Data");
    params.onConfirmationRequested([files = std::move(archive->files)] {
        sendHit("Restore Apply");
        require<QVSaveArchive>().writeDecodedArchiveToDiskAndExit(files);
    });
}

}  // namespace

QVCloudSave::QVCloudSave() {
    require<QVSaveArchive>();
    defineCloudSaveBackends();
}

void QVCloudSave::init(Config config) {
    ensure(findModule<QVSaveArchive>(), "QVSaveArchive must exist");
    config_ = config;
    backend_ = loadBackend();
    if (getPeriodicCommitEnabled()) startPeriodicCommits();
}

void QVCloudSave::commit() {
    ensure(isCurrentlyAvailable(), "Attempting to commit when cloud save is not available");
    sharedBus().notify(kQVCommitDataToDisk);
    backend_->save(require<QVSaveArchive>().createEncodedArchiveFromDisk());
}

void QVCloudSave::restore(RestoreParams params) {
    ensure(isCurrentlyAvailable(), "Attempting to restore when cloud save is not available");
    sendHit("Restore Request");
    require<QVActivityIndicator>().setActivityIndicator(true);
    backend_->load([params = withDefaultAlerts(std::move(params))](const auto& answer) {
        require<QVActivityIndicator>().setActivityIndicator(false);
        offerArchive(answer, params);
    });
}

void QVCloudSave::ensureInitialized() const {
    ensure(config_, "QVCloudSave not initialized");
}

bool QVCloudSave::isAvailableForThisPlatform() const {
    ensureInitialized();
    return backend_ && backend_->isAvailableForThisPlatform();
}

bool QVCloudSave::isCurrentlyAvailable() const {
    ensureInitialized();
    return backend_ && backend_->isAvailable();
}

void QVCloudSave::setPeriodicCommitEnabled(bool enabled) {
    sendHit("Changed Periodic Commit", enabled ? "true" : "false");
    if (enabled != getPeriodicCommitEnabled()) {
        require<QVSettings>().write(kPeriodicCommitKey, enabled);
    }
    enabled ? startPeriodicCommits() : periodicCommits_.cancel();
}

bool QVCloudSave::getPeriodicCommitEnabled() const {
    return require<QVSettings>().readBool(kPeriodicCommitKey, false);
}

void QVCloudSave::startPeriodicCommits() {
    ensureInitialized();
    periodicCommits_ = QVTimer::performWithDelay(
        config_->periodicSaveIntervalInMilliseconds, [this] { commitPeriodically(); },
        Repeat::forever, false);
    commitPeriodically();
}

void QVCloudSave::commitPeriodically() {
    if (isCurrentlyAvailable()) {
        commit();
    } else {
        setPeriodicCommitEnabled(false);
        sharedBus().notify(kPeriodicSaveFailed);
    }
}

std::optional<std::string> QVCloudSave::getBackendName() const {
    return backend_ ? std::optional(backend_->name()) : std::nullopt;
}

std::optional<std::string> QVCloudSave::getStringFor(Strings key) const {
    ensure(key == Strings::UnavailableReasons, "Key must be in QVCloudSave.Strings");
    return backend_ ? std::optional(backend_->getStringFor(key)) : std::nullopt;
}

}  // namespace qv
