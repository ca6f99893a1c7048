/*
 * Keeps each request's callback under an id and sends the request either to a local answer or to
 * the network. Both ways end in one method, which takes the entry out of the list, saves a
 * download and runs the callback. An id that is no longer listed is ignored, so a cancelled
 * request stays silent.
 */
#include "engine/net/Http.hpp"

#include "engine/base/Guarded.hpp"
#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/net/CurlTransfers.hpp"
#include "engine/net/LocalWeb.hpp"
#include "engine/time/Frames.hpp"

namespace engine {
namespace {

/// Headers carry credentials, so they stay out of the journal.
void noteInJournal(const HttpRequest& request) {
    Json args = {{"url", request.shownUrl.value_or(request.url)}};
    // A request with `shownUrl` leaves its body out as well.
    if (!request.body.empty() && !request.shownUrl) args["body"] = request.body;
    if (request.saveTo) args["file"] = request.saveTo->name;
    require<Journal>().note("http", std::string(toText(request.method)), std::move(args));
}

HttpResponse saved(const HttpResponse& response, const HttpRequest::File& file) {
    try {
        require<Files>().write(file.name, file.directory, response.text);
        return {.status = response.status};
    } catch (const FileError& error) {
        return HttpResponse::failure(error.what());
    }
}

}  // namespace

Http::Http() = default;

Http::~Http() {
    // A callback that is destroyed with the list may own the handle of another request.
    lifetime_.renew();
}

Connection Http::request(HttpRequest request, HttpCallback callback) {
    const Id id = start(std::move(request), std::move(callback));
    return Connection(lifetime_.guard([this, id] { cancel(id); }));
}

void Http::send(HttpRequest request, HttpCallback callback) {
    start(std::move(request), std::move(callback));
}

Http::Id Http::start(HttpRequest request, HttpCallback callback) {
    noteInJournal(request);
    const Id id = ++lastId_;
    pending_.emplace(id, Pending{request.saveTo, std::move(callback)});

    if (auto response = answerLocally(request.url)) {
        // Posted instead of called here, so the caller holds its handle before the callback can
        // run.
        require<Frames>().post(
            lifetime_.guard([this, id, response = std::move(*response)] { answer(id, response); }));
        return id;
    }
    // Requests that are answered locally do not start libcurl.
    if (!transfers_) {
        transfers_ = std::make_unique<CurlTransfers>();
        polling_ = require<Frames>().input.listen([this] { poll(); });
    }
    transfers_->start(id, request);
    return id;
}

void Http::cancel(Id id) {
    // Extracting keeps the callback alive until the list is whole again; destroying it may cancel
    // another request and so come back here. An id already answered finds no entry.
    const auto cancelled = pending_.extract(id);
    if (cancelled && transfers_) transfers_->cancel(id);
}

void Http::poll() {
    for (auto& finished : transfers_->poll()) {
        guarded([&] { answer(finished.id, std::move(finished.response)); });
    }
}

void Http::answer(Id id, HttpResponse response) {
    // The entry leaves the list before the callback runs, so the callback may start or cancel
    // requests, and `pending` no longer counts this one.
    const auto entry = pending_.extract(id);
    if (!entry) return;
    const Pending& pending = entry.mapped();
    // An error or a status outside 200 to 299 leaves the file untouched. If writing fails, the
    // callback gets that failure in place of the answer.
    if (pending.saveTo && response.ok()) response = saved(response, *pending.saveTo);
    if (pending.callback) pending.callback(response);
}

}  // namespace engine
