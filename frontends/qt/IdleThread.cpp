#include "frontends/qt/IdleThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zp {

void LowerThisThread()
{
    // Nice 19 (Linux keeps a nice value per thread): anything else that wants the core gets it
    // first, yet a machine kept busy by other programs still sees its par come. SCHED_IDLE would
    // leave the thread nothing at all while both cores are taken.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
}

} // namespace zp
