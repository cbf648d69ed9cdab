#pragma once
// Web requests for text and pictures over libcurl's multi interface, driven by the loop.
// Each request ends with exactly one callback, run on the loop's thread from the frame's poll,
// never inside the call that started it. There is no time-out and no retry.
//
// Only safe forms are followed: http and https (redirects too, a few at most), a 2xx status
// unless the caller judges the reply by its body, a reply body under a cap (the transfer stops
// as soon as the cap is passed), and pictures whose size in pixels is checked before they are
// decoded.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/image.h"

namespace rt {

using RequestId = std::uint64_t;

// One per runtime: Runtime::current().service<WebClient>().
class WebClient {
public:
    using TextDone = std::function<void(std::string body)>;
    using PictureDone = std::function<void(Image picture)>;
    using Failed = std::function<void(std::string message)>;

    static constexpr std::size_t kDefaultBodyLimit = 1024 * 1024;
    static constexpr int kDefaultPictureLimit = 4096;
    static constexpr long kMaxRedirects = 5;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // What makes a reply that arrived a failure. Servers whose readers look only at the body
    // (the configuration server) answer with any status; their replies are judged by the body
    // alone: a picture must still decode, a text is the reader's to judge.
    enum class Judge { ByStatus, ByBody };

    RequestId loadText(const std::string& url, TextDone onComplete, Failed onError, Judge judge = Judge::ByStatus);
    RequestId loadPicture(const std::string& url, PictureDone onComplete, Failed onError,
                          Judge judge = Judge::ByStatus);

    // Stops the request; neither of its callbacks runs. An unknown or ended id does nothing.
    void cancel(RequestId id);

    // Bytes of reply body beyond which a request fails; applies to requests started later.
    void setBodyLimit(std::size_t bytes);
    // Largest picture accepted, in pixels; a larger one fails without being decoded.
    void setPictureLimit(int maxWidth, int maxHeight);

    // Requests whose callbacks are still to run.
    std::size_t pending() const { return requests_.size(); }

    // Blocks in real time until every transfer in flight has ended, giving each at most
    // perRequestBound of waiting over its whole life; one that outlasts it is not waited for
    // again and may end in a later frame. Headless runs call this before each frame so that the
    // virtual clock never passes a frame while a reply is on its way.
    void waitForInFlight(std::chrono::milliseconds perRequestBound);

    // The loop's poller: moves transfers on and runs the callbacks of those that ended.
    void poll();

private:
    struct Request;
    RequestId start(const std::string& url, std::unique_ptr<Request> request);
    void drive();
    void finish(Request& request);

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::map<RequestId, std::unique_ptr<Request>> requests_;
    std::vector<RequestId> ended_;  // transfers over, callbacks not yet run, in order of ending
    RequestId nextId_ = 1;
    std::size_t bodyLimit_ = kDefaultBodyLimit;
    int maxPictureWidth_ = kDefaultPictureLimit;
    int maxPictureHeight_ = kDefaultPictureLimit;
};

}  // namespace rt
