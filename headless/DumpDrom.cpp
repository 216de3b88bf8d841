// The Drom board in the headless dump.
#include "headless/BoardDump.h"

namespace zp {

void DumpDromBoard(JsonWriter& out, const Drom&)
{
    out.BeginObject().EndObject();
}

} // namespace zp
