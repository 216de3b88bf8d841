// The world board's HTTP client in the browser: each request is a fetch of the page (ZP.fetch in
// site/app.js), and its answer comes back as an event of the page's queue (zp_fetched), so that
// the shell hears it only between two events, never while a call waits suspended in a dialog or
// a Delay.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/WorldBoardClient.h"

namespace zp {

class FetchTransport : public WorldBoardTransport {
public:
    FetchTransport() = default;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;
    // The page's requests still under way are called off; nobody is called back.
    ~FetchTransport() override;

    void Post(const std::string& address, const std::string& path, const std::string& json,
              std::function<void(const WorldBoardAnswer&)> done) override;
    void Get(const std::string& address, const std::string& path,
             std::function<void(const WorldBoardAnswer&)> done) override;

    // The page has the answer to request `ticket`: it is taken from there and handed on.
    void Answered(int ticket);

private:
    void Start(const char* method, const std::string& url, const std::string& body,
               std::function<void(const WorldBoardAnswer&)> done);

    int lastTicket_ = 0;
    std::map<int, std::function<void(const WorldBoardAnswer&)>> waiting_;
};

} // namespace zp
