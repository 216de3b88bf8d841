// The window's HTTP client against a scripted server on loopback: what it sends, each kind of
// answer as the shell gets it, and the requests that must end without one.
#include <gtest/gtest.h>

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/qt/WorldBoardNetwork.h"

namespace zp {
namespace {

// A certificate of its own for 127.0.0.1, made for this test and trusted by no one.
constexpr const char* kSelfSignedCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkTCCATagAwIBAgIUNIR43ixv7qWh7ZaV/vALgsuWGTwwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNDA0MjMwMloYDzIxMjYxMTIw\n"
    "MDQyMzAyWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAASFoGOUg7HY04xQIxmLfP6RltVNKVTrZxkK6wb3EmAniSCmT6HMNaZY\n"
    "uxeUs2yJNW08yhbB/6J7acmvLqQwiKR6o2QwYjAdBgNVHQ4EFgQU4K3NCMyW055I\n"
    "iDHODww3On8W6lEwHwYDVR0jBBgwFoAU4K3NCMyW055IiDHODww3On8W6lEwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC\n"
    "IQDJcTmapLn8Xno3fqALVnSyJpqUz3ZCOWjLc/mKf29y/AIhAOgFBhnuf7ZEiLLc\n"
    "RekCKtn7PD+FPDpiJ1/uPTbIS941\n"
    "-----END CERTIFICATE-----\n";
constexpr const char* kSelfSignedKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQguNIW+TVvYw2Bk0yV\n"
    "yxVrpBBs+XYYRlQcUNUx2oIUGlOhRANCAASFoGOUg7HY04xQIxmLfP6RltVNKVTr\n"
    "ZxkK6wb3EmAniSCmT6HMNaZYuxeUs2yJNW08yhbB/6J7acmvLqQwiKR6\n"
    "-----END PRIVATE KEY-----\n";

// One HTTP exchange per connection: takes a whole request and answers it with `answer`, or never
// answers when that is empty. With `tls`, over TLS with the certificate above.
class ScriptedServer {
public:
    explicit ScriptedServer(QByteArray answer, bool tls = false)
        : answer_(std::move(answer)), tls_(tls)
    {
        if (tls) {
            auto server = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(kSelfSignedCertificate));
            config.setPrivateKey(QSslKey(kSelfSignedKey, QSsl::Ec));
            server->setSslConfiguration(config);
            server_ = std::move(server);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        EXPECT_TRUE(server_->listen(QHostAddress::LocalHost, 0));
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0 || buffer->size() < end + 4 + ContentLength(buffer->left(end))) {
                        return;
                    }
                    requests_.push_back(*buffer);
                    if (!answer_.isEmpty()) {
                        socket->write(answer_);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }

    std::string Address() const
    {
        return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server_->serverPort());
    }
    const std::vector<QByteArray>& Requests() const { return requests_; }

private:
    static qsizetype ContentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                return line.mid(15).trimmed().toLongLong();
            }
        }
        return 0;
    }

    std::unique_ptr<QTcpServer> server_;
    QByteArray answer_;
    bool tls_;
    std::vector<QByteArray> requests_;
};

QByteArray Answer(int status, const QByteArray& body, const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

const WorldBoardNetwork::Deliver kAtOnce = [](const std::function<void()>& answer) { answer(); };

// Sends through `network` and waits for the one answer.
std::optional<WorldBoardAnswer> Posted(WorldBoardNetwork& network, const std::string& address,
                                       const std::string& json = "{}")
{
    std::optional<WorldBoardAnswer> got;
    int calls = 0;
    network.Post(address, kWorldBoardResultsPath, json, [&](const WorldBoardAnswer& answer) {
        got = answer;
        ++calls;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 20000));
    QTest::qWait(50); // a second call would come now
    EXPECT_EQ(calls, 1);
    return got;
}

TEST(WorldBoardNetwork, PostsTheJsonAndHandsOnTheServersAnswerAsItCame)
{
    ScriptedServer server(Answer(201, R"({"rank":1,"of":1,"better_than":0})"));
    WorldBoardNetwork network(kAtOnce);
    std::optional<WorldBoardAnswer> answer = Posted(network, server.Address(), R"({"key":"k"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, R"({"rank":1,"of":1,"better_than":0})");
    ASSERT_EQ(server.Requests().size(), 1u);
    const QByteArray& request = server.Requests()[0];
    EXPECT_TRUE(request.startsWith("POST /v1/results HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.toLower().contains("\r\ncontent-type: application/json\r\n")) << request.toStdString();
    EXPECT_TRUE(request.endsWith("\r\n\r\n{\"key\":\"k\"}")) << request.toStdString();
}

TEST(WorldBoardNetwork, RefusalsAndRedirectsReachTheShellWithTheirStatus)
{
    struct Case {
        int status;
        QByteArray body, headers;
    };
    for (const Case& c : {Case{409, "{}", {}}, Case{422, R"({"error":"the replay scores 5"})", {}},
                          Case{429, "{}", "Retry-After: 60\r\n"}, Case{503, "", {}},
                          Case{302, "", "Location: /v1/elsewhere\r\n"}}) {
        SCOPED_TRACE(c.status);
        ScriptedServer server(Answer(c.status, c.body, c.headers));
        WorldBoardNetwork network(kAtOnce);
        std::optional<WorldBoardAnswer> answer = Posted(network, server.Address());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->body, c.body.toStdString());
        EXPECT_EQ(server.Requests().size(), 1u); // a redirect is not followed
    }
}

TEST(WorldBoardNetwork, NoServerAStallAnOversizedAnswerOrABadAddressIsNoAnswer)
{
    const WorldBoardLimits quick{.stallMs = 300, .requestMs = 1000, .answerBytes = 1000};
    ScriptedServer silent({});
    ScriptedServer oversized(Answer(200, QByteArray(1001, 'x')));
    std::string gone;
    {
        ScriptedServer closed({});
        gone = closed.Address();
    }
    for (const std::string& address : {silent.Address(), oversized.Address(), gone, std::string("ftp://127.0.0.1")}) {
        SCOPED_TRACE(address);
        WorldBoardNetwork network(kAtOnce, quick);
        std::optional<WorldBoardAnswer> answer = Posted(network, address);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 0);
        EXPECT_EQ(answer->body, "");
    }
}

TEST(WorldBoardNetwork, AServerWhoseCertificateDoesNotHoldNeverSeesTheRequest)
{
    ScriptedServer untrusted(Answer(201, R"({"rank":1,"of":1,"better_than":0})"), true);
    WorldBoardNetwork network(kAtOnce);
    std::optional<WorldBoardAnswer> answer = Posted(network, untrusted.Address(), R"({"key":"k"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST(WorldBoardNetwork, ARequestOnItsWayWhenTheClientGoesIsNeverAnswered)
{
    ScriptedServer silent({});
    bool called = false;
    {
        WorldBoardNetwork network(kAtOnce);
        network.Get(silent.Address(), "/v1/health", [&](const WorldBoardAnswer&) { called = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.Requests().empty(); }, 20000));
    }
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace zp
