// Request and answer bodies hold the player's key and the server's words: nothing here logs them.
#include "frontends/qt/WorldBoardNetwork.h"

#include <QTimer>
#include <QUrl>

#include <memory>

namespace zp {
namespace {

// The server's own answers, its refusals and faults included; not the network's failures nor an
// answer broken off half-way, which leave the result waiting.
bool ServerAnswered(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

WorldBoardNetwork::WorldBoardNetwork(Deliver deliver, WorldBoardLimits limits)
    : deliver_(std::move(deliver)), limits_(limits)
{
}

WorldBoardNetwork::~WorldBoardNetwork()
{
    if (network_ == nullptr) {
        return;
    }
    // Aborting a reply signals its end at once: cut the reply off from its callback first.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
        reply->disconnect();
        reply->abort();
    }
}

std::optional<QNetworkRequest> WorldBoardNetwork::Request(const std::string& address, const std::string& path) const
{
    const QUrl url(QString::fromStdString(address + path), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) {
        return std::nullopt;
    }
    QNetworkRequest request(url);
    // A redirect would carry the player's key to wherever it points; the shell keeps the result
    // and tells the player instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits_.stallMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Accept", "application/json");
    return request;
}

void WorldBoardNetwork::Post(const std::string& address, const std::string& path, const std::string& json,
                             std::function<void(const WorldBoardAnswer&)> done)
{
    Send(address, path, std::move(done),
         [this, body = QByteArray::fromStdString(json)](const QNetworkRequest& request) {
             return network_->post(request, body);
         });
}

void WorldBoardNetwork::Get(const std::string& address, const std::string& path,
                            std::function<void(const WorldBoardAnswer&)> done)
{
    Send(address, path, std::move(done), [this](const QNetworkRequest& request) { return network_->get(request); });
}

void WorldBoardNetwork::Send(const std::string& address, const std::string& path,
                             std::function<void(const WorldBoardAnswer&)> done,
                             const std::function<QNetworkReply*(const QNetworkRequest&)>& start)
{
    std::optional<QNetworkRequest> request = Request(address, path);
    if (!request) {
        done(WorldBoardAnswer{});
        return;
    }
    if (network_ == nullptr) {
        network_ = std::make_unique<QNetworkAccessManager>();
    }
    Follow(start(*request), std::move(done));
}

void WorldBoardNetwork::Follow(QNetworkReply* reply, std::function<void(const WorldBoardAnswer&)> done)
{
    // Set when the request was cut short: whatever came is no answer then.
    auto cutShort = std::make_shared<bool>(false);
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    QObject::connect(whole, &QTimer::timeout, reply, [reply, cutShort] {
        *cutShort = true;
        reply->abort();
    });
    whole->start(limits_.requestMs);
    const qint64 answerBytes = limits_.answerBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cutShort, answerBytes] {
        if (reply->bytesAvailable() > answerBytes) {
            *cutShort = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, cutShort, answerBytes, done = std::move(done)] {
        reply->deleteLater();
        WorldBoardAnswer answer;
        // No status when the server never answered: refused, no network, a certificate that does
        // not hold, a stall, an answer broken off.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!*cutShort && status.isValid() && ServerAnswered(reply->error())) {
            answer.status = status.toInt();
            answer.body = reply->read(answerBytes + 1).toStdString();
            if (qint64(answer.body.size()) > answerBytes) {
                answer = WorldBoardAnswer{};
            }
        }
        deliver_([&done, &answer] { done(answer); });
    });
}

} // namespace zp
