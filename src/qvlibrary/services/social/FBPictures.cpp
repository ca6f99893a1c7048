/*
 * Fetches profile pictures in two steps: the graph is asked for the picture's address, then the
 * file behind it is downloaded under the last segment of that address. Each step has its own
 * cache, `addresses_` and `files_`, and is skipped when its cache can answer. A list of users runs
 * through the same path one user after the other, with a `ListJob` carrying the results so far.
 * What goes wrong on the way reaches the callback as an absent file, not as an error.
 */
#include "qvlibrary/services/social/FBPictures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "engine/display/Screen.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv {
namespace {

// The key of an address within a user's cache. A named type takes precedence over a size: "large"
// gives "pictureURL_large" whatever the width and height.
std::string sizeKey(const FBPictureRequest& wanted) {
    if (wanted.type) return "pictureURL_" + *wanted.type;
    if (!wanted.width || !wanted.height) return "pictureURL";
    return fmt::format("pictureURL_{}x{}", *wanted.width, *wanted.height);
}

// The content scale is taken as content units per pixel: at a scale of 0.5, 50 units ask for 100
// pixels.
std::string inPixels(double units) {
    return formatNumber(std::round(units / require<Screen>().contentScale()));
}

std::string picturePath(const std::string& userId, const FBPictureRequest& wanted) {
    // Without this the graph redirects to the image itself instead of answering with a record that
    // holds its address.
    QueryFields query{{"redirect", "false"}};
    if (wanted.type) query.emplace_back("type", *wanted.type);
    if (wanted.width) query.emplace_back("width", inPixels(*wanted.width));
    if (wanted.height) query.emplace_back("height", inPixels(*wanted.height));
    query.insert(query.end(), wanted.others.begin(), wanted.others.end());
    return graphPath(userId, "/picture?") + buildQuery(query) + "&";
}

/// The last segment of the address, if that is a plain name and not the game's own picture's.
std::optional<std::string> fileNameFor(const std::string& url) {
    const std::string path = parseUrl(url).path;
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    };
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const std::string& shared = facebookConfig().sharePicture.source.filename;
    // The name becomes a file name on the device, so a leading dot is refused, which covers "..",
    // and so are characters outside the plain set. Case is ignored in the last comparison because
    // some file systems ignore it too.
    if (name.empty() || name.starts_with('.') || !std::ranges::all_of(name, isPlain) ||
        std::ranges::equal(name, shared, {}, lower, lower)) {
        return std::nullopt;
    }
    return name;
}

/// A callback that fails is reported, and the pictures go on.
void answer(const FBPictureParams& params, const std::optional<FBPictureFile>& file) {
    try {
        callIfSet(params.callback, file);
    } catch (...) {
        printLine("Failed in downloadPictureCallback callback: {}", currentExceptionText());
        QVSafeCall::reportCaught();
    }
}

}  // namespace

// The number of pictures so far is also the index of the next user, so each user has to add
// exactly one entry.
struct FBPictures::ListJob {
    FBUserListParams params;
    std::vector<FBUserPicture> pictures;
};

void FBPictures::getPicture(FBPictureParams params) {
    const std::string key = sizeKey(params.requestParams);
    auto& known = addresses_[params.userId];
    if (params.invalidateCache) known.erase(key);
    if (const auto kept = known.find(key); kept != known.end()) {
        return download(kept->second, params);
    }

    // The session is noted when the question is asked. If `forgetMe` raises it from 0 to 1 before
    // the reply comes, the picture is still downloaded for this caller, but its address is not
    // remembered.
    const auto onData = [this, key, params, session = session_](const std::optional<Json>& data) {
        const bool found = data && field(*data, "url").is_string();
        if (found && session == session_) addresses_[params.userId][key] = *data;
        // A failed look-up goes the same way as a null record, which has no address, so `download`
        // is the one place that answers.
        download(data.value_or(nullptr), params);
    };
    lookUp_(picturePath(params.userId, params.requestParams), lifetime_.guard(onData));
}

void FBPictures::download(const Json& data, const FBPictureParams& params) {
    const std::string url = asText(field(data, "url")).value_or("");
    const auto name = fileNameFor(url);
    if (!name) return answer(params, std::nullopt);

    const FBPictureFile file{*name};
    // Forgetting the file as well forces a new download even if the address has stayed the same.
    if (params.invalidateCache) files_.erase(url);
    // Remembering the file is not enough, since the system may clear the temporary directory while
    // the game runs.
    if (files_.contains(url) && require<Files>().exists(file.filename, file.baseDirectory)) {
        return answer(params, file);
    }

    const auto onSaved = [this, url, file, params](const HttpResponse& response) {
        if (!response.ok()) return answer(params, std::nullopt);
        // Another address with the same last segment has just lost its file.
        std::erase_if(files_, [&](const auto& kept) { return kept.second == file; });
        files_[url] = file;
        answer(params, file);
    };
    require<Http>().send({.url = url, .saveTo = {{file.filename, file.baseDirectory}}},
                         lifetime_.guard(onSaved));
}

void FBPictures::getUserListPictures(FBUserListParams params) {
    fetchNext(std::make_shared<ListJob>(ListJob{std::move(params)}));
}

void FBPictures::fetchNext(const Ref<ListJob>& job) {
    const Json& users = asList(job->params.userList);
    // An empty list is complete from the start and is answered before `getUserListPictures`
    // returns.
    if (job->pictures.size() == users.size()) return callIfSet(job->params.callback, job->pictures);

    const Json& user = users[job->pictures.size()];
    // A user without an id or a picture still gets an entry, so the result matches the list
    // position by position.
    const auto keep = [this, job, user](const std::optional<FBPictureFile>& picture) {
        job->pictures.push_back({user, picture});
        // The timer breaks the recursion: with cached pictures `keep` runs inside `getPicture`,
        // and a long list would otherwise nest one level deeper per user.
        timers_.startTimer(0ms, [this, job] { fetchNext(job); });
    };
    if (const auto id = asText(field(user, "id"))) {
        getPicture({.userId = *id, .requestParams = job->params.requestParams, .callback = keep});
    } else {
        keep(std::nullopt);
    }
}

// Raising the session also keeps replies that are still on their way from bringing the old
// addresses back.
void FBPictures::forgetMe() {
    addresses_.erase(kFBMe);
    ++session_;
}

}  // namespace qv
