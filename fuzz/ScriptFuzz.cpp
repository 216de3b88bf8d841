// Fuzz target: the headless driver's script reader on any text, one line after another on one
// session. A line is run or refused with a message; every dump is one line of valid JSON.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/BmpFile.h"
#include "fuzz/FuzzCheck.h"
#include "headless/HeadlessSession.h"

using zp::fuzz::Require;

namespace {

// Just enough of a JSON reader to tell whether a dump is well formed, strict UTF-8 included.
class JsonCheck {
public:
    // Keeps only a view of the text, so the dumped string must outlive the check; at_ is never
    // reset, so each object checks once.
    explicit JsonCheck(std::string_view text) : text_(text) {}

    // Reads exactly one value with optional whitespace around it, and succeeds only if nothing
    // else follows: "{} x" stops at 3 with size 4 and fails.
    bool Valid()
    {
        Blank();
        if (!Value(0)) {
            return false;
        }
        Blank();
        return at_ == text_.size();
    }

private:
    bool Value(int depth)
    {
        // A value inside more than 64 containers is refused, which bounds the recursion; running
        // off the end also fails here, as in "[1,".
        if (depth > 64 || at_ >= text_.size()) {
            return false;
        }
        char c = text_[at_];
        if (c == '{') {
            return Container('}', depth, true);
        }
        if (c == '[') {
            return Container(']', depth, false);
        }
        if (c == '"') {
            return String();
        }
        // Literals are matched as a prefix only, so in "truex" the stray x is caught later by the
        // enclosing container or by Valid.
        for (std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(at_, word.size()) == word) {
                at_ += word.size();
                return true;
            }
        }
        // Anything else must be a number; a string that starts with a letter fails there because
        // it has no digit.
        return Number();
    }

    // Expects at_ on the opening bracket. An empty container closes at once; otherwise members
    // repeat while a comma follows, so "[1,]" fails when Value meets the ']'.
    bool Container(char close, int depth, bool object)
    {
        ++at_;
        Blank();
        if (Take(close)) {
            return true;
        }
        do {
            Blank();
            if (object) {
                if (!String()) {
                    return false;
                }
                Blank();
                if (!Take(':')) {
                    return false;
                }
                Blank();
            }
            if (!Value(depth + 1)) {
                return false;
            }
            Blank();
        } while (Take(','));
        return Take(close);
    }

    bool String()
    {
        if (!Take('"')) {
            return false;
        }
        while (at_ < text_.size()) {
            unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Raw control bytes must be escaped inside a JSON string.
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++at_;
                if (at_ >= text_.size()) {
                    return false;
                }
                char e = text_[at_++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i, ++at_) {
                        if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_]))) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
                continue;
            }
            if (c < 0x80) {
                ++at_;
                continue;
            }
            // The lead byte gives the count of continuation bytes: 110xxxxx one, 1110xxxx two,
            // 11110xxx three. A stray continuation byte or 0xF8 and above gives 0 and fails. The
            // >= also demands a byte after the sequence, which the closing quote needs anyway.
            std::size_t extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
            if (extra == 0 || at_ + extra >= text_.size()) {
                return false;
            }
            // 0x3F >> extra masks the lead byte's payload: 0x1F, 0x0F or 0x07. For example, C3 A9
            // gives 0x03 << 6 | 0x29 = 0xE9.
            std::uint32_t cp = c & (0x3F >> extra);
            for (std::size_t i = 1; i <= extra; ++i) {
                unsigned char b = static_cast<unsigned char>(text_[at_ + i]);
                if ((b & 0xC0) != 0x80) {
                    return false;
                }
                cp = cp << 6 | (b & 0x3F);
            }
            constexpr std::uint32_t kLowest[4] = {0, 0x80, 0x800, 0x10000};
            // Refuses overlong forms (C0 80 decodes to 0, below 0x80), values past 0x10FFFF and
            // surrogates; this is what makes the check strict UTF-8.
            if (cp < kLowest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                return false;
            }
            at_ += extra + 1;
        }
        return false;
    }

    // An optional minus, then an integer part with no leading zero, then an optional fraction and
    // exponent that each need a digit: "01" and "1." fail, while "-0.5e+3" passes. text_[digits]
    // is read only after at_ == digits has shown that a digit is there.
    bool Number()
    {
        std::size_t start = at_;
        Take('-');
        std::size_t digits = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        if (at_ == digits || (text_[digits] == '0' && at_ - digits > 1)) {
            return false;
        }
        if (Take('.')) {
            std::size_t fraction = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            }
            if (at_ == fraction) {
                return false;
            }
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            std::size_t exponent = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            }
            if (at_ == exponent) {
                return false;
            }
        }
        return at_ > start;
    }

    bool Take(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Blank()
    {
        // Only JSON's four whitespace characters count as blank.
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::vector<std::string_view> Words(std::string_view line)
{
    // Everything from '#' on is dropped before the split. The views point into line: "tick 5 # x"
    // gives {"tick", "5"}.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r\n", at)) != std::string_view::npos) {
        std::size_t end = line.find_first_of(" \t\r\n", at);
        end = end == std::string_view::npos ? line.size() : end;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A program directory with small pictures: the reader is what is fuzzed, not the drawing.
const std::string& ProgramDir()
{
    // Built once per process; each picture is a single-colour 4×4 image, so loading it costs
    // little.
    static const std::string dir = [] {
        std::string d = zp::fuzz::ScratchDir();
        for (const char* name : {"b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"}) {
            std::vector<unsigned char> bytes = zp::EncodeBmp(zp::Bitmap(4, 4, zp::Rgb(1, 2, 3)));
            std::ofstream(d + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           std::streamsize(bytes.size()));
        }
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Quick pars: a whole par takes seconds under the sanitizers, and an input may ask for many.
    zp::HeadlessSession session(ProgramDir(), nullptr,
                                std::make_unique<zp::ThreadParSource>(nullptr, zp::SolveWork::QuickPar));
    std::size_t lines = 0;
    // Counts before each line, so at most 256 lines run and the rest of the input is ignored.
    while (!text.empty() && lines++ < 256) {
        // The newline is left out of the line; a last line without one is taken whole.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        std::vector<std::string_view> words = Words(line);
        // frame writes wherever it is told; a tick count is the script's own loop.
        if (!words.empty() && words[0] == "frame") {
            continue;
        }
        // Skips tick arguments longer than three characters: "tick 999" runs, while "tick 1000"
        // and "tick 0001" are skipped.
        if (words.size() > 1 && words[0] == "tick" && words[1].size() > 3) {
            continue;
        }
        std::string out;
        std::optional<std::string> error = session.Run(line, out);
        // A refused line must carry a non-empty message; a line that runs may still write dumps to
        // out.
        Require(!error || !error->empty(), "a refused line says why");
        std::string_view dumped(out);
        // Out may hold several dumps. Each must end in '\n' and be valid JSON on its own; a
        // trailing piece without a newline fails.
        while (!dumped.empty()) {
            std::size_t newline = dumped.find('\n');
            Require(newline != std::string_view::npos, "every dump ends its line");
            Require(JsonCheck(dumped.substr(0, newline)).Valid(), "every dump is valid JSON");
            dumped.remove_prefix(newline + 1);
        }
    }
    return 0;
}
