/*
 * Implements LowerThisThread by setting the priority through the current thread's pseudo-handle.
 */
#include "frontends/win32/IdleThread.h"

#include <windows.h>

namespace zp {

void LowerThisThread() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE); }

} // namespace zp
