// The KAVUL board in the headless dump: the cells in use, the KAVUL's place and its animation.
#include "headless/BoardDump.h"

namespace zp {

void DumpKavulBoard(JsonWriter& out, const Kavul& game)
{
    const KavulLayout& layout = game.Layout();
    out.BeginObject();
    out.Key("cells").BeginArray();
    for (int column = 0; column < layout.columns; ++column) {
        out.BeginArray();
        for (int row = 0; row < layout.rows; ++row) {
            out.Value(std::int64_t(game.Cells().At(column, row)));
        }
        out.EndArray();
    }
    out.EndArray();
    out.Key("col").Value(std::int64_t(game.Column()));
    out.Key("row").Value(std::int64_t(game.Row()));
    out.Key("moving").Value(game.Moving());
    out.Key("frame").Value(std::int64_t(game.Frame()));
    out.EndObject();
}

} // namespace zp
