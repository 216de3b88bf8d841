// The first start and the language: splash, the question only before any choice, the texts that
// follow the answer, the help topic by language and the home page from the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/HeadlessFrontend.h"
#include "shell/MainForm.h"
#include "shell/Settings.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// Hands back the frontend's own list of dialog names, not a copy, so a test can compare the order
// in which dialogs appeared, and clearing it resets what later checks see.
const std::vector<std::string>& Dialogs(testing::ScriptRunner& run) { return run.Session().Frontend().dialogs; }

TEST(Startup, FirstStartShowsTheSplashThenAsksAndTheAnswerTurnsEveryTextAtOnce)
{
    testing::ScriptRunner run;
    // The answer comes before "start" in the script, so it is ready when starting asks the
    // language question.
    run.Run("answer language german\nstart 1");
    // With nothing stored, the splash is shown first and the language question second.
    EXPECT_EQ(Dialogs(run), (std::vector<std::string>{"TSplash", "TTongueDlg"}));
    EXPECT_EQ(run.State().Language, 1);
    const MainTexts& shown = run.Session().Frontend().texts;
    EXPECT_EQ(shown.TimeLabel, "Punkte:");
    // Under German the tongue button is still labelled in English.
    EXPECT_EQ(shown.TongueBtn, "I don't speak german.");
    EXPECT_EQ(shown.soundbtn, "Ich schalte die Geräusche lieber aus.");
    // The rules text is checked against what ChangeMessagesTexts builds for language 1, so the
    // start applies the same texts a language change does, not a fixed string.
    EXPECT_EQ(shown.RulesShape, ChangeMessagesTexts(1, true, true, ModeKavul).RulesShape);
}

TEST(Startup, DismissingTheQuestionKeepsEnglishAndAsksAgainNextTime)
{
    // The store lives outside the block so that the second runner reads what the first one wrote.
    MemorySettingsStore store;
    {
        testing::ScriptRunner run(&store);
        run.Run("answer language close\nstart 1");
        EXPECT_EQ(Dialogs(run), (std::vector<std::string>{"TSplash", "TTongueDlg"}));
        // -1 marks that no language was chosen, and the labels stay English ("Score:").
        EXPECT_EQ(run.State().Language, -1);
        EXPECT_EQ(run.Session().Frontend().texts.TimeLabel, "Score:");
        // Closing writes the settings; the block then ends, destroying the runner before the store
        // is read.
        run.Run("close");
    }
    // A dismissed question is stored as "-1", which counts as no choice, so the next start asks
    // again.
    EXPECT_EQ(store.Read(kCommonSection, "tongue"), "-1");
    testing::ScriptRunner again(&store);
    again.Run("answer language english\nstart 1");
    EXPECT_EQ(Dialogs(again), (std::vector<std::string>{"TSplash", "TTongueDlg"}));
    EXPECT_EQ(again.State().Language, 0);
}

TEST(Startup, AStoredLanguageShowsTheSplashOnly)
{
    // Each stored index, 0, 1 or 2, counts as a choice: only the splash shows, and the queued
    // "german" answer is never used, so the stored language stays.
    for (const char* tongue : {"0", "1", "2"}) {
        MemorySettingsStore store;
        store.Write(kCommonSection, "tongue", tongue);
        testing::ScriptRunner run(&store);
        run.Run("answer language german\nstart 1");
        EXPECT_EQ(Dialogs(run), std::vector<std::string>{"TSplash"}) << tongue;
        // std::stoi turns the stored text back into the expected index, for example "2" into 2.
        EXPECT_EQ(run.State().Language, std::stoi(tongue));
    }
}

TEST(Startup, TheSplashAndQuestionComeOnlyAtTheFirstActivation)
{
    testing::ScriptRunner run;
    run.Run("answer language close\nstart 1");
    // Emptying the record and activating again checks that a later FormActivate shows neither the
    // splash nor the question.
    run.Session().Frontend().dialogs.clear();
    run.Form().FormActivate();
    EXPECT_TRUE(Dialogs(run).empty());
}

TEST(Startup, TongueButtonAppliesTheTextsWhateverWasChosen)
{
    testing::ScriptRunner run;
    // English is chosen at start, "game 3" changes the mode, and the German answer waits for the
    // press of the tongue button.
    run.Run("answer language english\nstart 1\ngame 3\nanswer language german");
    run.Form().TongueBtnClick();
    EXPECT_EQ(run.State().Language, 1);
    EXPECT_EQ(run.Session().Frontend().texts.LopraBtn, "LOPRA fordert mich heraus.");
    // The rules text depends on the mode, so it is compared with ChangeMessagesTexts for ModeLopra
    // rather than the start mode.
    EXPECT_EQ(run.Session().Frontend().texts.RulesShape, ChangeMessagesTexts(1, true, true, ModeLopra).RulesShape);

    // Closed without a choice: the language stays, and the texts are applied again all the same.
    run.Run("answer language close");
    // Blanking the shown texts proves that the second press writes them again instead of leaving
    // the old ones in place.
    run.Session().Frontend().texts = {};
    run.Form().TongueBtnClick();
    EXPECT_EQ(run.State().Language, 1);
    EXPECT_EQ(run.Session().Frontend().texts.TimeLabel, "Punkte:");
}

TEST(Startup, HelpOpensAtTheTopicOfTheLanguageOfThePress)
{
    const struct {
        std::int32_t language;
        const char* topic;
    } cases[] = {{1, "Das_Spiel"}, {0, "The_game"}, {-1, "The_game"}, {2, "The_game"}};
    testing::ScriptRunner run;
    run.Run("answer language close\nstart 1");
    for (const auto& c : cases) {
        // The language is changed on the state between presses, so each press reads the language
        // at that moment, not the one chosen at start.
        run.State().Language = c.language;
        run.Form().HelpBtnClick();
        EXPECT_EQ(run.Session().Frontend().helpTopic, c.topic) << c.language;
        EXPECT_TRUE(run.Form().TimerRunning()) << "help does not hold the game up";
    }
}

// Records what the home-page button hands to the desktop, which opens it or not: a web address,
// or our own page by its path ("local PATH"), whose address each desktop writes itself.
class HomePageFrontend : public HeadlessFrontend {
public:
    // Records the address and answers with desktopOpens, so a test decides whether the desktop
    // manages to open it.
    bool OpenHomePage(const std::string& address) override
    {
        opened.push_back(address);
        return desktopOpens;
    }
    bool OpenLocalPage(const std::string& path) override
    {
        // The "local " prefix lets one list tell a page path from a web address.
        opened.push_back("local " + path);
        return desktopOpens;
    }
    std::vector<std::string> opened;
    bool desktopOpens = true;
};

TEST(Startup, HomePageIsOurOwnPageUnlessAWebAddressIsStored)
{
    // The own page is expected as "local " plus the program folder plus homepage.html, in the form
    // OpenLocalPage records it.
    const std::string ownPage = std::string("local ") + ZP_PROGRAM_DIR + "homepage.html";
    const struct {
        const char* stored; // null: nothing stored
        const char* opened; // null: our own page
    } cases[] = {
        {nullptr, nullptr},
        {"https://games.example.org/zinky", "https://games.example.org/zinky"},
        {"http://example.net/", "http://example.net/"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://", nullptr},
        {"https://example.org/a b", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write(kCommonSection, "tongue", "0");
        if (c.stored != nullptr) {
            store.Write(kCommonSection, "homepage", c.stored);
        }
        HomePageFrontend frontend;
        MainForm form(frontend, store, ZP_PROGRAM_DIR);
        // The form is built straight on this frontend and store, without a script runner, so the
        // recording frontend sees the press.
        ASSERT_TRUE(form.FormCreate());
        form.ZinkyBtnClick();
        ASSERT_EQ(frontend.opened.size(), 1u);
        EXPECT_EQ(frontend.opened[0], c.opened != nullptr ? c.opened : ownPage) << (c.stored ? c.stored : "none");
        // Even the refused values produce no error, because they fall back to the own page.
        EXPECT_TRUE(frontend.errors.empty());
    }
}

TEST(Startup, AHomePageTheDesktopCannotOpenIsToldInThePlayersLanguage)
{
    // A program folder with the pictures but without the page, named with a blank.
    testing::ScratchFolder bare("zp home page");
    // The pictures let FormCreate succeed in the scratch folder while homepage.html is absent.
    bare.AddGamePictures();
    // The path the notice has to name, blank included.
    const std::string missing = bare.ProgramDir() + "homepage.html";
    const std::string ownPage = std::string(ZP_PROGRAM_DIR) + "homepage.html";
    const std::string web = "https://games.example.org/zinky";
    const struct {
        std::string programDir;
        std::string stored; // the home page stored, or empty
        bool desktopOpens;
        std::int32_t language;
        std::string told; // the notice names this
        const char* words;
    } cases[] = {
        {ZP_PROGRAM_DIR, "", false, 1, ownPage, "nicht öffnen"},
        {ZP_PROGRAM_DIR, "", false, 0, ownPage, "cannot be opened"},
        {ZP_PROGRAM_DIR, web, false, 0, web, "cannot be opened"},
        {bare.ProgramDir(), "", true, 0, missing, "cannot be opened"},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write(kCommonSection, "tongue", std::to_string(c.language));
        if (!c.stored.empty()) {
            store.Write(kCommonSection, "homepage", c.stored);
        }
        HomePageFrontend frontend;
        frontend.desktopOpens = c.desktopOpens;
        MainForm form(frontend, store, c.programDir);
        ASSERT_TRUE(form.FormCreate());
        form.ZinkyBtnClick();
        ASSERT_EQ(frontend.errors.size(), 1u) << c.programDir;
        EXPECT_NE(frontend.errors[0].find(c.told), std::string::npos) << frontend.errors[0];
        EXPECT_NE(frontend.errors[0].find(c.words), std::string::npos) << frontend.errors[0];
        // The notice is the only dialog the press shows.
        EXPECT_EQ(frontend.dialogs, std::vector<std::string>{"TNotice"});
    }
}

} // namespace
} // namespace zp
