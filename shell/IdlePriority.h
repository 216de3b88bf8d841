// The par worker's manners: it takes one core only where that core would idle otherwise, so that
// neither the window nor anything else on the machine ever waits for it.
#pragma once

namespace zp {

// Lowers the calling thread (not the process) to the lowest priority the system has.
void RunAtIdlePriority();

} // namespace zp
