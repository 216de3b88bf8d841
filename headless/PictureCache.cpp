/*
 * Caches pictures by path under a mutex; a file is read outside the lock, so two first requests
 * may both read it, and emplace keeps whichever entry arrived first.
 */
#include "headless/PictureCache.h"

#include "core/BmpFile.h"

namespace zp {

std::optional<Bitmap> PictureCache::Read(const std::string& path)
{
    {
        std::lock_guard lock(mutex_);
        auto found = pictures_.find(path);
        if (found != pictures_.end()) {
            return found->second;
        }
    }
    std::optional<Bitmap> picture = ReadBmpFile(path);
    if (picture) {
        std::lock_guard lock(mutex_);
        pictures_.emplace(path, *picture);
    }
    return picture;
}

} // namespace zp
