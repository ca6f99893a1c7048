/*
 * Picks the backend once, at construction, starts it from the game's QVParseConfig and then
 * listens for notification events. The members work through backend_, which points at the plug-in
 * or at the DummyQVParse module, so they need not ask which one it is. The paged search stands
 * apart: it is static and uses only the query and callbacks that it is given.
 */
#include "qvlibrary/services/backend/QVParse.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/native/Notifications.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/services/backend/DummyQVParse.hpp"
#include "qvlibrary/services/social/QVFB.hpp"

namespace qv {
namespace {

constexpr char kBroadcastChannel[] = "";

// Asks for one page and, from its answer, for the next. The closure holds copies of params and of
// the shared list, which keeps the query and the results alive between answers. An error at any
// page goes straight to the caller, without the results found so far.
void findNextPage(const QVParse::FindAllParams& params, const Ref<CloudObjects>& found,
                  int offset) {
    const auto onPage = [params, found, offset](const CloudObjects& page) {
        found->insert(found->end(), page.begin(), page.end());
        // A short page is the last. With a step of 100, 250 results come as 100, 100 and 50 from
        // offsets 0, 100 and 200; 200 results need a third, empty page to end.
        if (std::ssize(page) < params.step) {
            callIfSet(params.callbacks.success, *found);
        } else {
            findNextPage(params, found, offset + params.step);
        }
    };
    params.query->limit(params.step);
    params.query->skip(offset);
    params.query->find({.success = onPage, .error = params.callbacks.error});
}

}  // namespace

// plugin_ is declared before backend_, so it is set when backend_ takes its raw pointer, and it
// keeps the plug-in alive behind that pointer.
QVParse::QVParse()
    : plugin_(require<Plugins>().find<BackendPlugin>(BackendPlugin::kName)),
      backend_(plugin_ ? plugin_.get() : &require<DummyQVParse>()) {
    if (!plugin_) printLine("QVParse :: the backend plug-in is unavailable, using DummyQVParse.");
    require<QVFB>();
    start(require<QVParseConfig>());
    listener_ = require<NamedEvents>().listen(kNotificationEvent, [this](const Json& event) {
        onNotification(event);
        return Json();
    });
}

SocialUsers& QVParse::FacebookUtils() const {
    SocialUsers* users = backend_->socialUsers();
    return users ? *users : require<DummyQVParse>();
}

void QVParse::registerPush() const {
    if (platform().android) backend_->subscribe(kBroadcastChannel);
    if (!platform().ios) return;
    if (const auto plugin =
            require<Plugins>().find<NotificationsPlugin>(NotificationsPlugin::kName)) {
        plugin->registerForPushNotifications();
    }
}

void QVParse::findAll(FindAllParams params) {
    // No page is ever shorter than an empty one, so the search would not end.
    if (params.step < 1) params.step = FindAllParams{}.step;
    findNextPage(params, std::make_shared<CloudObjects>(), 0);
}

void QVParse::start(const QVParseConfig& config) const {
    ensure(config.userVersion,
           "QVParse :: ERROR :: Bad QVParseConfig.userVersion, expected number, got nil instead.");
    if (config.enableLocalDatastore) backend_->enableLocalDatastore();
    backend_->init(config.appId, config.clientKey);
    if (config.enableAutomaticUser) backend_->enableAutomaticUser();
    QVSafeCall::safeCall([this] {
        const auto installation = backend_->getCurrentInstallation();
        // DummyQVParse gives no installation, so without the plug-in this check fails, inside
        // safeCall.
        ensure(installation, "QVParse :: ERROR :: there is no current installation.");
        installation->save();
    });
}

void QVParse::onNotification(const Json& event) const {
    const auto token = pushTokenOf(event);
    if (!token || !platform().ios) return;
    if (const auto installation = backend_->getCurrentInstallation()) {
        installation->setDeviceToken(*token);
        installation->save();
    }
}

}  // namespace qv
