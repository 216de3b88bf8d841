#include "shell/BoardSolvers.h"

#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

#include <cstring>
#include <type_traits>

namespace zp {
namespace {

template <typename Rules, typename Solve>
SolveJob Job(typename Rules::Position position, Difficulty difficulty, Solve solve)
{
    return [position, difficulty, solve](const std::atomic<bool>* stop) {
        SearchBudget budget{Rules::kParExpansions, stop};
        return solve(position, difficulty, budget);
    };
}

// A request: the mode, the difficulty and the position, each as its bytes.
template <typename Rules>
std::vector<unsigned char> Request(std::uint8_t mode, const Difficulty& difficulty, const typename Rules::Position& position)
{
    static_assert(std::is_trivially_copyable_v<typename Rules::Position>);
    std::vector<unsigned char> bytes(1 + sizeof(Difficulty) + sizeof(position));
    bytes[0] = mode;
    std::memcpy(bytes.data() + 1, &difficulty, sizeof(Difficulty));
    std::memcpy(bytes.data() + 1 + sizeof(Difficulty), &position, sizeof(position));
    return bytes;
}

template <typename Rules, typename Solve>
std::optional<SolvedLine> Answer(std::span<const unsigned char> request, Solve solve)
{
    typename Rules::Position position;
    Difficulty difficulty;
    if (request.size() != 1 + sizeof(Difficulty) + sizeof(position)) {
        return std::nullopt;
    }
    std::memcpy(&difficulty, request.data() + 1, sizeof(Difficulty));
    std::memcpy(&position, request.data() + 1 + sizeof(Difficulty), sizeof(position));
    return solve(position, difficulty, SearchBudget{Rules::kParExpansions, nullptr});
}

// Reads the numbers of an encoded line in turn; `failed` once one was missing.
struct NumberReader {
    std::span<const std::int32_t> numbers;
    std::size_t at = 0;
    bool failed = false;

    std::int32_t Next()
    {
        if (at >= numbers.size()) {
            failed = true;
            return 0;
        }
        return numbers[at++];
    }
    // A count that the rest of the numbers can hold, each item taking `each` numbers.
    std::size_t Count(std::size_t each)
    {
        std::int32_t n = Next();
        if (n < 0 || std::size_t(n) > (numbers.size() - at) / each) {
            failed = true;
            return 0;
        }
        return std::size_t(n);
    }
};

enum MoveParts : std::int32_t { HasPress = 1, HasThen = 2, HasKey = 4 };

} // namespace

SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return Job<KavulRules>(KavulRules::Of(games.kavul, state), state.difficulty, SolveKavul);
    case ModeDrom:
        return Job<DromRules>(DromRules::Of(games.drom, state), state.difficulty, SolveDrom);
    case ModeQuarn:
        return Job<QuarnRules>(QuarnRules::Of(games.quarn, state), state.difficulty, SolveQuarn);
    default:
        return Job<LopraRules>(LopraRules::Of(games.lopra, state), state.difficulty, SolveLopra);
    }
}

std::uint64_t CurrentFingerprint(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return KavulRules::Key(KavulRules::Of(games.kavul, state));
    case ModeDrom:
        return DromRules::Key(DromRules::Of(games.drom, state));
    case ModeQuarn:
        return QuarnRules::Key(QuarnRules::Of(games.quarn, state));
    default:
        return LopraRules::Key(LopraRules::Of(games.lopra, state));
    }
}

std::vector<unsigned char> SolveRequestOf(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return Request<KavulRules>(mode, state.difficulty, KavulRules::Of(games.kavul, state));
    case ModeDrom:
        return Request<DromRules>(mode, state.difficulty, DromRules::Of(games.drom, state));
    case ModeQuarn:
        return Request<QuarnRules>(mode, state.difficulty, QuarnRules::Of(games.quarn, state));
    default:
        return Request<LopraRules>(ModeLopra, state.difficulty, LopraRules::Of(games.lopra, state));
    }
}

std::optional<SolvedLine> SolveRequested(std::span<const unsigned char> request)
{
    if (request.empty()) {
        return std::nullopt;
    }
    switch (request[0]) {
    case ModeKavul:
        return Answer<KavulRules>(request, SolveKavul);
    case ModeDrom:
        return Answer<DromRules>(request, SolveDrom);
    case ModeQuarn:
        return Answer<QuarnRules>(request, SolveQuarn);
    case ModeLopra:
        return Answer<LopraRules>(request, SolveLopra);
    default:
        return std::nullopt;
    }
}

// par, expanded (low, high), the moves (parts, press, then, key, marks), the fingerprints (low, high)
std::vector<std::int32_t> EncodeLine(const SolvedLine& line)
{
    std::vector<std::int32_t> out{line.par, std::int32_t(std::uint32_t(line.expanded)),
                                  std::int32_t(std::uint32_t(std::uint64_t(line.expanded) >> 32)),
                                  std::int32_t(line.moves.size())};
    for (const HintMove& move : line.moves) {
        out.push_back((move.press ? HasPress : 0) | (move.then ? HasThen : 0) | (move.key ? HasKey : 0));
        PlayAreaPoint press = move.press.value_or(PlayAreaPoint{});
        PlayAreaPoint then = move.then.value_or(PlayAreaPoint{});
        out.insert(out.end(), {press.x, press.y, then.x, then.y, std::int32_t(move.key.value_or(0)),
                               std::int32_t(move.marks.size())});
        for (const PixelRect& r : move.marks) {
            out.insert(out.end(), {r.left, r.top, r.right, r.bottom});
        }
    }
    out.push_back(std::int32_t(line.fingerprints.size()));
    for (std::uint64_t f : line.fingerprints) {
        out.insert(out.end(), {std::int32_t(std::uint32_t(f)), std::int32_t(std::uint32_t(f >> 32))});
    }
    return out;
}

std::optional<SolvedLine> DecodeLine(std::span<const std::int32_t> numbers)
{
    NumberReader in{numbers};
    SolvedLine line;
    line.par = in.Next();
    std::uint64_t low = std::uint32_t(in.Next());
    line.expanded = std::int64_t(low | std::uint64_t(std::uint32_t(in.Next())) << 32);
    line.moves.resize(in.Count(7));
    for (HintMove& move : line.moves) {
        std::int32_t parts = in.Next();
        PlayAreaPoint press{in.Next(), in.Next()};
        PlayAreaPoint then{in.Next(), in.Next()};
        std::int32_t key = in.Next();
        if (parts & HasPress) {
            move.press = press;
        }
        if (parts & HasThen) {
            move.then = then;
        }
        if (parts & HasKey) {
            move.key = std::uint16_t(key);
        }
        move.marks.resize(in.Count(4));
        for (PixelRect& r : move.marks) {
            r = PixelRect{in.Next(), in.Next(), in.Next(), in.Next()};
        }
    }
    line.fingerprints.resize(in.Count(2));
    for (std::uint64_t& f : line.fingerprints) {
        std::uint64_t lowPart = std::uint32_t(in.Next());
        f = lowPart | std::uint64_t(std::uint32_t(in.Next())) << 32;
    }
    if (in.failed || in.at != numbers.size()) {
        return std::nullopt;
    }
    return line;
}

} // namespace zp
