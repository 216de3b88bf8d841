// The window as a screen reader and a keyboard player meet it: the tool buttons and the score
// named through Active Accessibility in the player's language, Tab into the tool bar where the
// arrows walk and Space presses, the zoom with the edge that snaps to it, and the dialogs as they
// hold and give back what the player sees and types.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <commctrl.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frontends/win32/MainWindow.h"
#include "frontends/win32/SnappedFrame.h"

namespace zp {
namespace {

// A window of the program for one test; the quit message its end posts is taken away again, so
// that it cannot end a later test's dialog.
class Window {
public:
    // The body runs only after both members are built, so these writes reach the store after the
    // MainWindow exists but before any test calls Create. Music is turned off and the mode and
    // language come from the arguments. CoInitializeEx gives this thread the apartment that the
    // Active Accessibility calls below need, and the destructor balances it.
    explicit Window(std::int32_t language, std::uint8_t mode = ModeDrom)
    {
        settings.Write("common", "tongue", std::to_string(language));
        settings.Write("common", "music", "0");
        settings.Write("common", "mode", std::to_string(mode));
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    // The window goes first so that the quit message its end posts is already queued; the loop
    // then removes only WM_QUIT messages. A later test's modal dialog would otherwise see the quit
    // and end at once. COM is released last, once nothing of the window is left.
    ~Window()
    {
        window.reset();
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        CoUninitialize();
    }
    // Gives pointer-like access to the MainWindow; it is valid only until the destructor resets
    // it.
    MainWindow& operator*() { return *window; }
    MainWindow* operator->() { return window.get(); }

    // Declared before the window on purpose: members are built in declaration order, and the
    // window is handed this store when it is made.
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(settings, ZP_PROGRAM_DIR);
};

// Holds the accessible object of a window's client area and owns one reference to it, released on
// destruction. The object stays null if AccessibleObjectFromWindow fails, so callers check it
// before use.
struct Spoken {
    IAccessible* object = nullptr;
    explicit Spoken(HWND window)
    {
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    }
    ~Spoken()
    {
        if (object != nullptr) {
            object->Release();
        }
    }
    // The member pointer picks which IAccessible text getter is asked (name by default,
    // description or keyboard shortcut below) for the 1-based child id. Any result other than
    // S_OK, S_FALSE included, or a null BSTR reads as an empty string. The length is taken from
    // SysStringLen and the BSTR is freed before returning.
    std::wstring Text(long child, HRESULT (STDMETHODCALLTYPE IAccessible::*what)(VARIANT, BSTR*) = &IAccessible::get_accName)
    {
        VARIANT id{};
        id.vt = VT_I4;
        id.lVal = child;
        BSTR text = nullptr;
        if ((object->*what)(id, &text) != S_OK || text == nullptr) {
            return L"";
        }
        std::wstring result(text, SysStringLen(text));
        SysFreeString(text);
        return result;
    }
    // Returns -1 when the role does not come back as an integer, for instance when the call leaves
    // the variant empty.
    long Role(long child)
    {
        VARIANT id{}, role{};
        id.vt = VT_I4;
        id.lVal = child;
        object->get_accRole(id, &role);
        return role.vt == VT_I4 ? role.lVal : -1;
    }
};

// Child 0 is the tool bar itself, so tool i is child 1 + i and the score is the child after the
// last tool; that is why the count below is kToolCount + 1.
constexpr long kMixChild = 1 + MixTool;
constexpr long kScoreChild = 1 + kToolCount;

// The size check comes first so that the subtraction cannot wrap; "New game (F2)" ends with
// "(F2)".
bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The language order matters: the pass with 0 fills `english`, and the pass with 1 compares every
// tool's name against it.
TEST(Window, ToolButtonsAndTheScoreAreNamedInThePlayersLanguage)
{
    std::map<long, std::wstring> english;
    for (std::int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        Window w(language);
        ASSERT_TRUE(w->Create());
        Spoken bar(w->Tools().Handle());
        ASSERT_NE(bar.object, nullptr) << "no accessible object for the tool bar";
        long count = 0;
        bar.object->get_accChildCount(&count);
        ASSERT_EQ(count, kToolCount + 1);
        for (long child = 1; child <= kToolCount; ++child) {
            std::wstring name = bar.Text(child);
            EXPECT_FALSE(name.empty()) << child;
            EXPECT_FALSE(bar.Text(child, &IAccessible::get_accDescription).empty()) << child;
            if (language == 0) {
                english[child] = name;
            } else {
                EXPECT_NE(name, english[child]) << child << " is the same in both languages";
            }
        }
        EXPECT_EQ(bar.Text(kMixChild), language == 1 ? L"Neues Spiel" : L"New game");
        EXPECT_EQ(bar.Role(kMixChild), ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(bar.Role(1 + SoundTool), ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_EQ(bar.Role(1 + QuarnTool), ROLE_SYSTEM_RADIOBUTTON);
        // The description is the hint, which names the key that does the same.
        EXPECT_TRUE(EndsWith(bar.Text(kMixChild, &IAccessible::get_accDescription), L"(F2)"));
        EXPECT_TRUE(EndsWith(bar.Text(1 + OopsTool, &IAccessible::get_accDescription),
                             language == 1 ? L"(Strg+Z)" : L"(Ctrl+Z)"));
        EXPECT_EQ(bar.Text(1 + HelpTool, &IAccessible::get_accKeyboardShortcut), L"F1");

        // The score is read as the label and the number, and follows the game.
        EXPECT_EQ(bar.Text(kScoreChild), language == 1 ? L"Punkte: 0" : L"Score: 0");
        // The score is set straight in the game state, then painted and presented; the accessible
        // name must follow without any input event.
        w->Form().State().CurrentScore() = 1234;
        w->Form().scoreboxPaint();
        w->Present();
        EXPECT_EQ(bar.Text(kScoreChild), language == 1 ? L"Punkte: 1234" : L"Score: 1234");
    }
}

// Keys are sent with SendMessageW, which runs the window procedure before returning, so focus and
// the focused tool can be checked on the next line.
TEST(Window, TabReachesTheToolBarWhereTheArrowsWalkSpacePressesAndEscapeGoesBack)
{
    Window w(0);
    ASSERT_TRUE(w->Create());
    HWND main = w->Handle();
    HWND bar = w->Tools().Handle();
    // The window is shown and brought to the front before SetFocus so that the board holds the
    // keyboard; the assert ends the test if the desktop does not allow this.
    ShowWindow(main, SW_SHOW);
    SetForegroundWindow(main);
    SetFocus(main);
    ASSERT_EQ(GetFocus(), main) << "the board has the keyboard at the start";
    auto key = [](HWND to, WPARAM code) { SendMessageW(to, WM_KEYDOWN, code, 0); };

    key(main, VK_TAB);
    ASSERT_EQ(GetFocus(), bar);
    EXPECT_EQ(w->Tools().FocusedTool(), MixTool);
    key(bar, VK_RIGHT);
    key(bar, VK_RIGHT);
    EXPECT_EQ(w->Tools().FocusedTool(), SizeTool);
    // The column count is taken before Space so that a change proves the size button was pressed
    // rather than merely focused.
    int columns = w->Form().drom().Columns();
    key(bar, VK_SPACE);
    EXPECT_NE(w->Form().drom().Columns(), columns) << "Space pressed the size button";
    key(bar, VK_LEFT);
    key(bar, VK_LEFT);
    key(bar, VK_LEFT);
    // Three steps left from the size button pass the start of the bar and wrap to the far end;
    // four more reach the LOPRA button, which Return then presses.
    EXPECT_EQ(w->Tools().FocusedTool(), ZinkyTool) << "the arrows go round";
    for (int i = 0; i < 4; ++i) {
        key(bar, VK_LEFT);
    }
    ASSERT_EQ(w->Tools().FocusedTool(), LopraTool);
    key(bar, VK_RETURN);
    EXPECT_EQ(w->Form().State().GameMode, ModeLopra);
    key(bar, VK_ESCAPE);
    EXPECT_EQ(GetFocus(), main);
}

// SetZoom may refuse a factor the screen cannot hold, so the test skips rather than fails when
// Zoom still is not 2 afterwards.
TEST(Window, TheZoomGrowsTheWindowByWholeFactorsAndIsRemembered)
{
    Window w(0);
    ASSERT_TRUE(w->Create());
    RECT client;
    GetClientRect(w->Handle(), &client);
    int width = client.right, height = client.bottom;
    w->SetZoom(2);
    if (w->Zoom() != 2) {
        GTEST_SKIP() << "the screen has no room for the window at 2x";
    }
    GetClientRect(w->Handle(), &client);
    EXPECT_EQ(client.right, 2 * width);
    EXPECT_EQ(client.bottom, 2 * height);
    EXPECT_EQ(w.settings.Read("common", "zoom"), "2");

    // A press at the doubled place reaches the game where a 1x press would: the colour zone.
    int colours = w->Form().State().difficulty.gcmode;
    RECT tools;
    GetClientRect(w->Tools().Handle(), &tools);
    // Only the game's point (470, 30) is doubled; the tool bar's real height is added unscaled
    // because the board starts below it.
    SendMessageW(w->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(2 * 470, tools.bottom + 2 * 30));
    EXPECT_NE(w->Form().State().difficulty.gcmode, colours);

    // An edge dragged a little snaps back to the whole factor; dragged most of the way, to the next.
    RECT frame;
    GetWindowRect(w->Handle(), &frame);
    RECT dragged = frame;
    // From 2x the client width is 2w; moving the edge in by w/4 leaves 1.75w, which snaps back to
    // 2, so the right edge returns to where it was.
    dragged.right -= width / 4;
    SendMessageW(w->Handle(), WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&dragged));
    EXPECT_EQ(dragged.right, frame.right);
    EXPECT_EQ(w->Zoom(), 2);
    dragged = frame;
    // Moving in by 3w/4 leaves 1.25w, which snaps to 1. The frame then narrows by exactly one w,
    // since the borders keep their size.
    dragged.right -= width * 3 / 4;
    SendMessageW(w->Handle(), WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&dragged));
    EXPECT_EQ(w->Zoom(), 1);
    EXPECT_EQ(dragged.right - dragged.left, frame.right - frame.left - width);
    EXPECT_EQ(w.settings.Read("common", "zoom"), "1");
}

// A shown window of this thread of the given class (the dialog, the hint), or null.
HWND ShownWindowOfClass(const wchar_t* windowClass)
{
    // The state is passed through LPARAM because the callback is a lambda with no captures,
    // converted to a plain enumeration procedure. Returning FALSE stops at the first shown match;
    // class names are compared case-insensitively and read into 64 characters.
    struct Search {
        const wchar_t* windowClass;
        HWND found = nullptr;
    } search{windowClass};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (IsWindowVisible(window) && _wcsicmp(name, s->windowClass) == 0) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window)
{
    // The buffer is zeroed, so a failed read gives an empty string; longer texts are cut at 255
    // characters.
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// What the player does in the open dialog, run from a timer inside its modal loop.
std::function<void(HWND dialog)> g_inDialog;

// Opens a dialog with `open` and returns what it returned; g_inDialog runs once it shows.
template <typename Open>
auto WhileDialogShows(Open open)
{
    // A thread timer with a plain procedure is dispatched by the dialog's own modal loop, so the
    // player's steps run while `open` has not yet returned. The timer is killed before g_inDialog
    // runs, so the steps run once even if they pump messages themselves. g_inDialog is a global
    // because the procedure cannot capture.
    UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        if (HWND dialog = ShownWindowOfClass(L"#32770")) {
            KillTimer(nullptr, id);
            g_inDialog(dialog);
        }
    });
    // The result type follows `open`; the second KillTimer covers a dialog that never showed.
    auto result = open();
    KillTimer(nullptr, timer);
    return result;
}

TEST(Window, TheHighscoreDialogNamesItsTableAndItsFieldRefusesWhatTheTableCannotHold)
{
    Window w(0);
    ASSERT_TRUE(w->Create());
    HighscoreView view;
    view.key = "g11";
    view.rows[0] = {"Mr. Brain", 120};
    // With row 0 being named and a proposed name given, the field starts out holding "Mr. Brain",
    // all of it selected.
    view.namingRow = 0;
    view.proposedName = std::make_shared<const std::string>("Mr. Brain");

    bool played = false;
    g_inDialog = [&](HWND dialog) {
        played = true;
        // The program's title; the table's name in the corner, as the other windows show it.
        EXPECT_EQ(TextOf(dialog), L"Zinky Plok - Highscore");
        bool named = false;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            named = named || TextOf(child) == L"DROM\nlevel 2, 3 colors";
        }
        EXPECT_TRUE(named) << "no label names the table";

        HWND field = FindWindowExW(dialog, nullptr, L"EDIT", nullptr);
        if (field == nullptr) {
            ADD_FAILURE() << "no name field";
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // The tool is looked up by the dialog and the field's handle, so the text is found only
        // for a hint registered that way; with no visible tooltip the hint reads as empty.
        auto hint = [&] {
            HWND tip = ShownWindowOfClass(TOOLTIPS_CLASSW);
            if (tip == nullptr) {
                return std::wstring();
            }
            wchar_t text[256] = {};
            TOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.hwnd = dialog;
            tool.uId = reinterpret_cast<UINT_PTR>(field);
            tool.lpszText = text;
            SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
            return std::wstring(text);
        };
        const std::wstring refused = L"The high-score table stores only Western European characters, not: ";
        SendMessageW(field, WM_CHAR, L'\u0141', 0); // Ł over the whole name, which is selected
        EXPECT_EQ(TextOf(field), L"Mr. Brain") << "the name is kept as it was";
        EXPECT_EQ(hint(), refused + L"\u0141");
        SendMessageW(field, EM_SETSEL, 0, -1);
        for (wchar_t c : std::wstring(L"Zo\u00EB")) {
            SendMessageW(field, WM_CHAR, c, 0);
        }
        EXPECT_EQ(TextOf(field), L"Zo\u00EB");
        EXPECT_EQ(hint(), L"") << "an edit the field takes puts the hint away";
        // The paste holds two characters outside the table's set. It is refused whole, and the
        // hint lists the refused characters, Ł and Ω, separated by a space.
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L" \u0141ukasz \u03A9"));
        EXPECT_EQ(TextOf(field), L"Zo\u00EB") << "a paste is taken whole or not at all";
        EXPECT_EQ(hint(), refused + L"\u0141 \u03A9");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
    HighscoreAnswer answer = WhileDialogShows([&] { return w->ShowHighscoreDialog(view, 0); });
    EXPECT_TRUE(played);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.name, "Zo\u00EB");
}

TEST(Window, TheWorldBoardsAddressDialogHoldsTheStoredAddressAndGivesWhatWasTyped)
{
    Window w(0);
    ASSERT_TRUE(w->Create());
    // The field is changed in both passes: OK must return the typed text, and Cancel must return
    // nothing even though the text was changed.
    for (int command : {IDOK, IDCANCEL}) {
        std::wstring shown;
        g_inDialog = [&](HWND dialog) {
            HWND field = FindWindowExW(dialog, nullptr, L"EDIT", nullptr);
            shown = TextOf(field);
            SetWindowTextW(field, L"http://new.example:8080");
            SendMessageW(dialog, WM_COMMAND, command, 0);
        };
        std::optional<std::string> typed =
            WhileDialogShows([&] { return w->AskWorldBoardAddress("https://old.example", 0); });
        EXPECT_EQ(shown, L"https://old.example");
        EXPECT_EQ(typed, command == IDOK ? std::optional<std::string>("http://new.example:8080") : std::nullopt);
    }
}

TEST(Window, ThePlaceWindowShowsTheDaysBestWithThePlayersRowOrWhyThereIsNone)
{
    Window w(0);
    ASSERT_TRUE(w->Create());
    WorldBoardPlaceView view;
    view.title = "World board";
    view.heading = "DROM daily 2026-12-14";
    view.place = "You are 2nd of 3 today, better than 33 %.";
    view.ok = "OK";
    for (int rank = 1; rank <= 10; ++rank) {
        // The fourth field marks rank 7 as the player's row, so list index 6 is expected to be
        // selected.
        view.rows.push_back({std::to_string(rank), "Player " + std::to_string(rank), "100", rank == 7});
    }
    WorldBoardPlaceView unread = view;
    unread.rows.clear();
    unread.noRows = "The day's best could not be read.";

    // g_inDialog captures `shown` by reference, and it is set again before each dialog opens, so
    // each pass checks the view it shows.
    for (const WorldBoardPlaceView* shown : {&view, &unread}) {
        g_inDialog = [&](HWND dialog) {
            EXPECT_EQ(TextOf(dialog), L"World board");
            HWND table = FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr);
            bool toldWhy = false;
            for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                toldWhy = toldWhy || TextOf(child) == L"The day's best could not be read.";
            }
            if (!shown->noRows.empty()) {
                EXPECT_EQ(table, nullptr);
                EXPECT_TRUE(toldWhy);
            } else if (table == nullptr) {
                ADD_FAILURE() << "no table";
            } else {
                EXPECT_FALSE(toldWhy);
                EXPECT_EQ(ListView_GetItemCount(table), 10);
                EXPECT_EQ(ListView_GetNextItem(table, -1, LVNI_SELECTED), 6) << "the player's row is selected";
                wchar_t name[32] = {};
                ListView_GetItemText(table, 6, 1, name, 32);
                EXPECT_STREQ(name, L"Player 7");
                // Every row in sight, none behind a scroll bar.
                RECT last{};
                RECT client{};
                ListView_GetItemRect(table, 9, &last, LVIR_BOUNDS);
                GetClientRect(table, &client);
                EXPECT_LE(last.bottom, client.bottom);
                EXPECT_EQ(ListView_GetTopIndex(table), 0);
            }
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        };
        // The lambda returns 0 because WhileDialogShows stores and returns whatever `open` gives.
        WhileDialogShows([&] {
            w->ShowWorldBoardPlace(*shown);
            return 0;
        });
    }
}

// Both dimensions take `size`, and the corner opposite the dragged edges stays fixed. With the
// right edge dragged, left 100 and top 200 stay, so right = 1100 and bottom = 1000. With the
// top-left corner dragged, right 700 and bottom 650 stay, so left = -300 and top = -150.
TEST(SnappedFrame, TheDraggedEdgesMoveAndTheOppositeOnesStay)
{
    const RECT dragged{100, 200, 700, 650};
    const SIZE size{1000, 800};
    const struct {
        int edge;
        RECT frame;
    } cases[] = {
        {WMSZ_RIGHT, {100, 200, 1100, 1000}},      {WMSZ_BOTTOM, {100, 200, 1100, 1000}},
        {WMSZ_BOTTOMRIGHT, {100, 200, 1100, 1000}}, {WMSZ_LEFT, {-300, 200, 700, 1000}},
        {WMSZ_TOP, {100, -150, 1100, 650}},         {WMSZ_TOPLEFT, {-300, -150, 700, 650}},
        {WMSZ_TOPRIGHT, {100, -150, 1100, 650}},    {WMSZ_BOTTOMLEFT, {-300, 200, 700, 1000}},
    };
    for (const auto& c : cases) {
        RECT r = SnappedFrame(dragged, c.edge, size);
        EXPECT_TRUE(EqualRect(&r, &c.frame)) << c.edge << ": " << r.left << "," << r.top << "," << r.right << ","
                                            << r.bottom;
    }
}

} // namespace
} // namespace zp
