// A small, strict reader for the flat JSON objects a server answers with.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

// The top-level members of an object whose values are whole numbers or strings. Other values
// (nested objects and arrays included) are read to check the text and then passed over.
struct JsonMembers {
    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> texts;
};

// None unless the whole text is one JSON object (nested at most 32 deep).
std::optional<JsonMembers> ReadJsonMembers(std::string_view text);

} // namespace zp
