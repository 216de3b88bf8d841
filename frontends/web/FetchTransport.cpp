/*
 * Sends world board requests through the page's fetch, each under a fresh ticket whose callback
 * waits in waiting_ until the page reports the answer through Answered. Answered takes the
 * callback out, reads status and body from the page, frees the page's heap copy, and calls back
 * once. A ticket that is unknown or already answered is ignored, so each callback runs at most
 * once.
 */
#include "frontends/web/FetchTransport.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace zp {
namespace {

EM_JS(void, zpFetch, (int ticket, const char* method, const char* url, const char* body), {
    ZP.fetch(ticket, UTF8ToString(method), UTF8ToString(url), UTF8ToString(body));
});
// The answer's body on the C heap, for the caller to free; its status into *status.
EM_JS(char*, zpFetched, (int ticket, int* status), {
    const answer = ZP.fetched(ticket);
    HEAP32[status >> 2] = answer.status;
    return ZP.heapString(answer.body);
});
EM_JS(void, zpFetchDropAll, (), { ZP.fetchDropAll(); });

} // namespace

FetchTransport::~FetchTransport() { zpFetchDropAll(); }

void FetchTransport::Post(const std::string& address, const std::string& path, const std::string& json,
                          std::function<void(const WorldBoardAnswer&)> done)
{
    Start("POST", address + path, json, std::move(done));
}

void FetchTransport::Get(const std::string& address, const std::string& path,
                         std::function<void(const WorldBoardAnswer&)> done)
{
    Start("GET", address + path, "", std::move(done));
}

void FetchTransport::Start(const char* method, const std::string& url, const std::string& body,
                           std::function<void(const WorldBoardAnswer&)> done)
{
    // Pre-increment makes the first ticket 1, then 2, 3 and so on, so ticket 0 is never handed
    // out.
    const int ticket = ++lastTicket_;
    waiting_.emplace(ticket, std::move(done));
    zpFetch(ticket, method, url.c_str(), body.c_str());
}

void FetchTransport::Answered(int ticket)
{
    auto waiting = waiting_.find(ticket);
    if (waiting == waiting_.end()) {
        return;
    }
    // The callback is moved out and its entry erased before it runs, so a second Answered for the
    // same ticket finds nothing.
    std::function<void(const WorldBoardAnswer&)> done = std::move(waiting->second);
    waiting_.erase(waiting);
    WorldBoardAnswer answer;
    char* body = zpFetched(ticket, &answer.status);
    // The body is copied into the string first, so freeing the page's buffer next leaves answer
    // intact.
    answer.body = body;
    std::free(body);
    done(answer);
}

} // namespace zp
