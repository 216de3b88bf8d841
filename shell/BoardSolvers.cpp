/*
 * Connects the shell's current board to the four game solvers in two ways. SolveCurrentBoard wraps
 * the current position in a job that runs in process with a stop flag. SolveRequestOf packs mode,
 * work, difficulty and position into raw bytes, and SolveRequested unpacks them, dispatches on the
 * mode byte and runs the same solver without a stop flag. EncodeLine and DecodeLine carry the
 * solved line back as a flat array of 32-bit numbers. Both ends of the byte request must share the
 * layouts of Difficulty and each position type.
 */
#include "shell/BoardSolvers.h"

#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

#include <cstring>
#include <type_traits>

namespace zp {
namespace {

template <typename Rules>
SearchBudget BudgetOf(SolveWork work, const std::atomic<bool>* stop, const LineTold& told)
{
    // Par work gets the larger expansion limit and passes `told` on. Any other work gets the quick
    // limit and a null in that place. Both put the quick limit last.
    if (work != SolveWork::Par) {
        return SearchBudget{Rules::kQuickExpansions, stop, nullptr, Rules::kQuickExpansions};
    }
    return SearchBudget{Rules::kParExpansions, stop, told, Rules::kQuickExpansions};
}

template <typename Rules, typename Solve>
SolveJob Job(typename Rules::Position position, Difficulty difficulty, SolveWork work, Solve solve)
{
    // Position and difficulty are captured by value, so the job can run later even after the board
    // has changed.
    return [position, difficulty, work, solve](const std::atomic<bool>* stop, const LineTold& told) {
        return solve(position, difficulty, BudgetOf<Rules>(work, stop, told));
    };
}

// A request: the mode, the work, the difficulty and the position, each as its bytes.
constexpr std::size_t kRequestHead = 2;

template <typename Rules>
std::vector<unsigned char> Request(std::uint8_t mode, SolveWork work, const Difficulty& difficulty,
                                   const typename Rules::Position& position)
{
    // The position crosses as raw bytes, which memcpy permits only for trivially copyable types.
    static_assert(std::is_trivially_copyable_v<typename Rules::Position>);
    // Byte 0 holds the mode and byte 1 the work, followed by the Difficulty's bytes and then the
    // position's.
    std::vector<unsigned char> bytes(kRequestHead + sizeof(Difficulty) + sizeof(position));
    bytes[0] = mode;
    bytes[1] = static_cast<unsigned char>(work);
    std::memcpy(bytes.data() + kRequestHead, &difficulty, sizeof(Difficulty));
    std::memcpy(bytes.data() + kRequestHead + sizeof(Difficulty), &position, sizeof(position));
    return bytes;
}

template <typename Rules, typename Solve>
std::optional<SolvedLine> Answer(std::span<const unsigned char> request, const LineTold& told, Solve solve)
{
    typename Rules::Position position;
    Difficulty difficulty;
    // The exact size must match this game's position type. A work byte beyond QuickPar is refused
    // before it is cast to SolveWork.
    if (request.size() != kRequestHead + sizeof(Difficulty) + sizeof(position) ||
        request[1] > static_cast<unsigned char>(SolveWork::QuickPar)) {
        return std::nullopt;
    }
    std::memcpy(&difficulty, request.data() + kRequestHead, sizeof(Difficulty));
    std::memcpy(&position, request.data() + kRequestHead + sizeof(Difficulty), sizeof(position));
    // Unlike the jobs from SolveCurrentBoard, this search gets a null stop flag.
    return solve(position, difficulty, BudgetOf<Rules>(SolveWork(request[1]), nullptr, told));
}

// Reads the numbers of an encoded line in turn; `failed` once one was missing.
struct NumberReader {
    std::span<const std::int32_t> numbers;
    std::size_t at = 0;
    bool failed = false;

    std::int32_t Next()
    {
        // Reading past the end yields 0 and marks the reader failed rather than stopping. Decoding
        // carries on and is rejected once, at the end.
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
        // A count is refused when the remaining numbers cannot hold that many items, so a bad
        // count never sizes a huge vector. E.g. with 10 numbers left and 7 per item, at most 1 is
        // allowed.
        if (n < 0 || std::size_t(n) > (numbers.size() - at) / each) {
            failed = true;
            return 0;
        }
        return std::size_t(n);
    }
};

// Bit flags telling which optional parts of a move are real; absent parts are still written, as
// zeros.
enum MoveParts : std::int32_t { HasPress = 1, HasThen = 2, HasKey = 4 };

} // namespace

SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode, SolveWork work)
{
    // Any mode other than the first three is treated as Lopra.
    switch (mode) {
    case ModeKavul:
        return Job<KavulRules>(KavulRules::Of(games.kavul, state), state.difficulty, work, SolveKavul);
    case ModeDrom:
        return Job<DromRules>(DromRules::Of(games.drom, state), state.difficulty, work, SolveDrom);
    case ModeQuarn:
        return Job<QuarnRules>(QuarnRules::Of(games.quarn, state), state.difficulty, work, SolveQuarn);
    default:
        return Job<LopraRules>(LopraRules::Of(games.lopra, state), state.difficulty, work, SolveLopra);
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

std::vector<unsigned char> SolveRequestOf(const GameSet& games, const ShellState& state, std::uint8_t mode,
                                          SolveWork work)
{
    switch (mode) {
    case ModeKavul:
        return Request<KavulRules>(mode, work, state.difficulty, KavulRules::Of(games.kavul, state));
    case ModeDrom:
        return Request<DromRules>(mode, work, state.difficulty, DromRules::Of(games.drom, state));
    case ModeQuarn:
        return Request<QuarnRules>(mode, work, state.difficulty, QuarnRules::Of(games.quarn, state));
    default:
        // This branch writes ModeLopra rather than mode, so an unlisted mode still yields a
        // request that SolveRequested accepts.
        return Request<LopraRules>(ModeLopra, work, state.difficulty, LopraRules::Of(games.lopra, state));
    }
}

std::optional<SolvedLine> SolveRequested(std::span<const unsigned char> request, const LineTold& told)
{
    // Too short even for the head; Answer then checks the full size for the chosen game.
    if (request.size() < kRequestHead) {
        return std::nullopt;
    }
    switch (request[0]) {
    case ModeKavul:
        return Answer<KavulRules>(request, told, SolveKavul);
    case ModeDrom:
        return Answer<DromRules>(request, told, SolveDrom);
    case ModeQuarn:
        return Answer<QuarnRules>(request, told, SolveQuarn);
    case ModeLopra:
        return Answer<LopraRules>(request, told, SolveLopra);
    default:
        return std::nullopt;
    }
}

// par, expanded (low, high), optimal, the moves (parts, press, then, key, marks), the fingerprints (low, high)
std::vector<std::int32_t> EncodeLine(const SolvedLine& line)
{
    // expanded is split into its low and high 32 bits, each stored through uint32 so the bits pass
    // unchanged.
    std::vector<std::int32_t> out{line.par, std::int32_t(std::uint32_t(line.expanded)),
                                  std::int32_t(std::uint32_t(std::uint64_t(line.expanded) >> 32)),
                                  line.optimal ? 1 : 0, std::int32_t(line.moves.size())};
    for (const HintMove& move : line.moves) {
        out.push_back((move.press ? HasPress : 0) | (move.then ? HasThen : 0) | (move.key ? HasKey : 0));
        // Absent points and keys are written as zeros; the parts flags tell them apart from real
        // zeros.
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
    line.optimal = in.Next() != 0;
    // Each move takes at least 7 numbers (parts, two points, key and mark count), each mark 4 and
    // each fingerprint 2.
    line.moves.resize(in.Count(7));
    for (HintMove& move : line.moves) {
        std::int32_t parts = in.Next();
        // Braced initialisers evaluate left to right, so x is read before y.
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
    // A read past the end, or numbers left over, rejects the whole line.
    if (in.failed || in.at != numbers.size()) {
        return std::nullopt;
    }
    return line;
}

} // namespace zp
