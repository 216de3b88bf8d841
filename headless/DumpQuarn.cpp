// The Quarn board in the headless dump: the N x N cells column first, the selected type and the
// object, placed and free-move counts the end tests read.
#include "headless/BoardDump.h"

namespace zp {

void DumpQuarnBoard(JsonWriter& out, const Quarn& game)
{
    out.BeginObject();
    out.Key("cells").BeginArray();
    for (int column = 0; column < game.Side(); ++column) {
        out.BeginArray();
        for (int row = 0; row < game.Side(); ++row) {
            out.Value(std::int64_t(game.Board().At(column, row)));
        }
        out.EndArray();
    }
    out.EndArray();
    out.Key("selected").Value(std::int64_t(game.Selected()));
    out.Key("P").Value(std::int64_t(game.ObjectCount()));
    out.Key("Q").Value(std::int64_t(game.PlacedCount()));
    out.Key("C").Value(std::int64_t(game.FreeMoves()));
    out.EndObject();
}

} // namespace zp
