// The window's HTTP client for the world board: Qt Network, asynchronous, answers on the window's
// thread. Plain http or https with the system's certificate checks; redirects are not followed (a
// 3xx goes to the shell as its status), a request that stalls or takes too long counts as no
// answer, and an answer larger than any the server gives is not read.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <string>

#include "shell/WorldBoardClient.h"

namespace zp {

class WorldBoardNetwork : public WorldBoardTransport {
public:
    // Runs one answer's callback as the window runs its other events.
    using Deliver = std::function<void(const std::function<void()>& answer)>;

    // No bytes for this long (connecting included) ends a request without an answer.
    static constexpr int kStallMs = 5000;
    // Nor may a whole request take longer than this.
    static constexpr int kRequestMs = 15000;
    // An answer body larger than this is none: the server's largest, a top 100, is far smaller.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    explicit WorldBoardNetwork(Deliver deliver);
    // Drops the requests still on their way: their callbacks are never called.
    ~WorldBoardNetwork() override;

    void Post(const std::string& address, const std::string& path, const std::string& json,
              std::function<void(const WorldBoardAnswer&)> done) override;
    void Get(const std::string& address, const std::string& path,
             std::function<void(const WorldBoardAnswer&)> done) override;

private:
    // The request for `address` followed by `path`; none when that is not an http(s) URL.
    static std::optional<QNetworkRequest> Request(const std::string& address, const std::string& path);
    // Watches a reply to its end and answers `done` once.
    void Follow(QNetworkReply* reply, std::function<void(const WorldBoardAnswer&)> done);

    Deliver deliver_;
    QNetworkAccessManager network_;
};

} // namespace zp
