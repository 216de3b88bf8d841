// A rewrite of a damaged settings file keeps what every untouched line meant: the cases the
// settings fuzzer found.
#include <gtest/gtest.h>

#include "settings/IniFormat.h"

namespace zp {
namespace {

TEST(IniRewrite, CarriageReturnsBeforeANewlineNeverChangeWhatALineMeans)
{
    const struct {
        const char* text;
        const char* section;
        const char* name;
        const char* value;
    } cases[] = {
        {"[common]\r\r\nmode=3\r\n", "common", "mode", "3"},       // a header with two CRs
        {"[common]\nplayer=Ann\r\r\r\n", "common", "player", "Ann"}, // a value with three
        {"[common]\r\nsound=0\r\r", "common", "sound", "0"},       // the last line, no newline
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        IniFile file = IniFile::Parse(c.text);
        EXPECT_EQ(file.Get(c.section, c.name), c.value);
        file.Set("common", "tmode", "2");
        IniFile rewritten = IniFile::Parse(file.Text());
        EXPECT_EQ(rewritten.Get(c.section, c.name), c.value);
        EXPECT_EQ(rewritten.Get("common", "tmode"), "2");
    }
}

} // namespace
} // namespace zp
