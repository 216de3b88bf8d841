// The par worker's manners on Windows: it takes a core only where that core would idle otherwise.
#pragma once

namespace zp {

// Lowers the calling thread (not the process) to THREAD_PRIORITY_IDLE.
void LowerThisThread();

} // namespace zp
