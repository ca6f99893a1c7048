/*
 * Runs HTTP requests side by side on one libcurl multi handle. Starting a request adds an easy
 * handle and gives it a first push; from then on it advances when the multi handle is driven, by a
 * poll or by the start of another request. Polling matches libcurl's messages to the running
 * transfers, turns each result into a response and destroys the transfer. A request refused before
 * it reaches libcurl comes out of the next poll as well, so callers get their results in one way.
 */
#include "engine/net/CurlTransfers.hpp"

#include <algorithm>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Answers are gathered in memory, so a body may hold at most 64 * 1,048,576 = 67,108,864 bytes,
// counted after decompression.
constexpr std::size_t kLargestAnswer = std::size_t{64} << 20;
constexpr long kMostRedirects = 8;

// A line break in a name or a value would begin another header in the request that is sent.
bool breaksLine(const std::pair<const std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

class CurlTransfers::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi_(multi) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        // With this set, a redirect to plain http ends the transfer with an error.
        if (request.url.starts_with("https:")) set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout.count())));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name look-up.
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &received_);
        setHeaders(request);
        setBody(request);
        // Joins the multi handle last, once every option is set.
        curl_multi_add_handle(multi_, easy_);
    }

    // The easy handle must leave the multi handle before it is freed. The header list goes last,
    // because libcurl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool owns(const CURL* easy) const { return easy == easy_; }

    HttpResponse finish(CURLcode result) {
        // A status such as 404 still counts as CURLE_OK here and becomes a response with that
        // status.
        if (result != CURLE_OK) return HttpResponse::failure(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .text = std::move(received_)};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The call is variadic and converts nothing, so each value must have the exact type that
        // its option expects, hence `1L` and `curl_off_t`.
        curl_easy_setopt(easy_, option, value);
    }

    void setHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
    }

    // The size is set before the body, because libcurl copies that many bytes at once. Without it
    // the copy would stop at the first zero byte.
    void setBody(const HttpRequest& request) {
        if (request.method == HttpMethod::get) return;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // The body options have made this a POST; only the verb is changed.
        if (request.method == HttpMethod::put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* into) {
        auto& received = *static_cast<std::string*>(into);
        // This return value aborts the transfer, which then finishes as a failure.
        if (received.size() + count > kLargestAnswer) return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string received_;
};

CurlTransfers::CurlTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlTransfers::~CurlTransfers() {
    // Transfers detach themselves from the multi handle as they are destroyed, so they must go
    // before it does.
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransfers::start(Id id, const HttpRequest& request) {
    if (std::ranges::any_of(request.headers, breaksLine)) {
        refused_.push_back({id, HttpResponse::failure("A header holds a line break")});
        return;
    }
    running_.emplace(id, std::make_unique<Transfer>(multi_, request));

    // Begin at once: a request made as the game is suspended has no next step to wait for.
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
}

void CurlTransfers::cancel(Id id) {
    // An unknown id does nothing. A refused request is still reported by the next poll, and
    // `Http::answer` ignores it if it is no longer pending.
    running_.erase(id);
}

std::vector<CurlTransfers::Finished> CurlTransfers::poll() {
    std::vector<Finished> finished = std::exchange(refused_, {});
    if (running_.empty()) return finished;

    int left = 0;
    curl_multi_perform(multi_, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto ended = std::ranges::find_if(
            running_, [&](const auto& entry) { return entry.second->owns(message->easy_handle); });
        if (message->msg != CURLMSG_DONE || ended == running_.end()) continue;
        // The message belongs to libcurl and does not outlive the easy handle, so its result is
        // read before the transfer is erased.
        finished.push_back({ended->first, ended->second->finish(message->data.result)});
        running_.erase(ended);
    }
    return finished;
}

}  // namespace engine
