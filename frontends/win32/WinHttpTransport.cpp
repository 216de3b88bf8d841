// The world board over WinHTTP: each request on a worker thread of its own, its answer posted back.
#include "frontends/win32/WinHttpTransport.h"

#include <winhttp.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "frontends/win32/WindowRouting.h"
#include "frontends/win32/Wide.h"

namespace zp {

struct WinHttpMailbox {
    std::mutex lock;
    HWND window = nullptr; // none once the transport has gone: later answers are dropped
    std::vector<std::pair<std::uint64_t, WorldBoardAnswer>> answers;

    void Put(std::uint64_t id, WorldBoardAnswer answer);
};

namespace {

constexpr const wchar_t* kClassName = L"ZinkyPlokWorldBoard";
constexpr UINT kAnswered = WM_APP + 1;
constexpr int kConnectMs = 5000;
constexpr ULONGLONG kWholeRequestMs = 15000;
// A world board's answers are a few hundred bytes; a server that sends more is cut short.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

struct InternetCloser {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, InternetCloser>;

// Gives the next blocking step what is left of the whole request's time; false once none is left.
bool LimitToDeadline(HINTERNET request, ULONGLONG deadline)
{
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) {
        return false;
    }
    const int left = int(deadline - now);
    return WinHttpSetTimeouts(request, kConnectMs, kConnectMs, left, left) != FALSE;
}

// A redirect would take the player's key to an address they never gave; its status goes to the
// shell instead. Either switch is enough; a system that has neither gets no request at all.
bool RefuseRedirects(HINTERNET request)
{
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    const bool policy = WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof(never)) != FALSE;
    DWORD disable = WINHTTP_DISABLE_REDIRECTS;
    const bool feature = WinHttpSetOption(request, WINHTTP_OPTION_DISABLE_FEATURE, &disable, sizeof(disable)) != FALSE;
    return policy || feature;
}

std::wstring UrlPart(const wchar_t* text, DWORD length) { return text != nullptr ? std::wstring(text, length) : L""; }

} // namespace

void WinHttpMailbox::Put(std::uint64_t id, WorldBoardAnswer answer)
{
    std::lock_guard<std::mutex> hold(lock);
    if (window == nullptr) {
        return;
    }
    answers.emplace_back(id, std::move(answer));
    PostMessageW(window, kAnswered, 0, 0);
}

WorldBoardAnswer ExchangeOverWinHttp(const wchar_t* verb, const std::string& url, const std::string& body)
{
    const ULONGLONG deadline = GetTickCount64() + kWholeRequestMs;
    const std::wstring wide = Widen(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwHostNameLength = DWORD(-1);
    parts.dwUrlPathLength = DWORD(-1);
    parts.dwExtraInfoLength = DWORD(-1);
    if (!WinHttpCrackUrl(wide.c_str(), DWORD(wide.size()), 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
        return {};
    }
    const std::wstring host = UrlPart(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring target =
        UrlPart(parts.lpszUrlPath, parts.dwUrlPathLength) + UrlPart(parts.lpszExtraInfo, parts.dwExtraInfoLength);

    Internet session(WinHttpOpen(L"ZinkyPlok", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) {
        return {};
    }
    Internet connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    if (!connection) {
        return {};
    }
    // No flag that loosens the certificate checks: https is checked as the system checks it.
    Internet request(WinHttpOpenRequest(connection.get(), verb, target.c_str(), nullptr, WINHTTP_NO_REFERER,
                                        WINHTTP_DEFAULT_ACCEPT_TYPES,
                                        parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
    if (!request || !RefuseRedirects(request.get()) || !LimitToDeadline(request.get(), deadline)) {
        return {};
    }
    const wchar_t* headers = body.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : L"Content-Type: application/json\r\n";
    const DWORD size = DWORD(body.size());
    if (!WinHttpSendRequest(request.get(), headers, body.empty() ? 0 : DWORD(-1L),
                            body.empty() ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(body.data()), size, size, 0) ||
        !LimitToDeadline(request.get(), deadline) || !WinHttpReceiveResponse(request.get(), nullptr)) {
        return {};
    }
    DWORD status = 0;
    DWORD statusSize = sizeof(status);
    if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize, WINHTTP_NO_HEADER_INDEX)) {
        return {};
    }
    WorldBoardAnswer answer{int(status), {}};
    char chunk[4096];
    while (answer.body.size() < kMaxAnswerBytes) {
        DWORD got = 0;
        const DWORD wanted = DWORD(std::min(sizeof(chunk), kMaxAnswerBytes - answer.body.size()));
        if (!LimitToDeadline(request.get(), deadline) || !WinHttpReadData(request.get(), chunk, wanted, &got)) {
            return {}; // half an answer is none: the shell keeps its result for later
        }
        if (got == 0) {
            break;
        }
        answer.body.append(chunk, got);
    }
    return answer;
}

WinHttpTransport::WinHttpTransport(EventHandler handle)
    : handle_(std::move(handle)), mailbox_(std::make_shared<WinHttpMailbox>())
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = &RouteToObject<WinHttpTransport>;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = kClassName;
    RegisterClassExW(&c); // fails harmlessly when a transport made before registered it
    CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, c.hInstance, this);
    mailbox_->window = window_;
}

WinHttpTransport::~WinHttpTransport()
{
    {
        std::lock_guard<std::mutex> hold(mailbox_->lock);
        mailbox_->window = nullptr;
        mailbox_->answers.clear();
    }
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void WinHttpTransport::Post(const std::string& address, const std::string& path, const std::string& json,
                            std::function<void(const WorldBoardAnswer&)> done)
{
    Send(L"POST", address + path, json, std::move(done));
}

void WinHttpTransport::Get(const std::string& address, const std::string& path,
                           std::function<void(const WorldBoardAnswer&)> done)
{
    Send(L"GET", address + path, {}, std::move(done));
}

void WinHttpTransport::Send(const wchar_t* verb, const std::string& url, const std::string& body,
                            std::function<void(const WorldBoardAnswer&)> done)
{
    const std::uint64_t id = next_++;
    waiting_.emplace(id, std::move(done));
    // The worker holds the mailbox, not the transport: a transport gone meanwhile drops its answer.
    try {
        std::thread([mailbox = mailbox_, id, verb, url, body] {
            mailbox->Put(id, ExchangeOverWinHttp(verb, url, body));
        }).detach();
    } catch (const std::system_error&) {
        mailbox_->Put(id, {}); // no thread to send it: no answer, and the result waits
    }
}

LRESULT WinHttpTransport::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kAnswered) {
        DeliverAnswers();
        return 0;
    }
    if (message == WM_NCDESTROY) {
        HWND gone = std::exchange(window_, nullptr);
        return DefWindowProcW(gone, message, wParam, lParam);
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void WinHttpTransport::DeliverAnswers()
{
    std::vector<std::pair<std::uint64_t, WorldBoardAnswer>> answers;
    {
        std::lock_guard<std::mutex> hold(mailbox_->lock);
        answers.swap(mailbox_->answers);
    }
    // A `done` may send again or open a modal window, whose loop may come back here: each is
    // taken out of the waiting ones before it is called.
    for (auto& [id, answer] : answers) {
        auto found = waiting_.find(id);
        if (found == waiting_.end()) {
            continue;
        }
        std::function<void(const WorldBoardAnswer&)> done = std::move(found->second);
        waiting_.erase(found);
        handle_([done = std::move(done), answer = std::move(answer)] { done(answer); });
    }
}

} // namespace zp
