// The name field's hint: nothing for an edit the table can hold, the refused characters in the
// player's language for one it cannot, judging only what the edit brought in.
#include <gtest/gtest.h>

#include "shell/NameFieldHint.h"

namespace zp {
namespace {

constexpr const char* kGerman = "Die Bestenliste speichert nur westeuropäische Schriftzeichen, nicht: ";
constexpr const char* kEnglish = "The high-score table stores only Western European characters, not: ";

TEST(NameFieldHint, NamesWhatAnEditBringsInThatTheTableCannotHold)
{
    const struct {
        std::int32_t language;
        const char* before;
        const char* after;
        std::string hint;
    } cases[] = {
        {1, "Mr. Brain", "Jürgen Öß €", ""},
        {0, "Mr. Brain", "", ""},
        {1, "", "Łukasz Ω", std::string(kGerman) + "Ł Ω"},
        {0, "Mr. Brain", "Łukasz Ω", std::string(kEnglish) + "Ł Ω"},
        {-1, "Ann", "An😀n", std::string(kEnglish) + "😀"},
        {0, "Ann", "Anñ", ""},
        // A character that shares its first byte with the one it replaces is judged whole.
        {0, "Zoé", "Zoè", ""},
        {0, "Zoé", "ZoĚ", std::string(kEnglish) + "Ě"},
        // A name that already holds such a character can still be mended around it.
        {0, "Łukasz", "Łuka", ""},
        {0, "Łukasz", "Łukasz K", ""},
        {0, "Łukasz", "Łukasz Ω", std::string(kEnglish) + "Ω"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameFieldHint(c.language, c.before, c.after), c.hint) << c.before << " -> " << c.after;
    }
}

} // namespace
} // namespace zp
