// The Lopra board in the headless dump.
#include "headless/BoardDump.h"

namespace zp {

void DumpLopraBoard(JsonWriter& out, const Lopra&)
{
    out.BeginObject().EndObject();
}

} // namespace zp
