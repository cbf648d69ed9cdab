/*
 * These tests run WebClient against real servers on the loopback interface and check what each
 * request hands back. A request starts at once, but its callback comes only from a later frame or
 * poll; the fixture's before-frame hook waits for transfers in flight, so one runFrame normally
 * completes them. Results land in a shared Outcome that counts callbacks. Where a reply is held
 * back on purpose, the tests poll with driveUntil or shorten the wait.
 */
#include "runtime/web.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "runtime/fixture.h"
#include "runtime/log.h"
#include "runtime/loopback_http_server.h"
#include "runtime/raw_server.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

using namespace std::chrono_literals;
using testing::RawServer;

// A PNG of RGBA pixels (r, g, b, a per pixel), made the way a server would store it.
std::string makePng(int width, int height, const std::vector<unsigned char>& rgba) {
    // The encoder passes its output to the callback, with the address of out as context; appending
    // keeps the result whole however many pieces arrive. The last argument is the row stride,
    // width * 4 bytes with no padding, so rgba must hold width * height * 4 bytes.
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

// The configuration server's stand-in: good replies, failures and redirects.
class LocalHttpServer {
public:
    // Registers the routes first and starts the server last, so no request can meet a half-filled
    // table.
    LocalHttpServer() {
        http_.server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello web", "text/plain");
        });
        http_.server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/text");
        });
        // Sends the client from http to a file URL, which it has to refuse even though the first
        // request was allowed.
        http_.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        http_.server.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        http_.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        http_.server.Get("/failing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // The path gives the body size, so /bytes/101 answers with 101 characters. This lets a
        // test sit exactly on a limit or one byte above it.
        http_.server.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'),
                            "application/octet-stream");
        });
        // Never ends on its own: only a client that stops reading ends it.
        http_.server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t, httplib::DataSink& sink) {
                                                 // The provider never marks the body as done, so it
                                                 // is asked for another 64 KiB chunk until write
                                                 // returns false because the connection has gone.
                                                 const std::string chunk(64 * 1024, 'x');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        // Four pixels with different channels and alpha values, so swapped channels or lost
        // transparency show up in the decoded result.
        http_.server.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                makePng(2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0}),
                "image/png");
        });
        // A valid picture, small in bytes but 4097 pixels wide, so it is refused for its
        // dimensions and not for the size of its body.
        http_.server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(makePng(4097, 1, std::vector<unsigned char>(4097 * 4, 200)),
                            "image/png");
        });
        // A valid picture sent with an error status: it fails when judged by status and loads when
        // judged by body.
        http_.server.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(makePng(1, 1, {1, 2, 3, 255}), "image/png");
        });
        // The content type claims a PNG but the bytes are plain text, so only decoding can reveal
        // it.
        http_.server.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("this is not a picture at all", "image/png");
        });
        http_.server.set_tcp_nodelay(true);
        http_.start();
    }
    std::string url(const std::string& path) const { return http_.origin() + path; }

private:
    testing::LoopbackHttpServer http_;
};

// What one request handed back, and how many callbacks it made.
struct Outcome {
    // Counted apart from the results, because a second callback would merely overwrite an optional
    // and go unnoticed.
    int calls = 0;
    std::optional<std::string> body;
    std::optional<Image> picture;
    std::optional<std::string> error;
};

class WebTest : public testing::WithSuiteServer<LocalHttpServer, testing::RuntimeTest> {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Makes each frame first wait for transfers in flight, up to bound. The hook reads bound
        // when it runs, so a test can shorten the wait after set-up.
        runtime->setBeforeFrameHook([this] { web().waitForInFlight(bound); });
    }

    WebClient& web() { return runtime->service<WebClient>(); }

    // Starts a text request and returns its Outcome at once, still empty. Both callbacks hold
    // their own shared pointer, so the Outcome lives as long as either they or the test need it.
    // lastId is overwritten by each new request, so a test that wants to cancel an earlier one
    // must copy it first.
    std::shared_ptr<Outcome> text(const std::string& url, WebClient::Judge judge = WebClient::Judge::ByStatus) {
        auto o = std::make_shared<Outcome>();
        lastId = web().loadText(
            url,
            [o](std::string body) {
                ++o->calls;
                o->body = std::move(body);
            },
            [o](std::string message) {
                ++o->calls;
                o->error = std::move(message);
            },
            judge);
        return o;
    }
    // Works like text(), with a decoded Image as the result.
    std::shared_ptr<Outcome> picture(const std::string& url, WebClient::Judge judge = WebClient::Judge::ByStatus) {
        auto o = std::make_shared<Outcome>();
        lastId = web().loadPicture(
            url,
            [o](Image image) {
                ++o->calls;
                o->picture = std::move(image);
            },
            [o](std::string message) {
                ++o->calls;
                o->error = std::move(message);
            },
            judge);
        return o;
    }
    // Moves transfers on without the headless wait, until done() holds (at most a few seconds).
    template <class F>
    void driveUntil(F done) {
        // Polls directly instead of running frames, because the frame hook would block on a reply
        // that the test itself is holding back. The limit is 5000 rounds of at least 1 ms each.
        for (int i = 0; i < 5000 && !done(); ++i) {
            web().poll();
            std::this_thread::sleep_for(1ms);
        }
        // A failed assertion here returns only from this helper; the calling test carries on.
        ASSERT_TRUE(done());
    }

    std::chrono::milliseconds bound = 10s;
    RequestId lastId = 0;
};

TEST_F(WebTest, TextArrivesInTheNextFrameAndIsTraced) {
    LogCapture log;
    auto direct = text(server->url("/text"));
    // Takes one more round trip than the direct request, yet must still finish within the same
    // frame.
    auto redirected = text(server->url("/redirect"));
    EXPECT_EQ(direct->calls + redirected->calls, 0) << "never inside the call that starts it";

    runtime->runFrame();
    EXPECT_EQ(direct->calls, 1);
    EXPECT_EQ(direct->body, "hello web");
    EXPECT_EQ(redirected->calls, 1);
    EXPECT_EQ(redirected->body, "hello web");
    EXPECT_TRUE(log.contains("[web] GET " + server->url("/text")));
    // The body "hello web" is 9 bytes long.
    EXPECT_TRUE(log.contains("[web] GET " + server->url("/text") + ": 9 bytes"));
    EXPECT_EQ(web().pending(), 0u);

    runtime->runFrame();
    EXPECT_EQ(direct->calls, 1) << "exactly one callback";
}

TEST_F(WebTest, FailuresEndWithOneErrorAndNoBody) {
    RawServer silent(RawServer::Mode::CloseAtOnce);
    // A port that is bound but not listening refuses connections for as long as the test runs.
    const int closedSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one, and getsockname then writes the chosen port back
    // into addr.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(closedSocket, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ::getsockname(closedSocket, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket address stores the port in network byte order, hence ntohs.
    const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    // Each message is a fragment looked for inside the error text. "onnect" leaves out the first
    // letter so that it matches with either a capital or a small c. The limit in the last case,
    // 1048576 bytes, is 1024 * 1024, the default used when no body limit is set.
    const struct {
        std::string url;
        std::string message;
    } cases[] = {
        {refused, "onnect"},
        {silent.url(), "Empty reply"},
        {server->url("/missing"), "HTTP status 404"},
        {server->url("/failing"), "HTTP status 500"},
        {server->url("/to-file"), "file"},
        {"file:///etc/passwd", "file"},
        {"ftp://127.0.0.1/", "ftp"},
        {server->url("/loop"), "redirects"},
        {server->url("/endless"), "reply larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        auto o = text(c.url);
        EXPECT_EQ(o->calls, 0) << c.url;
        runtime->runFrame();
        EXPECT_EQ(o->calls, 1) << c.url;
        EXPECT_FALSE(o->body) << c.url;
        // Stops the test if there is no error, since the next line dereferences it.
        ASSERT_TRUE(o->error) << c.url;
        EXPECT_NE(o->error->find(c.message), std::string::npos) << c.url << ": " << *o->error;
    }
    ::close(closedSocket);
}

TEST_F(WebTest, BodyLimitAllowsExactlyItsSize) {
    // The limit is inclusive: 100 bytes pass and 101 fail. The error names the limit, not the size
    // of the reply.
    web().setBodyLimit(100);
    auto atLimit = text(server->url("/bytes/100"));
    auto overLimit = text(server->url("/bytes/101"));
    runtime->runFrame();
    ASSERT_TRUE(atLimit->body);
    EXPECT_EQ(atLimit->body->size(), 100u);
    EXPECT_EQ(overLimit->error, "reply larger than 100 bytes");
}

TEST_F(WebTest, PictureDecodesToArgb) {
    auto o = picture(server->url("/picture.png"));
    runtime->runFrame();
    ASSERT_EQ(o->calls, 1);
    ASSERT_TRUE(o->picture) << o->error.value_or("");
    EXPECT_EQ(o->picture->width, 2);
    EXPECT_EQ(o->picture->height, 2);
    // Each value is 0xAARRGGBB, so the stored pixel (0, 255, 0, 128) becomes 0x8000FF00. The last
    // pixel is fully transparent but keeps its white colour, which shows that colours are not
    // multiplied by alpha.
    EXPECT_EQ(o->picture->pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF}));
}

TEST_F(WebTest, BadPicturesFail) {
    auto huge = picture(server->url("/huge.png"));
    auto garbage = picture(server->url("/garbage.png"));
    // Judged by status, this fails with the 404 before its text body is ever considered as a
    // picture.
    auto missing = picture(server->url("/missing"));
    runtime->runFrame();
    EXPECT_EQ(huge->error, "picture too large (4097x1)");
    ASSERT_TRUE(garbage->error);
    // Finding the text at position 0 makes this a prefix test, which leaves the rest of the
    // message free.
    EXPECT_EQ(garbage->error->rfind("not a picture", 0), 0u) << *garbage->error;
    EXPECT_EQ(missing->error, "HTTP status 404");

    // The same 2x2 picture loads under the default limits, so the refusal comes from the ones set
    // here.
    web().setPictureLimit(1, 2);
    auto tooWide = picture(server->url("/picture.png"));
    runtime->runFrame();
    EXPECT_EQ(tooWide->error, "picture too large (2x2)");
}

// Judged by the body, a reply of any status is handed on: a text as it came, a picture if it
// decodes. Failures of the transfer itself stay failures.
TEST_F(WebTest, RepliesJudgedByTheirBodyArriveWhateverTheirStatus) {
    LogCapture log;
    const auto byBody = WebClient::Judge::ByBody;
    auto missing = text(server->url("/missing"), byBody);
    auto failing = text(server->url("/failing"), byBody);
    auto fine = text(server->url("/text"), byBody);
    // The same address is requested again below with the default judge, so the two results differ
    // only by that choice.
    auto logo = picture(server->url("/missing.png"), byBody);
    auto notPicture = picture(server->url("/missing"), byBody);
    auto strict = picture(server->url("/missing.png"));
    auto endless = text(server->url("/endless"), byBody);
    runtime->runFrame();
    EXPECT_EQ(missing->body, "not here");
    EXPECT_EQ(failing->body, "broken");
    EXPECT_EQ(fine->body, "hello web");
    ASSERT_TRUE(logo->picture) << logo->error.value_or("");
    // The server's pixel (1, 2, 3, 255) in ARGB order.
    EXPECT_EQ(logo->picture->pixels, std::vector<std::uint32_t>{0xFF010203});
    ASSERT_TRUE(notPicture->error);
    EXPECT_EQ(notPicture->error->rfind("not a picture", 0), 0u) << *notPicture->error;
    EXPECT_EQ(strict->error, "HTTP status 404");
    // Passing the body limit is a failure of the transfer, so judging by body does not rescue it.
    EXPECT_EQ(endless->error, "reply larger than 1048576 bytes");
    // The body "not here" is 8 bytes. The log still notes the status although the request
    // succeeded.
    EXPECT_TRUE(log.contains("[web] GET " + server->url("/missing") + ": 8 bytes (HTTP status 404)"));
}

TEST_F(WebTest, CancelledRequestsNeverCallBack) {
    RawServer held(RawServer::Mode::HoldReply);
    auto inFlight = text(held.url());
    const RequestId inFlightId = lastId;
    // Waits until the server has the request, so the cancel hits a transfer that is really under
    // way.
    driveUntil([&] { return held.requestSeen(); });
    web().cancel(inFlightId);
    held.release();

    // Ended but not yet delivered: cancelling still wins.
    auto ended = text(server->url("/text"));
    // Lets the transfer finish without running a frame, so its result is waiting but no callback
    // has been made.
    web().waitForInFlight(10s);
    web().cancel(lastId);
    // Cancelling an id that is already cancelled must do no harm.
    web().cancel(lastId);

    // Two frames give a late callback the chance to show itself before the counts are checked.
    runtime->runFrame();
    runtime->runFrame();
    EXPECT_EQ(inFlight->calls, 0);
    EXPECT_EQ(ended->calls, 0);
    EXPECT_EQ(web().pending(), 0u);
}

TEST_F(WebTest, RequestStartedByACallbackEndsInALaterFrame) {
    std::shared_ptr<Outcome> second;
    // Calls loadText directly because the success callback has to start the second request itself.
    // That request begins during delivery in the first frame, so its own result belongs to the
    // next one.
    web().loadText(
        server->url("/text"), [&](std::string) { second = text(server->url("/bytes/3")); },
        [](std::string message) { FAIL() << message; });
    runtime->runFrame();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->calls, 0);
    runtime->runFrame();
    EXPECT_EQ(second->body, "xxx");
}

TEST_F(WebTest, ReplyOutlastingTheWaitArrivesLater) {
    RawServer held(RawServer::Mode::HoldReply);
    // The server holds the reply, so the frame gives up after 20 ms and goes on without it instead
    // of waiting the full 10 seconds.
    bound = 20ms;
    auto o = text(held.url());
    runtime->runFrame();
    EXPECT_EQ(o->calls, 0);
    held.release();
    // The request is still alive after the wait ran out, so polling delivers it once the server
    // lets go.
    driveUntil([&] { return o->calls > 0; });
    EXPECT_EQ(o->body, "late");
}

TEST_F(WebTest, RequestsAreDroppedWithTheRuntime) {
    RawServer held(RawServer::Mode::HoldReply);
    auto o = text(held.url());
    driveUntil([&] { return held.requestSeen(); });
    // Destroys the runtime with the request in flight. The Outcome outlives it through the test's
    // own pointer, so the count can still be read afterwards.
    runtime.reset();
    held.release();
    EXPECT_EQ(o->calls, 0);
}

}  // namespace
}  // namespace rt
