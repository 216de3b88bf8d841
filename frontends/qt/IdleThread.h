// The par worker's manners on Linux: it takes a core only where that core would idle otherwise.
#pragma once

namespace zp {

// Lowers the calling thread (not the process) to nice 19.
void LowerThisThread();

} // namespace zp
