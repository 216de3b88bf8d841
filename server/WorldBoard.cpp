// Routes and the checks every request passes before its handler: its address's rate, CORS.
#include "server/WorldBoard.h"

#include <httplib.h>
#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <variant>

#include "core/GameState.h"
#include "server/BoundedTaskQueue.h"
#include "server/GameNames.h"
#include "server/Sha256.h"
#include "server/Submission.h"
#include "shell/DailyBoard.h"

namespace zp::server {
namespace {

constexpr int kDefaultTop = 10;
// Connections the kernel holds while every thread is busy; the library listens with only 5.
constexpr int kListenBacklog = 1024;

// Subclassed only to reach svr_sock_, the listening socket the library holds.
class Listener : public httplib::Server {
public:
    // Listening again on a listening socket only changes its backlog.
    void WidenBacklog() { ::listen(svr_sock_, kListenBacklog); }
};
// The largest top a request may ask for, which also caps each board at 100 cached variants.
constexpr int kMaxTop = 100;

void Send(httplib::Response& res, int status, const nlohmann::json& body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Send(httplib::Response& res, const Refusal& refusal) { Send(res, refusal.status, refusal.body); }

// A request's path as a log line may hold it: no control characters that a terminal would obey.
std::string Printable(std::string text)
{
    // Each control byte becomes '?', so an escape byte in a path cannot reach the terminal and the
    // line keeps its length.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return text;
}

} // namespace

WorldBoard::WorldBoard(ResultStore& store, WorldBoardOptions options)
    : store_(store), options_(std::move(options)), perAddress_(options_.addressPerMinute),
      perKey_(options_.keyPerMinute), boards_(options_.boardLife), http_(std::make_unique<Listener>())
{
    // Tests may supply a clock and a log sink; otherwise the system clock's Unix seconds and
    // standard error are used.
    if (!options_.unixNow) {
        options_.unixNow = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        };
    }
    if (!options_.log) {
        options_.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
    const int threads = options_.threads;
    const std::size_t queued = options_.maxQueued;
    // The library calls this factory for its worker pool, and each pool is a BoundedTaskQueue
    // built from threads and maxQueued.
    http_->new_task_queue = [threads, queued] { return new BoundedTaskQueue(threads, queued); };
    // The library refuses bodies over maxBody with 413 before any handler sees them.
    http_->set_payload_max_length(options_.maxBody);
    // A client that stalls for 5 seconds while sending or receiving loses its connection, which
    // frees its thread.
    http_->set_read_timeout(5);
    http_->set_write_timeout(5);
    // A connection kept alive holds its thread while it idles: not for long.
    http_->set_keep_alive_timeout(1);
    http_->set_keep_alive_max_count(20);
    Routes();
}

WorldBoard::~WorldBoard() = default;

int WorldBoard::Bind(const std::string& host, int port)
{
    // Port 0 takes any free port and returns it, while a named port returns itself when bound;
    // failure gives -1 either way.
    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound > 0) {
        // Only a listening socket can have its backlog widened, so this runs after binding and
        // before Serve.
        static_cast<Listener&>(*http_).WidenBacklog();
    }
    return bound;
}

bool WorldBoard::Serve() { return http_->listen_after_bind(); }

void WorldBoard::Stop() { http_->stop(); }

void WorldBoard::Routes()
{
    // The path and status only: bodies (which hold the player's key) and headers are never logged.
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        // remote_addr comes from the socket rather than from the request text, so only the method
        // and the path need cleaning.
        options_.log(req.remote_addr + " " + Printable(req.method) + " " + Printable(req.path) + " " +
                     std::to_string(res.status));
    });

    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const std::string origin = req.get_header_value("Origin");
        const auto& allowed = options_.corsOrigins;
        // Only an exact match with a listed origin gets CORS headers; Vary keeps caches from
        // giving one origin's answer to another.
        const bool corsAllowed = !origin.empty() && std::find(allowed.begin(), allowed.end(), origin) != allowed.end();
        if (corsAllowed) {
            res.set_header("Access-Control-Allow-Origin", origin);
            res.set_header("Vary", "Origin");
        }
        // Runs before routing, for preflights too, so every request, even to an unknown path,
        // spends a token of its address's bucket.
        if (!perAddress_.Allow(AddressBucket(req.remote_addr))) {
            Send(res, MakeRefusal(429, "too many requests from this address; try again in a minute"));
            res.set_header("Retry-After", "60");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Preflights are answered here because no route handles OPTIONS; an origin that is not
        // listed gets 403.
        if (req.method == "OPTIONS") {
            res.status = corsAllowed ? 204 : 403;
            if (corsAllowed) {
                res.set_header("Access-Control-Allow-Methods", "GET, POST");
                res.set_header("Access-Control-Allow-Headers", "Content-Type");
                res.set_header("Access-Control-Max-Age", "86400");
            }
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // The statuses the library answers itself (404, 413, ...) get a JSON body as well.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // A refusal a handler already wrote is kept; only the library's own empty error answers
        // are filled in.
        if (res.body.empty()) {
            Send(res, MakeRefusal(res.status, res.status == 413   ? "the body is too large"
                                              : res.status == 404 ? "no such resource"
                                                                  : "the request cannot be served"));
        }
    });
    // Any exception thrown by a handler is logged and answered with the same 503 body, whatever
    // was thrown.
    http_->set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            options_.log(std::string("error: ") + e.what());
        } catch (...) {
            options_.log("error: unknown");
        }
        Send(res, MakeRefusal(503, "the result store is not available"));
    });

    http_->Get("/v1/health", [this](const httplib::Request&, httplib::Response& res) {
        bool healthy = store_.Healthy();
        Send(res, healthy ? 200 : 503, {{"status", healthy ? "ok" : "database unavailable"}});
    });

    http_->Get(R"(/v1/daily/(\d{4}-\d{2}-\d{2}))", [](const httplib::Request& req, httplib::Response& res) {
        std::optional<CalendarDay> day = ParseDay(req.matches[1].str());
        if (!day) {
            Send(res, MakeRefusal(400, "not a day"));
            return;
        }
        nlohmann::json boards = nlohmann::json::object();
        // One code per game, keyed by the game's name, for any valid day the path names.
        for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
            boards[GameName(mode)] = EncodeBoardCode(DailyBoard(mode, *day));
        }
        Send(res, 200, {{"date", FormatDay(*day)}, {"boards", boards}});
    });

    http_->Get(R"(/v1/leaderboard/(\d{4}-\d{2}-\d{2})/([A-Z]{1,8}))", [this](const httplib::Request& req,
                                                                          httplib::Response& res) {
        std::optional<CalendarDay> day = ParseDay(req.matches[1].str());
        // The path admits 1 to 8 capital letters; GameOfName narrows them to the known games.
        if (!day || !GameOfName(req.matches[2].str())) {
            Send(res, MakeRefusal(400, "not a day and a game"));
            return;
        }
        int top = kDefaultTop;
        if (req.has_param("top")) {
            const std::string text = req.get_param_value("top");
            // At most 3 digits reach stoi, so it cannot overflow; 0 and 101 to 999 are then
            // refused by range.
            if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(text) < 1 || std::stoi(text) > kMaxTop) {
                Send(res, MakeRefusal(400, "top must be 1 to " + std::to_string(kMaxTop)));
                return;
            }
            top = std::stoi(text);
        }
        const BoardKey board{FormatDay(*day), req.matches[2].str()};
        const std::string boardName = board.day + "/" + board.game;
        // Each top value is cached on its own for the board, so top=10 and top=20 keep separate
        // answers.
        const std::string variant = std::to_string(top);
        const BoardCache::Clock::time_point now = BoardCache::Clock::now();
        std::optional<std::string> answer = boards_.Find(boardName, variant, now);
        if (!answer) {
            std::int64_t of = 0;
            nlohmann::json rows = nlohmann::json::array();
            // Top fills of with the board's full count, which may be larger than the number of
            // rows returned.
            for (const BoardRow& row : store_.Top(board, top, of)) {
                rows.push_back({{"rank", row.rank}, {"name", row.name}, {"score", row.score}});
            }
            answer = nlohmann::json{{"rows", rows}, {"of", of}}.dump();
            // The answer is kept as dumped text, so a cache hit is sent without building the JSON
            // again.
            boards_.Keep(boardName, variant, *answer, now);
        }
        res.status = 200;
        res.set_content(*answer, "application/json");
    });

    http_->Post("/v1/results", [this](const httplib::Request& req, httplib::Response& res) {
        std::variant<Submission, Refusal> read = ReadSubmission(req.body, options_.replay.maxLines);
        if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
            Send(res, *refusal);
            return;
        }
        const Submission& s = std::get<Submission>(read);
        // Only the hash is used from here on: as the rate key, in the store lookup and in the
        // stored row.
        const std::string keyHash = HexSha256(s.key);
        // The per-key token is spent before the costly replay, so the replays for one key are
        // bounded by keyPerMinute.
        if (!perKey_.Allow(keyHash)) {
            Send(res, MakeRefusal(429, "too many results from this player; try again in a minute"));
            res.set_header("Retry-After", "60");
            return;
        }
        // This cheap duplicate check before the replay avoids replaying results that could never
        // be stored.
        if (store_.Has(s.board, keyHash)) {
            Send(res, MakeRefusal(409, "this player has a result on this board already"));
            return;
        }
        // Today is read on each request, so the accepted days move with the clock without a
        // restart.
        const CalendarDay today = DayOfUnixTime(options_.unixNow());
        std::optional<Refusal> refusal = VerifySubmission(s, today, options_.programDir, options_.replay, pictures_);
        if (refusal) {
            Send(res, *refusal);
            return;
        }
        std::optional<Standing> standing = store_.Add({s.board, keyHash, s.name, s.score});
        // Another request for the same key may have been stored between Has and Add; the store's
        // unique key makes Add the final word.
        if (!standing) {
            Send(res, MakeRefusal(409, "this player has a result on this board already"));
            return;
        }
        // Every cached answer for this board is dropped, so the next leaderboard read includes the
        // new result.
        boards_.Forget(s.board.day + "/" + s.board.game);
        // Rank 4 of 5 with 1 lower gives better_than 100 * 1 / 4 = 25.
        Send(res, 201,
             {{"rank", standing->rank}, {"of", standing->of}, {"better_than", BetterThanPercent(*standing)}});
    });
}

} // namespace zp::server
