// The Kavul board in the headless dump.
#include "headless/BoardDump.h"

namespace zp {

void DumpKavulBoard(JsonWriter& out, const Kavul&)
{
    out.BeginObject().EndObject();
}

} // namespace zp
