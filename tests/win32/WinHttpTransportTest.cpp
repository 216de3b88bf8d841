// The world board's WinHTTP client against a small server on loopback: what it sends, that the
// answer comes back on the caller's thread, that a redirect is handed over and not followed, that
// an answer is bounded, and that a transport gone drops what it had not had an answer to.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "frontends/win32/WinHttpTransport.h"

namespace zp {
namespace {

// Answers the one connection it takes with `answer`, once `Release` has been called (at once
// unless held), and keeps the request it was sent.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string answer, bool held = false) : answer_(std::move(answer)), released_(!held)
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof(at));
        listen(listener_, 1);
        int size = sizeof(at);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
        serving_ = std::thread([this] { Serve(); });
    }
    ~OneAnswerServer()
    {
        Release();
        closesocket(listener_); // an accept still waiting gives up
        if (serving_.joinable()) {
            serving_.join();
        }
        WSACleanup();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Release() { released_ = true; }
    // The request as it came, once the answer has gone.
    std::string Request()
    {
        if (serving_.joinable()) {
            serving_.join();
        }
        return request_;
    }

private:
    void Serve()
    {
        SOCKET peer = accept(listener_, nullptr, nullptr);
        if (peer == INVALID_SOCKET) {
            return;
        }
        char chunk[4096];
        std::size_t wanted = std::string::npos;
        while (request_.size() < wanted) {
            int got = recv(peer, chunk, sizeof(chunk), 0);
            if (got <= 0) {
                break;
            }
            request_.append(chunk, std::size_t(got));
            std::size_t end = request_.find("\r\n\r\n");
            if (end != std::string::npos && wanted == std::string::npos) {
                std::size_t length = request_.find("Content-Length: ");
                const bool sized = length != std::string::npos && length < end;
                wanted = end + 4 + (sized ? std::stoul(request_.substr(length + 16)) : 0);
            }
        }
        while (!released_) {
            Sleep(10);
        }
        send(peer, answer_.data(), int(answer_.size()), 0);
        shutdown(peer, SD_SEND);
        while (recv(peer, chunk, sizeof(chunk), 0) > 0) {
        }
        closesocket(peer);
    }

    std::string answer_;
    std::atomic<bool> released_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::string request_;
    std::thread serving_;
};

std::string Answer(const std::string& statusLine, const std::string& body, const std::string& headers = "")
{
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Handles the thread's messages until `done` holds, or for `ms` at most.
template <typename Condition>
void PumpUntil(Condition done, DWORD ms)
{
    const ULONGLONG end = GetTickCount64() + ms;
    while (!done() && GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }
}

const WinHttpTransport::EventHandler kDirect = [](const std::function<void()>& event) { event(); };

TEST(WinHttpTransport, PostsJsonAndHandsTheAnswerToTheCallersThread)
{
    OneAnswerServer server(Answer("201 Created", R"({"rank":1,"of":1,"better_than":0})"));
    WinHttpTransport transport(kDirect);
    std::optional<WorldBoardAnswer> answer;
    DWORD answeredOn = 0;
    transport.Post(server.Address(), "/v1/results", R"({"name":"Ann"})", [&](const WorldBoardAnswer& a) {
        EXPECT_FALSE(answer) << "called twice";
        answer = a;
        answeredOn = GetCurrentThreadId();
    });
    PumpUntil([&] { return answer.has_value(); }, 20000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, R"({"rank":1,"of":1,"better_than":0})");
    EXPECT_EQ(answeredOn, GetCurrentThreadId());
    const std::string request = server.Request();
    EXPECT_EQ(request.rfind("POST /v1/results HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), R"({"name":"Ann"})");
}

TEST(WinHttpTransport, AnExchangeGivesTheStatusAsItCameAndABoundedBody)
{
    // Nobody listens on the port a closed server had.
    const std::string nowhere = OneAnswerServer(Answer("200 OK", "")).Address();
    const struct {
        const char* what;
        std::string answer;
        int status;
        std::size_t bodySize;
    } cases[] = {
        {"a redirect, not followed", Answer("302 Found", "", "Location: " + nowhere + "/elsewhere\r\n"), 302, 0},
        {"a refusal with its reason", Answer("422 Unprocessable Entity", R"({"error":"x"})"), 422, 13},
        {"an answer too long, cut short", Answer("200 OK", std::string(100 * 1024, 'a')), 200, 64 * 1024},
    };
    for (const auto& c : cases) {
        OneAnswerServer server(c.answer);
        const WorldBoardAnswer answer = ExchangeOverWinHttp(L"GET", server.Address() + "/v1/leaderboard?top=10", "");
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(answer.body.size(), c.bodySize) << c.what;
        EXPECT_EQ(server.Request().rfind("GET /v1/leaderboard?top=10 HTTP/1.1\r\n", 0), 0u) << c.what;
    }
    EXPECT_EQ(ExchangeOverWinHttp(L"GET", nowhere + "/v1/health", "").status, 0) << "nobody listening";
}

TEST(WinHttpTransport, ATransportGoneDropsWhatWasNotAnswered)
{
    OneAnswerServer server(Answer("201 Created", "{}"), true);
    bool called = false;
    {
        WinHttpTransport transport(kDirect);
        transport.Post(server.Address(), "/v1/results", "{}", [&](const WorldBoardAnswer&) { called = true; });
        PumpUntil([] { return false; }, 300);
    }
    server.Release();
    server.Request(); // the answer has gone out to the worker
    PumpUntil([&] { return called; }, 1000);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace zp
