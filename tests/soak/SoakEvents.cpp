// The soak's seeded event stream.
#include "tests/soak/SoakEvents.h"

#include <array>
#include <cstdlib>

#include "games/drom/DromSheet.h"
#include "games/quarn/QuarnLayout.h"

namespace zp::soak {
namespace {

struct Direction {
    int dx, dy;
};
constexpr std::array<Direction, 4> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Arrow keys and the numeric pad, by direction as above.
constexpr std::array<std::array<int, 2>, 4> kDirectionKeys{{{39, 102}, {37, 100}, {40, 98}, {38, 104}}};

// Names as players type them: plain, with umlauts and the euro sign, too long, with a comma,
// with characters the table cannot hold, blank.
const std::array<const char*, 9> kNames{
    "Ann", "J\xc3\xbcrgen M\xc3\xbc\xc3\x9fig", "\xe2\x82\xac uro", "Smith, Jr.",
    "Far too long a name for the name field",
    "\xce\xa9mega \xe2\x98\x85", "  padded  ", "x", "\xc2\xa0"};

int Counterpart(int type) { return type % 2 == 1 ? type + 1 : type - 1; }

// Whether one of the up to eight cells around (c, r) holds the type, placed or not: the rules
// then refuse it there.
bool QuarnTypeNear(const Quarn& q, int c, int r, int type)
{
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            int cc = c + dc;
            int rr = r + dr;
            bool around = (dc != 0 || dr != 0) && cc >= 0 && rr >= 0 && cc < q.Side() && rr < q.Side();
            if (around && std::abs(q.Board().At(cc, rr)) == type) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::uint64_t EventSource::Draw()
{
    // splitmix64: the same numbers on every platform and library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string EventSource::ButtonSuffix()
{
    switch (Below(4)) {
    case 0:
        return " right";
    case 1:
        return " middle";
    case 2:
        return " left";
    default:
        return "";
    }
}

std::string EventSource::PressIn(int left, int top, int width, int height)
{
    int x = left + Below(std::max(width, 1));
    int y = top + Below(std::max(height, 1));
    return "press " + std::to_string(x) + " " + std::to_string(y) + ButtonSuffix();
}

std::vector<std::string> EventSource::Opening()
{
    static const char* const languages[] = {"english", "german", "close"};
    std::vector<std::string> lines;
    lines.push_back(std::string("answer language ") + languages[Below(3)]);
    lines.push_back("answer highscore ok " + std::string(kNames[std::size_t(Below(int(kNames.size())))]));
    lines.push_back("start " + std::to_string(Draw() & 0xFFFFFFFFu));
    return lines;
}

std::string EventSource::Next(HeadlessSession& session)
{
    const ShellState& s = session.Form().State();
    std::uint8_t state = s.GameState[s.GameMode];
    if ((state == Solved || state == NoMoves) && Chance(30)) {
        return Chance(80) ? "mix" : "mix" + ButtonSuffix();
    }
    // Now and then a stretch of play with little else in between, so that boards reach their end
    // and the high-score table fills; between stretches the buttons interrupt play often.
    if (focus_ > 0) {
        --focus_;
        if (state != Solved && state != NoMoves && Chance(90)) {
            return BoardMove(session);
        }
    } else if (Chance(1)) {
        focus_ = 200 + Below(400);
    }
    int roll = Below(1000);
    if (roll < 450) {
        return Chance(75) ? BoardMove(session) : RandomBoardPress(session);
    }
    if (roll < 600) {
        return "tick " + std::to_string(session.Form().kavul().Moving() ? 8 + Below(33) : 1 + Below(30));
    }
    if (roll < 640) {
        if (Chance(85)) {
            return "key " + std::to_string(kDirectionKeys[std::size_t(Below(4))][std::size_t(Below(2))]);
        }
        return "key " + std::to_string(Below(65536));
    }
    if (roll < 690) {
        // Anywhere, the zones and the palette included, and now and then beyond the play area.
        if (Chance(10)) {
            int x = Below(700) - 100;
            int y = Below(500) - 100;
            return "press " + std::to_string(x) + " " + std::to_string(y) + ButtonSuffix();
        }
        return PressIn(0, 0, kPlayWidth, kPlayHeight);
    }
    if (roll < 725) {
        return "mix" + ButtonSuffix();
    }
    if (roll < 745) {
        return "size" + ButtonSuffix();
    }
    if (roll < 765) {
        return Chance(50) ? "colours" + ButtonSuffix() : PressIn(455, 16, 32, 32);
    }
    if (roll < 805) {
        return "oops";
    }
    if (roll < 820) {
        return "game " + std::to_string(Below(4));
    }
    if (roll < 830) {
        return "highscores";
    }
    if (roll < 845) {
        return Chance(50) ? "sound on" : "sound off";
    }
    if (roll < 860) {
        return Chance(50) ? "music on" : "music off";
    }
    if (roll < 975) {
        return Answer();
    }
    if (roll < 990) {
        static const char* const buttons[] = {"tongue", "help", "about", "homepage"};
        return buttons[Below(4)];
    }
    // The end-game question; answered yes it would end the run, so only asked while the
    // standing answer is no.
    return session.Frontend().answers.endGameYes ? "answer endgame no" : "close";
}

std::string EventSource::Answer()
{
    int roll = Below(100);
    if (roll < 40) {
        return Chance(75) ? "answer newgame yes" : "answer newgame no";
    }
    if (roll < 80) {
        if (Chance(15)) {
            return "answer highscore cancel";
        }
        if (Chance(20)) {
            return "answer highscore ok";
        }
        return "answer highscore ok " + std::string(kNames[std::size_t(Below(int(kNames.size())))]);
    }
    if (roll < 88) {
        return Chance(20) ? "answer clear on" : "answer clear off";
    }
    if (roll < 94) {
        static const char* const languages[] = {"english", "german", "close"};
        return std::string("answer language ") + languages[Below(3)];
    }
    return "answer endgame no";
}

std::string EventSource::RandomBoardPress(HeadlessSession& session)
{
    MainForm& form = session.Form();
    switch (form.State().GameMode) {
    case ModeKavul: {
        const KavulLayout& l = form.kavul().Layout();
        return PressIn(l.left - 8, l.top - 8, 32 * l.columns + 16, 32 * l.rows + 16);
    }
    case ModeDrom:
        return PressIn(form.drom().Left() - 8, 15, 32 * form.drom().Columns() + 16, 9 * 32 + 16);
    case ModeQuarn: {
        int side = form.quarn().Side();
        return PressIn(quarn::BoardLeft(side) - 8, quarn::BoardTop(side) - 8, 42 * side + 16, 42 * side + 16);
    }
    default: {
        const Lopra& l = form.lopra();
        return PressIn(l.Left() - 8, l.Top() - 8, 35 * l.BoardSize() + 16, 35 * l.BoardSize() + 16);
    }
    }
}

std::string EventSource::BoardMove(HeadlessSession& session)
{
    switch (session.Form().State().GameMode) {
    case ModeKavul:
        return KavulMove(session);
    case ModeDrom:
        return DromMove(session);
    case ModeQuarn:
        return QuarnMove(session);
    default:
        return LopraMove(session);
    }
}

std::string EventSource::KavulMove(HeadlessSession& session)
{
    const Kavul& k = session.Form().kavul();
    if (k.Moving()) {
        return "tick " + std::to_string(8 + Below(33));
    }
    std::vector<int> open;
    for (int d = 0; d < 4; ++d) {
        if (k.CanMove(kDirections[std::size_t(d)].dx, kDirections[std::size_t(d)].dy)) {
            open.push_back(d);
        }
    }
    int d = open.empty() || Chance(5) ? Below(4) : open[std::size_t(Below(int(open.size())))];
    if (!open.empty() && Chance(30)) {
        // The dearest move: the one that crosses the most eaten pills, which cost their points
        // back, so that the score meets its floor of 0.
        int dearest = -1;
        for (int o : open) {
            Direction dir = kDirections[std::size_t(o)];
            int v = k.Cells().At(k.Column() + dir.dx, k.Row() + dir.dy);
            int cost = 0;
            for (int step = 2; step <= v; ++step) {
                cost += std::max(0, -k.Cells().At(k.Column() + dir.dx * step, k.Row() + dir.dy * step));
            }
            if (cost > dearest) {
                dearest = cost;
                d = o;
            }
        }
    }
    if (Chance(60)) {
        return "key " + std::to_string(kDirectionKeys[std::size_t(d)][std::size_t(Below(2))]);
    }
    // A press on any cell of the row or column on that side: only the direction counts.
    const KavulLayout& l = k.Layout();
    Direction dir = kDirections[std::size_t(d)];
    int steps = dir.dx > 0   ? l.columns - 1 - k.Column()
                : dir.dx < 0 ? k.Column()
                : dir.dy > 0 ? l.rows - 1 - k.Row()
                             : k.Row();
    if (steps <= 0) {
        return "key " + std::to_string(kDirectionKeys[std::size_t(d)][0]);
    }
    int n = 1 + Below(steps);
    int c = k.Column() + dir.dx * n;
    int r = k.Row() + dir.dy * n;
    return PressIn(l.left + 32 * c, l.top + 32 * r, 32, 32);
}

std::string EventSource::DromMove(HeadlessSession& session)
{
    const Drom& g = session.Form().drom();
    int columns = g.Columns();
    // Cells that belong to a group of two or more: those with a same-coloured edge neighbour.
    std::vector<std::array<int, 2>> movable;
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            int v = g.Cells()(c, r);
            if (v == 0) {
                continue;
            }
            bool pair = (c < columns && g.Cells()(c + 1, r) == v) || (r < kDromRows && g.Cells()(c, r + 1) == v) ||
                        (c > 1 && g.Cells()(c - 1, r) == v) || (r > 1 && g.Cells()(c, r - 1) == v);
            if (pair) {
                movable.push_back({c, r});
            }
        }
    }
    if (movable.empty()) {
        return RandomBoardPress(session);
    }
    auto [c, r] = movable[std::size_t(Below(int(movable.size())))];
    dromsheet::Point at = dromsheet::CellOrigin(g.Left(), c, r);
    return PressIn(at.x, at.y, 32, 32);
}

std::string EventSource::QuarnMove(HeadlessSession& session)
{
    const Quarn& q = session.Form().quarn();
    const int side = q.Side();
    // A move is a cell and the type to apply; the palette press comes first when that type is
    // not selected yet. Moves the rules accept, in the order of preference: dissolving an object
    // with its counterpart, then placing another type where none of it stands near (which, once
    // the placed objects turn back, reshuffles a board whose objects all block each other).
    struct Move {
        int c, r, type;
    };
    std::vector<Move> dissolving;
    std::vector<Move> placing;
    for (int c = 0; c < side; ++c) {
        for (int r = 0; r < side; ++r) {
            int v = q.Board().At(c, r);
            for (int k = 1; v > 0 && k <= quarn::kTypeCount; ++k) {
                if (k != v && !QuarnTypeNear(q, c, r, k)) {
                    (k == Counterpart(v) ? dissolving : placing).push_back({c, r, k});
                }
            }
        }
    }
    const std::vector<Move>& moves = !dissolving.empty() && !Chance(3) ? dissolving : placing;
    if (moves.empty()) {
        return RandomBoardPress(session);
    }
    // Those of the selected type first: a palette press for every move would leave the board as
    // it was.
    std::vector<Move> selected;
    for (const Move& m : moves) {
        if (m.type == q.Selected()) {
            selected.push_back(m);
        }
    }
    const std::vector<Move>& from = selected.empty() || Chance(5) ? moves : selected;
    Move m = from[std::size_t(Below(int(from.size())))];
    if (m.type != q.Selected() && Chance(90)) {
        quarn::Point item = quarn::PalettePosition(m.type);
        return PressIn(item.x + 4, item.y + 4, 40, 40);
    }
    return PressIn(quarn::BoardLeft(side) + 42 * m.c, quarn::BoardTop(side) + 42 * m.r, 42, 42);
}

std::string EventSource::LopraMove(HeadlessSession& session)
{
    const Lopra& l = session.Form().lopra();
    int n = l.BoardSize();
    struct Push {
        int c, r, d;
    };
    std::vector<Push> accepted;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int s = l.Cells()(c, r);
            if (s == 0) {
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                int tc = c + kDirections[std::size_t(d)].dx, tr = r + kDirections[std::size_t(d)].dy;
                if (tc >= 0 && tr >= 0 && tc < n && tr < n && Lopra::LopraClass(s, l.Cells()(tc, tr)) > 0) {
                    accepted.push_back({c, r, d});
                }
            }
        }
    }
    if (accepted.empty() || Chance(10)) {
        return RandomBoardPress(session);
    }
    Push p = accepted[std::size_t(Below(int(accepted.size())))];
    // A press pushes away from where it lands: the opposite side of the plate's middle.
    Direction d = kDirections[std::size_t(p.d)];
    int x = l.Left() + 35 * p.c + 17 - 9 * d.dx + (d.dx == 0 ? Below(7) - 3 : 0);
    int y = l.Top() + 35 * p.r + 17 - 9 * d.dy + (d.dy == 0 ? Below(7) - 3 : 0);
    return "press " + std::to_string(x) + " " + std::to_string(y) + ButtonSuffix();
}

} // namespace zp::soak
