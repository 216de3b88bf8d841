// Game pictures read once and handed out as copies, for a process that deals many boards one after
// another in sessions of their own (the server's replays): reading them is most of a short
// replay's work. Safe to share between threads.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/Bitmap.h"

namespace zp {

class PictureCache {
public:
    // The picture at `path`, read the first time it is asked for; a picture that cannot be read is
    // asked for again next time.
    std::optional<Bitmap> Read(const std::string& path);

private:
    std::mutex mutex_;
    std::map<std::string, Bitmap> pictures_;
};

} // namespace zp
