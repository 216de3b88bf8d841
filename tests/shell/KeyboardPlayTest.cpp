// Playing by keyboard: the cursor walks the cells and palette a click would hit, its presses are
// the very clicks (same board, score and sounds afterwards), the shortcuts reach the tool buttons'
// handlers before KAVUL, and a mouse press hides the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/quarn/QuarnLayout.h"
#include "shell/KeyboardPlay.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

using testing::ScriptRunner;

const char* const kStart = "answer language english\nstart 7\n";

struct Keys {
    ScriptRunner run;
    KeyboardPlay keys{run.Form()};

    explicit Keys(int game) { run.Run(std::string(kStart) + "game " + std::to_string(game)); }
    void Press(std::vector<std::uint16_t> codes)
    {
        for (std::uint16_t code : codes) {
            keys.KeyDown(code, false);
        }
    }
    ZoneRect Mark()
    {
        std::optional<CursorMark> mark = keys.Mark();
        EXPECT_TRUE(mark.has_value());
        return mark ? mark->rect : ZoneRect{};
    }
    std::vector<int>& Effects() { return run.Session().Frontend().effects; }
};

// The same session driven by mouse presses, to hold the keyboard's results against.
struct Clicks {
    ScriptRunner run;
    explicit Clicks(int game) { run.Run(std::string(kStart) + "game " + std::to_string(game)); }
    void At(int x, int y) { run.Run("press " + std::to_string(x) + " " + std::to_string(y)); }
    void AtMiddle(const ZoneRect& r) { At(r.left + r.width / 2, r.top + r.height / 2); }
};

TEST(KeyboardPlay, TheFirstKeyShowsTheCursorOnlyAndArrowsStopAtTheEdges)
{
    Keys k(ModeDrom);
    EXPECT_FALSE(k.keys.Mark());
    DromField before = k.run.Form().drom().Cells();
    k.Press({vk::kEnter});
    ZoneRect start = k.Mark();
    EXPECT_EQ(k.run.Form().drom().Cells(), before); // shown, not pressed
    k.Press({vk::kLeft, vk::kUp});
    EXPECT_EQ(k.Mark().left, start.left - 32);
    EXPECT_EQ(k.Mark().top, start.top - 32);
    for (int i = 0; i < 20; ++i) {
        k.Press({vk::kRight, vk::kDown});
    }
    ZoneRect corner = k.Mark();
    EXPECT_EQ(corner.left + corner.width, k.run.Form().drom().Left() + 32 * k.run.Form().drom().Columns());
    EXPECT_EQ(corner.top, 23 + 32 * (kDromRows - 1));
    // A mouse press hides it; the next key shows it where it was.
    k.keys.MousePressed();
    EXPECT_FALSE(k.keys.Mark());
    k.Press({vk::kSpace});
    EXPECT_EQ(k.Mark().left, corner.left);
}

TEST(KeyboardPlay, EnterAndSpacePressTheMarkedCellAsALeftClick)
{
    for (int game : {int(ModeDrom), int(ModeQuarn)}) {
        SCOPED_TRACE(game);
        Keys k(game);
        Clicks c(game);
        k.Press({vk::kEnter, vk::kLeft, vk::kUp});
        for (std::uint16_t press : {vk::kEnter, vk::kSpace}) {
            ZoneRect marked = k.Mark();
            k.Press({press});
            c.AtMiddle(marked);
            k.Press({vk::kRight});
        }
        EXPECT_EQ(k.run.Form().drom().Cells(), c.run.Form().drom().Cells());
        EXPECT_EQ(k.run.Form().quarn().Board(), c.run.Form().quarn().Board());
        EXPECT_EQ(k.run.State().Score, c.run.State().Score);
        EXPECT_EQ(k.Effects(), c.run.Session().Frontend().effects);
        EXPECT_FALSE(k.Effects().empty());
    }
}

TEST(KeyboardPlay, TabTakesTheQuarnCursorToThePaletteWhereEnterChoosesTheMarkedType)
{
    Keys k(ModeQuarn);
    k.Press({vk::kTab, vk::kTab}); // shown on the board, then over to the palette
    ZoneRect marked = k.Mark();
    int selected = k.run.Form().quarn().Selected();
    quarn::Point p = quarn::PalettePosition(selected);
    EXPECT_EQ(marked.left, p.x);
    EXPECT_EQ(marked.top, p.y);
    k.Press({k.run.Form().quarn().Selected() % 2 == 1 ? vk::kRight : vk::kLeft, vk::kDown, vk::kEnter});
    int chosen = k.run.Form().quarn().Selected();
    EXPECT_NE(chosen, selected);
    EXPECT_EQ(k.Mark().left, quarn::PalettePosition(chosen).x);
    EXPECT_EQ(k.Mark().top, quarn::PalettePosition(chosen).y);
    k.Press({vk::kTab});
    EXPECT_EQ(k.Mark().width, quarn::kCellPitch); // back on the board
}

TEST(KeyboardPlay, EnterTakesALopraPlateUpAndAnArrowPushesItAsAClickOnTheFarSide)
{
    const struct {
        std::uint16_t arrow;
        int dx, dy;
    } pushes[] = {{vk::kRight, -10, 0}, {vk::kLeft, 10, 0}, {vk::kDown, 0, -10}, {vk::kUp, 0, 10}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.arrow);
        Keys k(ModeLopra);
        Clicks c(ModeLopra);
        k.Press({vk::kEnter});
        ZoneRect marked = k.Mark();
        k.Press({vk::kEnter});
        EXPECT_TRUE(k.keys.Mark()->holding);
        k.Press({push.arrow});
        EXPECT_FALSE(k.keys.Mark()->holding);
        c.At(marked.left + 17 + push.dx, marked.top + 17 + push.dy);
        EXPECT_EQ(k.run.Form().lopra().Cells(), c.run.Form().lopra().Cells());
        EXPECT_EQ(k.Effects(), c.run.Session().Frontend().effects);
        // The cursor went along with the plate only when the push was accepted.
        bool moved = k.run.Form().lopra().Cells() != Clicks(ModeLopra).run.Form().lopra().Cells();
        EXPECT_EQ(k.Mark().left, marked.left + (moved ? 35 * (-push.dx / 10) : 0));
        EXPECT_EQ(k.Mark().top, marked.top + (moved ? 35 * (-push.dy / 10) : 0));
    }
    // Escape puts a plate down again without a push.
    Keys k(ModeLopra);
    k.Press({vk::kEnter, vk::kEnter, vk::kEscape, vk::kLeft});
    EXPECT_FALSE(k.keys.Mark()->holding);
    EXPECT_EQ(k.run.Form().lopra().Cells(), Clicks(ModeLopra).run.Form().lopra().Cells());
}

TEST(KeyboardPlay, ShortcutsReachTheToolButtonsBeforeKavulAndKavulKeepsItsKeys)
{
    Keys k(ModeKavul);
    Clicks c(ModeKavul);
    // KAVUL's own keys go through untouched, and the keyboard cursor never shows in KAVUL.
    k.Press({vk::kRight, vk::kDown});
    c.run.Form().FormKeyDown(vk::kRight);
    c.run.Form().FormKeyDown(vk::kDown);
    EXPECT_EQ(k.run.Session().Dump(), c.run.Session().Dump());
    EXPECT_FALSE(k.keys.Mark());
    EXPECT_FALSE(k.keys.KeyDown(vk::kTab, false)); // Tab moves the focus

    k.keys.KeyDown(vk::kF1, false);
    EXPECT_EQ(k.run.Session().Frontend().helpTopic, "The_game");

    Keys d(ModeDrom);
    d.Press({vk::kEnter});
    for (int i = 0; i < kDromMaxColumns && d.run.State().CurrentScore() == 0; ++i) {
        d.Press({vk::kEnter, vk::kRight}); // until a group goes: the board is in play
    }
    ASSERT_NE(d.run.State().CurrentScore(), 0);
    EXPECT_TRUE(d.keys.KeyDown(vk::kZ, true));
    EXPECT_EQ(d.run.State().CurrentScore(), 0); // Oops
    DromField before = d.run.Form().drom().Cells();
    d.Press({vk::kEnter});
    d.keys.KeyDown(vk::kF2, false);
    EXPECT_EQ(d.run.Session().Frontend().dialogs.back(), "TNewGameDlg");
    EXPECT_NE(d.run.Form().drom().Cells(), before);
}

TEST(KeyboardPlay, HShowsAHintInEveryGame)
{
    for (int game : {ModeKavul, ModeDrom, ModeQuarn, ModeLopra}) {
        Keys k(game);
        k.run.Form().WaitPar();
        EXPECT_TRUE(k.keys.KeyDown(MainForm::kHintKey, false));
        EXPECT_TRUE(k.run.Form().Hinted()) << "game " << game;
    }
}

} // namespace
} // namespace zp
