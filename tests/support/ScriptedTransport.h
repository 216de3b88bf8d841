// A world board transport that answers from a list, one answer a request (none left: no answer),
// and keeps what was asked; `held` keeps the answers back until Release, as a slow network does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/WorldBoardClient.h"

namespace zp::testing {

class ScriptedTransport : public WorldBoardTransport {
public:
    std::vector<WorldBoardAnswer> answers;
    std::vector<std::string> asked; // "POST address+path body" or "GET address+path"
    bool held = false;

    void Post(const std::string& address, const std::string& path, const std::string& json,
              std::function<void(const WorldBoardAnswer&)> done) override
    {
        Answer("POST " + address + path + " " + json, std::move(done));
    }
    void Get(const std::string& address, const std::string& path,
             std::function<void(const WorldBoardAnswer&)> done) override
    {
        Answer("GET " + address + path, std::move(done));
    }
    // Gives the answers held back, in order.
    void Release()
    {
        held = false;
        while (!waiting_.empty()) {
            std::function<void()> next = std::move(waiting_.front());
            waiting_.erase(waiting_.begin());
            next();
        }
    }

private:
    void Answer(std::string request, std::function<void(const WorldBoardAnswer&)> done)
    {
        asked.push_back(std::move(request));
        WorldBoardAnswer answer = answers.empty() ? WorldBoardAnswer{} : answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        if (held) {
            waiting_.push_back([answer, done = std::move(done)] { done(answer); });
        } else {
            done(answer);
        }
    }
    std::vector<std::function<void()>> waiting_;
};

} // namespace zp::testing
