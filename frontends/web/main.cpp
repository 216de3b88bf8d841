// The entry points the page calls. Each runs one event through the shell; those that may open a
// dialog or wait in Delay are called asynchronously and return when the shell is done.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "assets/EmbeddedAssets.h"
#include "frontends/web/LocalStorageSlot.h"
#include "frontends/web/WebFrontend.h"
#include "shell/BoardStrip.h"
#include "shell/NameFieldHint.h"
#include "shell/Settings.h"
#include "shell/SettingsImport.h"
#include "shell/Zoom.h"
#include "texts/Messages.h"
#include "texts/PageTexts.h"

namespace {

// The program files (pictures, tunes, help) are packed into the module under this directory.
constexpr const char* kProgramDir = "/program/";

// The tool bar's buttons in the page, by number.
enum Tool {
    MixBtn, OopsBtn, SizeBtn, soundbtn, MidiBtn, HighScoreBtn, ExitBtn,
    KavulBtn, DrommBtn, QuarnBtn, LopraBtn, TongueBtn, HelpBtn, InfoBtn, ZinkyBtn
};

zp::LocalStorageSlot slot;
std::unique_ptr<zp::WholeTextStore> store;
std::unique_ptr<zp::WebFrontend> app;
std::string importMessage;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zp_start()
{
    store = std::make_unique<zp::WholeTextStore>(slot);
    app = std::make_unique<zp::WebFrontend>(*store, kProgramDir);
    return app->Start() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zp_tick() { app->Tick(); }

EMSCRIPTEN_KEEPALIVE void zp_press(int x, int y, int button)
{
    app->Handle([&] { app->Form().PlayAreaPress(x, y, button); });
}

// A key the page saw on the board (or anywhere, for a shortcut): the shortcuts, KAVUL's keys and
// the keyboard cursor.
EMSCRIPTEN_KEEPALIVE void zp_key(int key, int ctrl, int shift)
{
    app->Handle([&] { app->Keyboard().KeyDown(std::uint16_t(key), ctrl != 0, shift != 0); });
}

// 1 for a key that does the same in every game wherever the focus is (asked before the key is
// queued, so the page can keep the browser from acting on it).
EMSCRIPTEN_KEEPALIVE int zp_is_shortcut(int key, int ctrl) { return zp::IsShortcut(std::uint16_t(key), ctrl != 0) ? 1 : 0; }

// Why the high-score name field refuses `inserted`, what is being typed or pasted into it, in the
// player's language; empty when it takes it. Asked at once while the dialog is open: it only reads.
EMSCRIPTEN_KEEPALIVE const char* zp_name_hint(const char* inserted)
{
    static std::string hint;
    hint = zp::NameFieldHint(app->Form().State().Language, "", inserted);
    return hint.c_str();
}

// A mouse button or a finger went down somewhere on the window: the keyboard cursor hides.
EMSCRIPTEN_KEEPALIVE void zp_pointer()
{
    app->Handle([] { app->Keyboard().MousePressed(); });
}

// The score display held down: the hint.
EMSCRIPTEN_KEEPALIVE void zp_hint()
{
    app->Handle([] { app->Form().ShowHint(); });
}

// The zoom the player chose before, or 0 when none was ever chosen (the page then shows the
// largest whole factor that fits).
EMSCRIPTEN_KEEPALIVE int zp_stored_zoom()
{
    return store->Read(zp::kCommonSection, zp::kZoomValue) ? zp::ReadZoom(*store) : 0;
}

// The player asks for `zoom` in a room of roomWidth x roomHeight CSS pixels: the factor granted
// (1 up to what fits) is stored and returned.
EMSCRIPTEN_KEEPALIVE int zp_zoom(int zoom, int roomWidth, int roomHeight)
{
    int fitting = zp::FittingZoom(zp::kPlayWidth, zp::kWindowHeight, roomWidth, roomHeight);
    zoom = std::clamp(zoom, 1, fitting);
    zp::WriteZoom(*store, zoom); // a failed write only forgets the zoom
    return zoom;
}

// A tool button: `button` is the mouse button for MixBtn and SizeBtn, the new state for the
// toggles.
EMSCRIPTEN_KEEPALIVE void zp_tool(int tool, int button)
{
    zp::MainForm& form = app->Form();
    app->Handle([&] {
        switch (tool) {
        case MixBtn: form.MixBtnMouseDown(button); break;
        case OopsBtn: form.OopsBtnClick(); break;
        case SizeBtn: form.SizeBtnMouseDown(button); break;
        case soundbtn: form.SoundBtnClick(button != 0); break;
        case MidiBtn: form.MidiBtnClick(button != 0); break;
        case HighScoreBtn: form.HighScoreBtnClick(); break;
        case ExitBtn:
            if (form.FormCloseQuery()) {
                form.FormClose();
            }
            break;
        case KavulBtn:
        case DrommBtn:
        case QuarnBtn:
        case LopraBtn: form.SelectGame(std::uint8_t(tool - KavulBtn)); break;
        case TongueBtn: form.TongueBtnClick(); break;
        case HelpBtn: form.HelpBtnClick(); break;
        case InfoBtn: form.InfoBtnClick(); break;
        case ZinkyBtn: form.ZinkyBtnClick(); break;
        default: break;
        }
    });
}

// The board strip's buttons: 0 Copy, 1 Boards.
EMSCRIPTEN_KEEPALIVE void zp_strip(int button)
{
    app->Handle([&] {
        if (button == 0) {
            app->Form().CopyBtnClick();
        } else {
            app->Form().BoardsBtnClick();
        }
    });
}

// The bytes of an asset compiled into the module (the sound clips), and their number in *size.
EMSCRIPTEN_KEEPALIVE const unsigned char* zp_embedded_asset(const char* name, int* size)
{
    std::span<const unsigned char> bytes = zp::EmbeddedAsset(name);
    *size = int(bytes.size());
    return bytes.data();
}

// A line of the worker's for the solve `ticket`, as `count` numbers (`final`: the one it ended
// with): kept until the shell looks (the timer runs while a par or a hint is awaited).
EMSCRIPTEN_KEEPALIVE void zp_solved(int ticket, const std::int32_t* numbers, int count, int final)
{
    app->Pars().Solved(ticket, std::span<const std::int32_t>(numbers, std::size_t(count)), final != 0);
}

// The page has the answer to the world board's request `ticket`, queued as an event of its own.
EMSCRIPTEN_KEEPALIVE void zp_fetched(int ticket)
{
    app->Handle([&] { app->WorldBoard().Answered(ticket); });
}

// The page is hidden and may never come back: the settings are written now. 1 when they were.
EMSCRIPTEN_KEEPALIVE int zp_save() { return app->Form().SaveSettings() ? 1 : 0; }

// 1 when the program has been closed with ExitBtn.
EMSCRIPTEN_KEEPALIVE int zp_closed() { return app->Form().Closed() ? 1 : 0; }

// A settings file the player imports: taken only when it is one of ours, its settings replacing
// ours and its high-score rows entered into our tables (see ImportSettingsText). 1 when it was
// stored, 0 when it was not ours, -1 when the store could not take it; zp_import_message then says
// so in the player's language. The page starts again after it, and stores nothing before.
EMSCRIPTEN_KEEPALIVE int zp_import(const char* text)
{
    std::int32_t language = app->Form().State().Language;
    zp::ImportReport report = zp::ImportSettingsText(*store, text, zp::TChiffre("", 0));
    if (!report.ours) {
        importMessage = zp::ImportRefusedText(language);
        return 0;
    }
    if (!report.stored) {
        importMessage = zp::SettingsNotSavedText(language, "");
        return -1;
    }
    importMessage = zp::ImportTakenText(language, report.settingsTaken, report.rowsAdded, report.statisticsMerged,
                                          report.unreadable);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* zp_import_message() { return importMessage.c_str(); }

// Another page of the site has stored: the language and the toggles follow, and every table shown
// from now on is the stored one.
EMSCRIPTEN_KEEPALIVE void zp_stored_elsewhere()
{
    app->Handle([] { app->Form().FollowStoredSettings(); });
}

} // extern "C"

int main() { return 0; }
