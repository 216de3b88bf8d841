// The DROM board in the headless dump: the columns in use, top row first, and the tile map.
#include "headless/BoardDump.h"

namespace zp {

void DumpDromBoard(JsonWriter& out, const Drom& game)
{
    out.BeginObject();
    out.Key("cells").BeginArray();
    for (int c = 1; c <= game.Columns(); ++c) {
        out.BeginArray();
        for (int r = 1; r <= kDromRows; ++r) {
            out.Value(std::int64_t(game.Cells()(c, r)));
        }
        out.EndArray();
    }
    out.EndArray();
    out.Key("tileMap").Array(game.TileMap());
    out.EndObject();
}

} // namespace zp
