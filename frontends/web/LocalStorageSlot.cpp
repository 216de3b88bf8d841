#include "frontends/web/LocalStorageSlot.h"

#include <emscripten.h>

#include <cstdlib>

namespace zp {
namespace {

// A copy on the C heap that the caller frees, or null when the item is absent or the storage is
// closed to the page.
EM_JS(char*, zpStorageLoad, (const char* item), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(item));
    } catch (e) {
    }
    if (text === null) {
        return 0;
    }
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, zpStorageSave, (const char* item, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0; // full, or closed to the page
    }
});

} // namespace

std::optional<std::string> LocalStorageSlot::Load()
{
    char* text = zpStorageLoad(kItem);
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string copy(text);
    std::free(text);
    return copy;
}

bool LocalStorageSlot::Save(const std::string& text) { return zpStorageSave(kItem, text.c_str()) != 0; }

} // namespace zp
