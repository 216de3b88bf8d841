// The Quarn board in the headless dump.
#include "headless/BoardDump.h"

namespace zp {

void DumpQuarnBoard(JsonWriter& out, const Quarn&)
{
    out.BeginObject().EndObject();
}

} // namespace zp
