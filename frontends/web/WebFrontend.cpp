// The shell's services in the page. The page side lives in site/app.js (the object ZP).
#include "frontends/web/WebFrontend.h"

#include <emscripten.h>

#include <cstdlib>

#include "core/Random.h"
#include "scores/HighscoreTable.h"
#include "shell/Json.h"
#include "shell/MessageDialogTexts.h"
#include "texts/AccessibleTexts.h"
#include "texts/BoardTexts.h"
#include "texts/DialogTexts.h"
#include "texts/PageTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

// Which picture of the page a block of pixels goes to.
enum Surface { PlayArea = 0, ScoreDigits = 1, TimeBar = 2 };

// `rgba` holds w x h pixels as the canvas takes them (bytes R, G, B, A), row after row.
EM_JS(void, zpShow, (int surface, const std::uint32_t* rgba, int x, int y, int w, int h),
      { ZP.show(surface, rgba, x, y, w, h); });
EM_JS(void, zpButtons, (int mode, int sound, int music, int musicEnabled),
      { ZP.buttons(mode, sound, music, musicEnabled); });
EM_JS(void, zpTimer, (int running), { ZP.timer(running); });
EM_JS(double, zpNow, (), { return performance.now(); });
EM_JS(void, zpEffect, (int n), { ZP.effect(n); });
EM_JS(void, zpTexts, (const char* texts), { ZP.texts(UTF8ToString(texts).split("\n")); });
EM_JS(void, zpScore, (const char* spoken), { ZP.score(UTF8ToString(spoken)); });
EM_JS(void, zpZones, (int mode, int left, int top, int width, int height),
      { ZP.zones(mode, left, top, width, height); });
EM_ASYNC_JS(int, zpMessage, (int kind, const char* message, const char* yes, const char* no), {
    return await ZP.message(kind, UTF8ToString(message), UTF8ToString(yes), UTF8ToString(no));
});
// The answer as "ok clear name" in one string on the C heap, for the caller to free.
EM_ASYNC_JS(char*, zpHighscore, (const char* texts, const char* rows, int namingRow, const char* name), {
    return ZP.heapString(await ZP.highscore(UTF8ToString(texts).split("\n"), UTF8ToString(rows).split("\n"),
                                            namingRow, UTF8ToString(name)));
});
EM_ASYNC_JS(void, zpSplash, (), { await ZP.splash(); });
EM_ASYNC_JS(int, zpTongue, (int language), { return await ZP.tongue(language); });
EM_ASYNC_JS(void, zpAbout, (const char* texts), { await ZP.about(UTF8ToString(texts).split("\n")); });
EM_JS(void, zpNotice, (const char* text), { ZP.notice(UTF8ToString(text)); });
EM_JS(void, zpOpenPage, (const char* address, const char* target), {
    ZP.openPage(UTF8ToString(address), UTF8ToString(target));
});
// The home page is a page of the site that leads on to a web address stored as the home page.
EM_JS(void, zpOpenHome, (const char* address), { ZP.openHome(UTF8ToString(address)); });
// The page's own controls: the settings file's export and import, the news of a new version.
EM_JS(void, zpPageTexts, (const char* texts), { ZP.pageTexts(UTF8ToString(texts).split("\n")); });
EM_JS(void, zpClosePage, (const char* target), { ZP.closePage(UTF8ToString(target)); });
// The board strip: its line, the line's spoken name, and each button's caption, name and tip.
EM_JS(void, zpBoardLine, (const char* texts), { ZP.boardLine(UTF8ToString(texts).split("\n")); });
// The Boards menu from "label, spoken name, enabled" lines: the index of the entry chosen, or -1.
EM_ASYNC_JS(int, zpBoardsMenu, (const char* entries), { return await ZP.boardsMenu(UTF8ToString(entries).split("\n")); });
// The code dialog: the text typed, after a 1 for OK or a 0 for Cancel, on the C heap for the caller
// to free.
EM_ASYNC_JS(char*, zpAskCode, (const char* texts), {
    return ZP.heapString(await ZP.askCode(UTF8ToString(texts).split("\n")));
});
// The statistics: the title, the heading and the chart's caption, the rows as label and value
// lines, and the chart as w x h pixels in the canvas's byte order (none when w is 0).
EM_ASYNC_JS(void, zpStatistics, (const char* texts, const char* rows, const std::uint32_t* rgba, int w, int h), {
    await ZP.statistics(UTF8ToString(texts).split("\n"), UTF8ToString(rows), rgba, w, h);
});
// The world board's address dialog from its title, OK, Cancel and the prompt's lines, the field
// holding `address`: as the code dialog answers.
EM_ASYNC_JS(char*, zpAskWorldBoard, (const char* texts, const char* address), {
    return ZP.heapString(await ZP.askWorldBoard(UTF8ToString(texts).split("\n"), UTF8ToString(address)));
});
// A place on the world board, the view as JSON: names come from the server and may hold anything.
EM_ASYNC_JS(void, zpWorldBoardPlace, (const char* view), { await ZP.worldBoardPlace(JSON.parse(UTF8ToString(view))); });
EM_ASYNC_JS(int, zpCopy, (const char* text), { return await ZP.copy(UTF8ToString(text)); });

// The block of `bitmap` at `part` in the canvas's byte order, opaque; the page reads it straight
// from the module's memory, so no pixel loop runs in script.
void ToCanvasOrder(const Bitmap& bitmap, const PixelRect& part, std::vector<std::uint32_t>& rgba)
{
    rgba.resize(std::size_t(part.Width()) * std::size_t(part.Height()));
    std::uint32_t* to = rgba.data();
    for (int y = part.top; y < part.top + part.Height(); ++y) {
        const Pixel* from = bitmap.Row(y) + part.left;
        for (int x = 0; x < part.Width(); ++x) {
            const Pixel p = from[x];
            *to++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
    }
}

std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string joined;
    for (std::string_view line : lines) {
        joined.append(line).push_back('\n');
    }
    joined.pop_back();
    return joined;
}

// A text dialog's answer as the page hands it over (a 1 and the text for OK, a 0 for Cancel), freed
// here: the text given, none on Cancel.
std::optional<std::string> TextAnswer(char* answerText)
{
    std::string answer(answerText);
    std::free(answerText);
    if (answer.empty() || answer[0] != '1') {
        return std::nullopt;
    }
    return answer.substr(1);
}

} // namespace

WebFrontend::WebFrontend(SettingsStore& settings, const std::string& programDir)
    : form_(*this, settings, programDir, MakePars())
{
    form_.SetWorldBoardTransport(&worldBoard_);
}

std::unique_ptr<ParSource> WebFrontend::MakePars()
{
    auto pars = std::make_unique<WorkerParSource>();
    pars_ = pars.get();
    return pars;
}

bool WebFrontend::Start()
{
    if (!form_.FormCreate()) {
        return false;
    }
    SetTimerRunning(true);
    Handle([this] { form_.FormShow(); });
    Handle([this] { form_.FormActivate(); });
    return true;
}

void WebFrontend::Tick()
{
    form_.TimerTimer();
    lastTick_ = zpNow();
    Refresh();
    // Twenty wake-ups a second that change nothing would keep a phone from its sleep.
    if (form_.TickOnlyCounts()) {
        zpTimer(0);
        timerAsleep_ = true;
    }
}

void WebFrontend::WakeTimer()
{
    if (!timerAsleep_) {
        return;
    }
    timerAsleep_ = false;
    form_.PassCountingTicks(std::int64_t(zpNow() - lastTick_) / MainForm::kTickMs);
    lastTick_ = zpNow();
    zpTimer(1);
}

void WebFrontend::Refresh()
{
    const ShellState& s = form_.State();
    // Touching the page's buttons at every tick would have the browser restyle them each time.
    const std::array<int, 4> buttons{s.GameMode, s.SoundOn, s.MusicOn, form_.MusicEnabled()};
    if (buttons != shownButtons_) {
        shownButtons_ = buttons;
        zpButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
    }
    ZoneRect rules = form_.RulesShapeZone();
    zpZones(s.GameMode, rules.left, rules.top, rules.width, rules.height);
    ShowChanges();
}

void WebFrontend::ShowChanges()
{
    ShellState& s = form_.State();
    FollowCursorMark(shownMark_, keyboard_.Mark(),
                     [&](const ZoneRect& r) { s.box.MarkDirty(r.left, r.top, r.width, r.height); });
    PixelRect part = s.box.TakeDirty();
    if (!part.Empty()) {
        ComposePlayArea(composed_, s.box, part, shownMark_);
        ToCanvasOrder(composed_, part, rgba_);
        zpShow(PlayArea, rgba_.data(), part.left, part.top, part.Width(), part.Height());
    }
    for (auto [surface, bitmap] : {std::pair{ScoreDigits, &s.scorebox}, std::pair{TimeBar, &s.timeBar}}) {
        PixelRect r = bitmap->TakeDirty();
        if (!r.Empty()) {
            ToCanvasOrder(*bitmap, r, rgba_);
            zpShow(surface, rgba_.data(), r.left, r.top, r.Width(), r.Height());
        }
    }
    AnnounceScore();
}

void WebFrontend::AnnounceScore()
{
    const ShellState& s = form_.State();
    std::string spoken = SpokenScore(scoreLabel_, s.GameMode < kGameCount ? s.Score[s.GameMode] : 0);
    if (spoken != spokenScore_) {
        spokenScore_ = spoken;
        zpScore(spoken.c_str());
    }
}

std::uint32_t WebFrontend::TimeOfDaySeed()
{
    RandomGenerator clock;
    clock.Randomize();
    return clock.Seed();
}

void WebFrontend::Present() { ShowChanges(); }

// The page draws what Present handed it while the program sleeps.
void WebFrontend::Sleep(int ms) { emscripten_sleep(unsigned(ms)); }

void WebFrontend::PlayEffect(int n, bool soundOn)
{
    if (soundOn) {
        zpEffect(n);
    }
}

void WebFrontend::SetTimerRunning(bool running)
{
    timerAsleep_ = false;
    lastTick_ = zpNow();
    zpTimer(running ? 1 : 0);
}

int WebFrontend::ShowMessageDialog(MessageDialog dialog, std::int32_t language)
{
    // A dialog opened from inside a move comes over the board as the move left it.
    ShowChanges();
    MessageDialogTexts texts = TextsOf(dialog, language);
    return zpMessage(int(dialog), std::string(texts.message).c_str(), std::string(texts.yes).c_str(),
                     std::string(texts.no).c_str());
}

HighscoreAnswer WebFrontend::ShowHighscoreDialog(const HighscoreView& view, std::int32_t language)
{
    ShowChanges();
    HighscoreTexts texts = HighscoreDialogTexts(language);
    std::string tableName = HighscoreTableName(view.key, language);
    std::string rows;
    for (int i = 0; i < int(view.rows.size()); ++i) {
        rows += RankLabelText(i) + "\n" + view.rows[i].name + "\n" + ScoreLabelText(view.rows[i].score) + "\n";
    }
    rows.pop_back();
    char* answerText = zpHighscore(Lines({texts.title, texts.clearLabel, texts.cancel, texts.ok, tableName}).c_str(),
                                   rows.c_str(), view.namingRow, view.proposedName->c_str());
    std::string answer(answerText);
    std::free(answerText);
    // "OC name": O is 1 for OK, C is 1 when the table is to be cleared.
    HighscoreAnswer result;
    result.ok = answer.size() >= 2 && answer[0] == '1';
    result.clearTable = answer.size() >= 2 && answer[1] == '1';
    result.name = answer.size() > 3 ? answer.substr(3) : std::string();
    return result;
}

void WebFrontend::ShowSplash() { zpSplash(); }

std::int32_t WebFrontend::ShowTongueDialog(std::int32_t language) { return zpTongue(language); }

void WebFrontend::ShowAbout(std::int32_t language)
{
    AboutTexts texts = AboutBoxTexts(language);
    zpAbout(Lines({texts.caption, texts.product, texts.version, texts.comment, texts.maker}).c_str());
}

void WebFrontend::ShowError(const std::string& text) { zpMessage(-1, text.c_str(), "OK", ""); }

void WebFrontend::ShowNotice(const std::string& text) { zpNotice(text.c_str()); }

// The help document is a page of the site, opened in a window of its own at the topic.
void WebFrontend::OpenHelp(const std::string&, const std::string& topic)
{
    zpOpenPage(("help.html#" + topic).c_str(), "zinkyplok-help");
}

void WebFrontend::CloseHelp() { zpClosePage("zinkyplok-help"); }

// The site's own home page opens in any browser and shows a stored web address as a link.
bool WebFrontend::OpenHomePage(const std::string& address)
{
    zpOpenHome(address.c_str());
    return true;
}

// The program's own page beside the help has no address in a browser: the site's home page is it.
bool WebFrontend::OpenLocalPage(const std::string&)
{
    zpOpenHome("");
    return true;
}

void WebFrontend::ApplyTexts(const MainTexts& texts)
{
    // Each tool button as "id, name, tip", then the score label, the hot zones' hints, the board's
    // name and keys, and the language's code.
    std::int32_t language = form_.State().Language;
    std::string lines;
    for (const ToolButtonSpeech& speech : ToolButtonSpeechFor(texts, language)) {
        lines += Lines({speech.button, speech.name, speech.tip}) + "\n";
    }
    const AccessibleTexts& words = AccessibleTextsFor(language);
    lines += Lines({texts.TimeLabel, texts.dromshape, texts.RulesShape.value_or(std::string_view()), words.playArea,
                    words.playAreaKeys, words.nameField, IsGerman(language) ? "de" : "en"});
    zpTexts(lines.c_str());
    const PageTexts& page = PageTextsFor(language);
    zpPageTexts(Lines({page.exportName, page.importName, page.updateReady, page.updateStart}).c_str());
    scoreLabel_ = texts.TimeLabel;
    AnnounceScore();
}

void WebFrontend::ShowBoardLine(const BoardLine& line, std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    std::string lines = Lines({BoardLineText(line, language), SpokenBoardLine(line, language)});
    for (const ToolButtonSpeech& speech : StripButtonSpeechFor(language)) {
        std::string_view caption = speech.button == std::string_view("CopyCodeBtn") ? texts.copy : texts.boards;
        lines += "\n" + Lines({speech.button, caption, speech.name, speech.tip});
    }
    zpBoardLine(lines.c_str());
}

std::optional<BoardsMenuId> WebFrontend::ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries)
{
    std::string lines;
    for (const BoardsMenuEntry& entry : entries) {
        lines += Lines({entry.label, entry.name, entry.enabled ? "1" : "0"}) + "\n";
    }
    lines.pop_back();
    int chosen = zpBoardsMenu(lines.c_str());
    if (chosen < 0 || chosen >= int(entries.size()) || !entries[std::size_t(chosen)].enabled) {
        return std::nullopt;
    }
    return entries[std::size_t(chosen)].id;
}

std::optional<std::string> WebFrontend::AskBoardCode(std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    return TextAnswer(zpAskCode(Lines({texts.dialogTitle, texts.dialogPrompt, texts.ok, texts.cancel}).c_str()));
}

bool WebFrontend::CopyText(const std::string& text) { return zpCopy(text.c_str()) != 0; }

void WebFrontend::ShowStatistics(const StatisticsView& view)
{
    std::string rows;
    for (const StatisticsRow& row : view.rows) {
        rows += Lines({row.label, row.value}) + "\n";
    }
    if (!rows.empty()) {
        rows.pop_back();
    }
    const Bitmap& chart = view.chart;
    std::vector<std::uint32_t> pixels;
    if (chart.Width() > 0 && chart.Height() > 0) {
        ToCanvasOrder(chart, {0, 0, chart.Width(), chart.Height()}, pixels);
    }
    zpStatistics(Lines({view.title, view.heading, view.chartCaption}).c_str(), rows.c_str(), pixels.data(),
                 pixels.empty() ? 0 : chart.Width(), pixels.empty() ? 0 : chart.Height());
}

std::optional<std::string> WebFrontend::AskWorldBoardAddress(const std::string& address, std::int32_t language)
{
    const WorldBoardDialogTexts& texts = WorldBoardDialogTextsFor(language);
    const BoardStripTexts& buttons = BoardStripTextsFor(language);
    return TextAnswer(
        zpAskWorldBoard(Lines({texts.title, buttons.ok, buttons.cancel, texts.addressPrompt}).c_str(), address.c_str()));
}

void WebFrontend::ShowWorldBoardPlace(const WorldBoardPlaceView& view)
{
    JsonWriter json;
    json.BeginObject()
        .Key("title").Value(view.title)
        .Key("heading").Value(view.heading)
        .Key("place").Value(view.place)
        .Key("headings").BeginArray().Value(view.rankHeading).Value(view.nameHeading).Value(view.scoreHeading).EndArray()
        .Key("yoursName").Value(view.yoursName)
        .Key("noRows").Value(view.noRows)
        .Key("ok").Value(view.ok)
        .Key("rows").BeginArray();
    for (const WorldBoardPlaceRow& row : view.rows) {
        json.BeginArray().Value(row.rank).Value(row.name).Value(row.score).Value(row.yours).EndArray();
    }
    zpWorldBoardPlace(json.EndArray().EndObject().Text().c_str());
}

} // namespace zp
