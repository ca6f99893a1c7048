#include "qvlibrary/services/social/QVShare.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/base/Console.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/i18n/Formats.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/windowsphone/WPShareWrapper.hpp"

namespace qv {
namespace {

constexpr int kFirstIosWithActivitySheet = 7;

ShareSheet sheetFor(const ShareParams& params) {
    ShareSheet sheet{.message = params.message.value_or(""),
                     .url = params.url
                                ? *params.url
                                : params.link.value_or(require<AppSettings>().text("hosts.maker"))};
    for (const std::string& hashtag : params.hashtags) {
        sheet.message += (sheet.message.empty() ? "#" : " #") + hashtag;
    }
    if (params.image) sheet.images.push_back({params.image->filename, params.image->baseDir});
    return sheet;
}

void tellOutcome(const FBResponseEvent& event) {
    const bool failed = event.isError || event.error;
    require<Alerts>().show(
        {.title = "Facebook Share",
         .message = failed ? "Error sharing on Facebook" : "Facebook shared sucessfully.",
         .buttons = {"Ok"}});
}

void postOnSocialNetwork(const ShareParams& params, const ShareSheet& sheet) {
    if (params.image) {
        facebook().postPhotoToUserAlbum(
            {.requestParams = {{params.image->baseDir, params.image->filename}},
             .callback = tellOutcome});
    } else if (params.caption) {
        facebook().postToWall(
            {.requestParams = {.name = params.appName.value_or(buildSettings().appName),
                               .caption = params.caption,
                               .link = sheet.url,
                               .description = sheet.message},
             .callback = tellOutcome});
    } else {
        printText("Error :: QVShare :: postToWall is missing field 'caption'");
    }
}

void shareNow(ShareParams params) {
    params.messageOptions.values.try_emplace("store_name", i18n().t(QVFB::getStoreName()));
    params = lt(formats::QVShare, std::move(params));
    ensure(params.message || params.image,
           "[ERROR - QVShare] Configure 'message' or 'image' on 'QVShare params'.");
    ensure(!params.image || !params.image->filename.empty(),
           "[ERROR - QVShare] Image table must have fields 'filename' and 'baseDir'.");

    ShareSheet sheet = sheetFor(params);
    if (platform().ios && platform().majorVersion >= kFirstIosWithActivitySheet) {
        sheet.kind = ShareSheet::Kind::activity;
        sheet.permittedArrowDirections = {"up", "down"};
        require<Popups>().showShareSheet(sheet);
    } else if (platform().android) {
        sheet.service = params.serviceName;
        require<Popups>().showShareSheet(sheet);
    } else if (platform().winphone) {
        WPShareWrapper::share(sheet);
    } else {
        postOnSocialNetwork(params, sheet);
    }
}

}  // namespace

void QVShare::share(ShareParams requestParams) {
    require<Frames>().post([params = std::move(requestParams)] { shareNow(params); });
}

}  // namespace qv
