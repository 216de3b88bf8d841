// A small writer for one-line JSON objects: the headless driver's output and the world board's requests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of an object.
    JsonWriter& Key(std::string_view name);
    JsonWriter& Value(std::int64_t number);
    JsonWriter& Value(double number);
    JsonWriter& Value(bool flag);
    JsonWriter& Value(std::string_view text);
    JsonWriter& Null();

    template <typename Container>
    JsonWriter& Array(const Container& values)
    {
        BeginArray();
        for (const auto& v : values) {
            Value(static_cast<std::int64_t>(v));
        }
        return EndArray();
    }

    const std::string& Text() const { return out_; }

private:
    void Separate();
    void WriteString(std::string_view text);

    std::string out_;
    std::vector<bool> first_; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace zp
