// The browser module's embedded assets: only the few it reads itself (the digit strip, and the
// clips the page decodes), packed into its files under /embedded by scripts/build-web.sh. The
// page shows its other pictures from the site's own files.
#include "assets/EmbeddedAssets.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace zp {

std::span<const unsigned char> EmbeddedAsset(std::string_view name)
{
    // Read once; the spans handed out stay valid for the whole run.
    static std::map<std::string, std::vector<unsigned char>, std::less<>> read;
    auto found = read.find(name);
    if (found == read.end()) {
        std::ifstream in("/embedded/" + std::string(name), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        found = read.emplace(std::string(name), std::move(bytes)).first;
    }
    return found->second;
}

} // namespace zp
