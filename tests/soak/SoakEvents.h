// The soak's event stream: script lines drawn from a seeded generator, looking at the session
// only to aim (presses onto the board, moves that the rules accept, ticks for a running move).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless/HeadlessSession.h"

namespace zp::soak {

class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : state_(seed) {}

    // The standing answers and the start line that open every run.
    std::vector<std::string> Opening();
    // The next line for the session as it stands.
    std::string Next(HeadlessSession& session);

private:
    std::uint64_t Draw();
    int Below(int n) { return int(Draw() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    std::string ButtonSuffix();
    std::string PressIn(int left, int top, int width, int height);

    std::string BoardMove(HeadlessSession& session);
    std::string RandomBoardPress(HeadlessSession& session);
    std::string KavulMove(HeadlessSession& session);
    std::string DromMove(HeadlessSession& session);
    std::string QuarnMove(HeadlessSession& session);
    std::string LopraMove(HeadlessSession& session);
    std::string Answer();

    std::uint64_t state_;
    int focus_ = 0; // lines left in the current stretch of play
};

} // namespace zp::soak
