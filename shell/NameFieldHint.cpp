// The name field's refusal: what an edit brought in, the table's character check, and the words.
#include "shell/NameFieldHint.h"

#include <algorithm>

#include "scores/Cp1252.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The part of `after` that an edit of `before` put in: what lies between the longest common
// start and end, widened to whole characters.
std::string_view Inserted(std::string_view before, std::string_view after)
{
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) {
        ++start;
    }
    while (start > 0 && start < after.size() && IsContinuationByte(after[start])) {
        --start;
    }
    std::size_t end = 0;
    std::size_t room = std::min(before.size(), after.size()) - start;
    while (end < room && before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    while (end > 0 && IsContinuationByte(after[after.size() - end])) {
        --end;
    }
    return after.substr(start, after.size() - end - start);
}

} // namespace

std::string NameFieldHint(std::int32_t language, std::string_view before, std::string_view after)
{
    std::string refused = RefusedNameCharacters(Inserted(before, after));
    return refused.empty() ? std::string() : NameFieldRefusalText(language, refused);
}

} // namespace zp
