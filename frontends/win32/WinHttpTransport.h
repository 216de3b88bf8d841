// The world board's HTTP client on Windows: WinHTTP, one worker thread per request, each answer
// handed back to the window's thread through a message-only window, so that the window never
// waits for the network and the shell hears every answer on its own thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/WorldBoardClient.h"

namespace zp {

// What the worker threads and the window share; it outlives the transport while a worker runs.
struct WinHttpMailbox;

class WinHttpTransport : public WorldBoardTransport {
public:
    // How the window hands an event to the shell: each answer's `done` runs inside it, at once
    // or later (the closure given holds all it needs).
    using EventHandler = std::function<void(const std::function<void()>&)>;

    // On the window's thread, which then receives the answers.
    explicit WinHttpTransport(EventHandler handle);
    // Requests still unanswered are dropped: their `done` is never called.
    ~WinHttpTransport() override;
    WinHttpTransport(const WinHttpTransport&) = delete;
    WinHttpTransport& operator=(const WinHttpTransport&) = delete;

    void Post(const std::string& address, const std::string& path, const std::string& json,
              std::function<void(const WorldBoardAnswer&)> done) override;
    void Get(const std::string& address, const std::string& path,
             std::function<void(const WorldBoardAnswer&)> done) override;

private:
    template <typename T>
    friend LRESULT CALLBACK RouteToObject(HWND, UINT, WPARAM, LPARAM);
    void Attach(HWND window) { window_ = window; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The answers that have come, each to its `done`.
    void DeliverAnswers();
    void Send(const wchar_t* verb, const std::string& url, const std::string& body,
              std::function<void(const WorldBoardAnswer&)> done);

    EventHandler handle_;
    HWND window_ = nullptr;
    std::shared_ptr<WinHttpMailbox> mailbox_;
    std::map<std::uint64_t, std::function<void(const WorldBoardAnswer&)>> waiting_;
    std::uint64_t next_ = 1;
};

// One exchange with a server, as a worker does it: the method, "http(s)://host[:port]/path",
// the body (sent as JSON when not empty). Status 0 for no answer; at most 64 KB of the body kept.
// No redirect is followed; https checks the certificate as the system does.
WorldBoardAnswer ExchangeOverWinHttp(const wchar_t* verb, const std::string& url, const std::string& body);

} // namespace zp
