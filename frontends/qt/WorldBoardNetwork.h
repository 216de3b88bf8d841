// The window's HTTP client for the world board: Qt Network, asynchronous, answers on the window's
// thread. Plain http or https with the system's certificate checks; redirects are not followed (a
// 3xx goes to the shell as its status), a request that stalls or takes too long counts as no
// answer, and an answer larger than any the server gives is not read.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/WorldBoardClient.h"

namespace zp {

// What a request may take before it counts as unanswered.
struct WorldBoardLimits {
    // No bytes for this long (connecting included) ends a request without an answer.
    int stallMs = 5000;
    // Nor may a whole request take longer than this.
    int requestMs = 15000;
    // An answer body larger than this is none: the server's largest, a top 100, is far smaller.
    qint64 answerBytes = 64 * 1024;
};

class WorldBoardNetwork : public WorldBoardTransport {
public:
    // Runs one answer's callback as the window runs its other events.
    using Deliver = std::function<void(const std::function<void()>& answer)>;

    explicit WorldBoardNetwork(Deliver deliver, WorldBoardLimits limits = {});
    // Drops the requests still on their way: their callbacks are never called.
    ~WorldBoardNetwork() override;

    void Post(const std::string& address, const std::string& path, const std::string& json,
              std::function<void(const WorldBoardAnswer&)> done) override;
    void Get(const std::string& address, const std::string& path,
             std::function<void(const WorldBoardAnswer&)> done) override;

private:
    // The request for `address` followed by `path`; none when that is not an http(s) URL.
    std::optional<QNetworkRequest> Request(const std::string& address, const std::string& path) const;
    // Starts the request for `address` followed by `path` with `start` and follows it; an address
    // that is none is answered at once without a status.
    void Send(const std::string& address, const std::string& path, std::function<void(const WorldBoardAnswer&)> done,
              const std::function<QNetworkReply*(const QNetworkRequest&)>& start);
    // Watches a reply to its end and answers `done` once.
    void Follow(QNetworkReply* reply, std::function<void(const WorldBoardAnswer&)> done);

    Deliver deliver_;
    WorldBoardLimits limits_;
    // Made at the first request: with the world board off (the default) a window never needs it.
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace zp
