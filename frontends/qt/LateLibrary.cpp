// Opening a shared library and finding its functions with the dynamic loader. The library stays
// loaded for the rest of the run: what was found in it is kept for good.
#include "frontends/qt/LateLibrary.h"

#include <dlfcn.h>

namespace zp {

LateLibrary::LateLibrary(const char* file)
    : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), complete_(handle_ != nullptr)
{
}

void* LateLibrary::Lookup(const char* name) const { return handle_ == nullptr ? nullptr : dlsym(handle_, name); }

} // namespace zp
