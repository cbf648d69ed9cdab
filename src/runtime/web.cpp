/*
 * Runs GET requests through one curl multi handle and hands each result to a callback. The load
 * methods fill a Request and pass it to start, which attaches its transfer; drive moves transfers
 * on and puts the ids of those that ended in ended_; poll takes these requests out of the map and
 * finish reports them. A request stays in requests_ until its callback is due, so erasing it there
 * is enough to cancel it. Waiting only drives transfers and leaves the callbacks to poll.
 */
#include "runtime/web.h"

#include <curl/curl.h>
#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

namespace {

using Clock = std::chrono::steady_clock;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Checks the picture's size from its header before decoding, so that a small file claiming a
// huge picture cannot make us allocate for it.
std::optional<std::string> decodePicture(const std::string& bytes, int maxWidth, int maxHeight,
                                         Image& out) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return "not a picture (" + std::string(stbi_failure_reason()) + ")";
    if (width <= 0 || height <= 0 || width > maxWidth || height > maxHeight)
        return "picture too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    // Four channels are asked for whatever the file holds, so the loop below can step by 4 bytes a
    // pixel.
    stbi_uc* rgba = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!rgba) return "picture does not decode (" + std::string(stbi_failure_reason()) + ")";
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const stbi_uc* p = rgba + i * 4;
        // Packs the bytes R, G, B, A as 0xAARRGGBB: opaque red, 255 0 0 255, becomes 0xFFFF0000.
        out.pixels[i] =
            std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    stbi_image_free(rgba);
    return std::nullopt;
}

}  // namespace

// One request from start to delivery: its transfer, the body so far and its callbacks.
struct WebClient::Request {
    RequestId id = 0;
    std::string url;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;  // set while the transfer is attached to the multi handle
    std::string body;
    std::size_t bodyLimit = 0;
    Judge judge = Judge::ByStatus;
    // Tells a body refused by the limit from other write errors, which give the same curl result.
    bool overLimit = false;
    bool ended = false;
    CURLcode result = CURLE_OK;
    char errorText[CURL_ERROR_SIZE] = {};
    // Set by the first wait that meets the request and then kept, so the bound covers all waits
    // together.
    std::optional<Clock::time_point> waitUntil;
    TextDone onText;
    PictureDone onPicture;
    Failed onError;

    Request() = default;
    // curl holds the addresses of errorText and of the Request itself, so the object must stay
    // where it was made.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    // Destroying a request is what stops its transfer; the easy handle must leave the multi handle
    // before it is cleaned up.
    ~Request() {
        if (multi) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
    }

    // Keeps memory bounded: a body that would pass the limit stops the transfer there.
    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<Request*>(self);
        const size_t n = size * count;
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more are taken but 3 are refused.
        if (n > r.bodyLimit - r.body.size()) {
            r.overLimit = true;
            return 0;  // curl ends the transfer with a write error
        }
        r.body.append(data, n);
        return n;
    }
};

WebClient::WebClient() {
    initCurlOnce();
    multi_ = curl_multi_init();
    Runtime::current().addPoller([this] { poll(); });
}

WebClient::~WebClient() {
    // Dropped with the runtime: transfers stop and no callback runs.
    requests_.clear();
    // Comes after the requests, since each one still attached detaches itself from this handle as
    // it goes.
    if (multi_) curl_multi_cleanup(multi_);
}

RequestId WebClient::loadText(const std::string& url, TextDone onComplete, Failed onError, Judge judge) {
    auto r = std::make_unique<Request>();
    r->onText = std::move(onComplete);
    r->onError = std::move(onError);
    r->judge = judge;
    return start(url, std::move(r));
}

RequestId WebClient::loadPicture(const std::string& url, PictureDone onComplete, Failed onError, Judge judge) {
    auto r = std::make_unique<Request>();
    // finish tells a picture request from a text request by this callback being set.
    r->onPicture = std::move(onComplete);
    r->onError = std::move(onError);
    r->judge = judge;
    return start(url, std::move(r));
}

// Only sets the transfer up. A set-up that fails still gives the caller an id and is kept as an
// ended request, so the error arrives through onError.
RequestId WebClient::start(const std::string& url, std::unique_ptr<Request> r) {
    const RequestId id = nextId_++;
    r->id = id;
    r->url = url;
    r->bodyLimit = bodyLimit_;
    traceEffect("web", "GET " + url);

    r->easy = curl_easy_init();
    bool ready = r->easy && multi_;
    if (ready) {
        CURL* e = r->easy;
        // The chain stops at the first option refused, so a transfer joins the multi handle only
        // with all its options in place.
        ready = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorText) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Request::write) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get()) == CURLE_OK &&
                curl_easy_setopt(e, CURLOPT_PRIVATE, r.get()) == CURLE_OK &&
                curl_multi_add_handle(multi_, e) == CURLM_OK;
    }
    if (ready) {
        r->multi = multi_;
    } else {
        // Reported from the next poll like any other failure.
        r->ended = true;
        r->result = CURLE_FAILED_INIT;
        ended_.push_back(id);
    }
    // Moves the pointer, not the Request, so the addresses given to curl stay valid.
    requests_.emplace(id, std::move(r));
    return id;
}

void WebClient::cancel(RequestId id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    traceEffect("web", "GET " + it->second->url + ": cancelled");
    requests_.erase(it);
    // The transfer may be over with its callback still waiting. An id that poll has already taken
    // from this list is skipped there, as the request is no longer in the map.
    std::erase(ended_, id);
}

void WebClient::setBodyLimit(std::size_t bytes) {
    // Capped because decodePicture passes the length of the body as an int.
    bodyLimit_ = std::min<std::size_t>(bytes, INT_MAX);
}

void WebClient::setPictureLimit(int maxWidth, int maxHeight) {
    maxPictureWidth_ = maxWidth;
    maxPictureHeight_ = maxHeight;
}

void WebClient::drive() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* self = nullptr;
        // start stored the address of the Request as the private pointer, which leads back from
        // curl's handle.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &self);
        auto& r = *reinterpret_cast<Request*>(self);
        // Copied before the handle is removed, because the message does not outlive the removal.
        r.result = msg->data.result;
        r.ended = true;
        curl_multi_remove_handle(multi_, r.easy);
        // Tells the destructor that nothing is left to detach; the easy handle stays, as finish
        // reads the status from it.
        r.multi = nullptr;
        ended_.push_back(r.id);
    }
}

void WebClient::waitForInFlight(std::chrono::milliseconds perRequestBound) {
    if (requests_.empty()) return;
    const auto started = Clock::now();
    for (auto& [id, r] : requests_)
        if (!r->ended && !r->waitUntil) r->waitUntil = started + perRequestBound;
    for (;;) {
        drive();
        const auto now = Clock::now();
        // Becomes the latest deadline still ahead among unfinished transfers; with none, all have
        // ended or used up their time. No callback runs in this loop, so no request can join it
        // without a deadline.
        std::optional<Clock::time_point> until;
        for (auto& [id, r] : requests_)
            if (!r->ended && *r->waitUntil > now)
                until = std::max(until.value_or(now), *r->waitUntil);
        if (!until) return;
        // Rounded up: 0.4 ms left waits 1 ms, where 0 would make the loop spin.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(ms, INT_MAX)),
                        nullptr);
    }
}

void WebClient::poll() {
    if (requests_.empty()) return;
    drive();
    // Callbacks may start or cancel requests; those started now end in a later poll.
    const std::vector<RequestId> ready = std::move(ended_);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    ended_.clear();
    for (RequestId id : ready) {
        // An earlier callback of this batch may have cancelled the request.
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        // Taken out before its callback runs, so that a callback cancelling its own id cannot
        // destroy the request in use.
        std::unique_ptr<Request> r = std::move(it->second);
        requests_.erase(it);
        finish(*r);
    }
}

// Turns the ended transfer into exactly one callback; a status outside 2xx is a failure unless
// the reply is judged by its body.
void WebClient::finish(Request& r) {
    std::optional<std::string> failure;
    long status = 0;
    // Without an easy handle the status stays 0, and the result set by start makes the failure.
    if (r.easy) curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    const bool success = status >= 200 && status <= 299;
    // Tested first, because the refused write also leaves a curl error that would hide the real
    // reason.
    if (r.overLimit)
        failure = "reply larger than " + std::to_string(r.bodyLimit) + " bytes";
    else if (r.result != CURLE_OK)
        failure =
            r.errorText[0] ? std::string(r.errorText) : std::string(curl_easy_strerror(r.result));
    else if (!success && r.judge == Judge::ByStatus)
        failure = "HTTP status " + std::to_string(status);
    // Under Judge::ByBody a 404 reply can still succeed; the note keeps its status in the trace.
    const std::string statusNote = success ? "" : " (HTTP status " + std::to_string(status) + ")";

    Image picture;
    if (!failure && r.onPicture)
        failure = decodePicture(r.body, maxPictureWidth_, maxPictureHeight_, picture);

    if (failure) {
        traceEffect("web", "GET " + r.url + ": failed: " + *failure);
        if (r.onError) r.onError(*failure);
    } else if (r.onPicture) {
        traceEffect("web", "GET " + r.url + ": picture " + std::to_string(picture.width) + "x" +
                               std::to_string(picture.height) + statusNote);
        r.onPicture(std::move(picture));
    } else {
        traceEffect("web", "GET " + r.url + ": " + std::to_string(r.body.size()) + " bytes" + statusNote);
        if (r.onText) r.onText(std::move(r.body));
    }
}

}  // namespace rt
