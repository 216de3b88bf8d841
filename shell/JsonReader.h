// A small, strict reader for the flat JSON objects a server answers with.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// The top-level members of an object whose values are whole numbers or strings, and its arrays of
// such objects (a table's rows). Other values are read to check the text and then passed over.
struct JsonMembers {
    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<JsonMembers>> lists;
};

// None unless the whole text is one JSON object (nested at most 32 deep).
std::optional<JsonMembers> ReadJsonMembers(std::string_view text);

} // namespace zp
