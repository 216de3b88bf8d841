// The Lopra board in the headless dump: the N x N cells, an array of columns each holding its rows.
#include "headless/BoardDump.h"

namespace zp {

void DumpLopraBoard(JsonWriter& out, const Lopra& game)
{
    out.BeginObject().Key("cells").BeginArray();
    for (int c = 0; c < game.BoardSize(); ++c) {
        out.BeginArray();
        for (int r = 0; r < game.BoardSize(); ++r) {
            out.Value(std::int64_t(game.Cells()(c, r)));
        }
        out.EndArray();
    }
    out.EndArray().EndObject();
}

} // namespace zp
