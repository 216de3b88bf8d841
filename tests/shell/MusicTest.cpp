// The background music and the sound toggle as the shell drives them: which file is opened and
// played when, pausing, failures told once, and which effects a window lets sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/Settings.h"
#include "tests/support/ScriptRunner.h"
#include "tests/support/ScratchFolder.h"
#include "texts/Messages.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// A program folder of its own: the built pictures, plus whatever music a test puts beside them.
class MusicTest : public ::testing::Test {
protected:
    // The game pictures must be there for the session to start at all.
    void SetUp() override
    {
        folder_.AddGamePictures();
    }

    // Creates a file that opens with the MIDI header tag. The tests below look only at which files
    // exist under which names.
    void Put(const std::string& name) { std::ofstream(folder_.Path() / name) << "MThd"; }

    // The names of the music files in the order the file system lists them.
    std::vector<std::string> ListedMusic(const std::set<std::string>& names) const
    {
        // The directory iterator's order is unspecified, so the tests compare against this listed
        // order, never an alphabetical one. Entries whose names are not in the set, such as text
        // files or folders, are skipped.
        std::vector<std::string> order;
        for (const fs::directory_entry& e : fs::directory_iterator(folder_.Path())) {
            if (names.count(e.path().filename().string()) != 0) {
                order.push_back(e.path().filename().string());
            }
        }
        return order;
    }

    testing::ScriptRunner& Runner()
    {
        // Created on first use, so a test can put files and write settings first. Resetting
        // runner_ makes the next call a fresh start over the same settings_.
        if (!runner_) {
            runner_ = std::make_unique<testing::ScriptRunner>(&settings_, folder_.ProgramDir());
        }
        return *runner_;
    }
    Calls& PlayerCalls() { return Runner().Session().Frontend().music.calls; }
    // What the player was told since the last look.
    Calls Told()
    {
        Calls told = PlayerCalls();
        // Copied, then cleared, so each call of Told shows only what happened since the previous
        // one.
        PlayerCalls().clear();
        return told;
    }
    std::size_t MusicNotices()
    {
        const std::vector<std::string>& dialogs = Runner().Session().Frontend().dialogs;
        return std::size_t(std::count(dialogs.begin(), dialogs.end(), "TNotice"));
    }

    testing::ScratchFolder folder_{"zp-music"};
    // One store for every runner a test makes, so settings carry from one start to the next, as
    // the settings file does.
    MemorySettingsStore settings_;
    std::unique_ptr<testing::ScriptRunner> runner_;
};

TEST_F(MusicTest, SwitchingMusicOnMovesToTheNextFileInDirectoryOrderAndWraps)
{
    // The upper-case C.MID counts as music. notes.txt and the folder named folder.mid do not, as
    // the size check below confirms.
    for (const char* name : {"A.mid", "B.mid", "C.MID", "notes.txt"}) {
        Put(name);
    }
    fs::create_directory(folder_.Path() / "folder.mid");
    std::vector<std::string> order = ListedMusic({"A.mid", "B.mid", "C.MID"});
    ASSERT_EQ(order.size(), 3u);

    Runner().Run("start");
    EXPECT_TRUE(Runner().Form().MusicEnabled());
    // The first listed file is opened at start-up and only played at the first tick.
    EXPECT_EQ(Told(), (Calls{"open " + order[0]})) << "opened at start-up, not played yet";
    Runner().Run("tick");
    EXPECT_EQ(Told(), (Calls{"play"}));

    // Each switch-on moves to the next listed file; at step 3, step % 3 is 0, so the third switch
    // wraps back to the first.
    for (int step = 1; step <= 3; ++step) {
        Runner().Run("music off\nmusic on");
        EXPECT_EQ(Told(), (Calls{"pause", "stop", "close", "open " + order[std::size_t(step % 3)], "play"}))
            << "switch-on " << step;
    }
}

TEST_F(MusicTest, UpkeepPlaysWhileDownRestartsAnEndedPieceAndLeavesAPauseAlone)
{
    Put("only.mid");
    Runner().Run("start\ntick\ntick");
    EXPECT_EQ(Told(), (Calls{"open only.mid", "play"})) << "a playing piece is left alone";

    // The recording player is told the piece has ended, so the next tick must start it again.
    Runner().Session().Frontend().music.playing = false; // the piece reached its end
    Runner().Run("tick");
    EXPECT_EQ(Told(), (Calls{"play"}));

    Runner().Run("music off\ntick\ntick\ntick");
    // A single pause, and the ticks while the button is up do not resume it.
    EXPECT_EQ(Told(), (Calls{"pause"})) << "paused, and it stays paused while the button is up";

    Runner().Run("music on");
    EXPECT_EQ(Told(), (Calls{"stop", "close", "open only.mid", "play"})) << "a single piece starts again";

    Runner().Run("close");
    EXPECT_EQ(Told(), (Calls{"stop", "close"})) << "the device is closed at the end";
}

TEST_F(MusicTest, TicksOnlyCountWhenNoPieceIsKeptPlaying)
{
    Runner().Run("start\ngame 1");
    // Before any music file exists, the button being down is not enough to make ticks do anything
    // but count.
    EXPECT_TRUE(Runner().Form().TickOnlyCounts()) << "the button is down, but there is no music";
    Put("only.mid");
    // A fresh start, so the newly put file is found.
    runner_.reset();
    Runner().Run("start\ngame 1");
    EXPECT_FALSE(Runner().Form().TickOnlyCounts()) << "an ended piece starts again at a tick";
    Runner().Run("music off");
    EXPECT_TRUE(Runner().Form().TickOnlyCounts());
}

TEST_F(MusicTest, MusicStoredOffOpensTheFirstPieceButPlaysTheNextOneWhenSwitchedOn)
{
    Put("A.mid");
    Put("B.mid");
    std::vector<std::string> order = ListedMusic({"A.mid", "B.mid"});
    settings_.Write(kCommonSection, "music", "0");
    Runner().Run("start\ntick\ntick");
    // With music stored as off, the start-up still opens the first file, but ticks never play it.
    EXPECT_EQ(Told(), (Calls{"open " + order[0]}));
    Runner().Run("music on");
    // Switching on then skips to the second file rather than playing the one already open.
    EXPECT_EQ(Told(), (Calls{"stop", "close", "open " + order[1], "play"}));
}

TEST_F(MusicTest, WithoutMusicFilesTheButtonIsDisabledAndThePlayerNeverTouched)
{
    // A .midi name does not count as music here, so the button is disabled and no notice is shown.
    Put("song.midi");
    Runner().Run("start\ntick\nmusic off\nmusic on\ntick\nclose");
    EXPECT_FALSE(Runner().Form().MusicEnabled());
    EXPECT_TRUE(PlayerCalls().empty());
    EXPECT_EQ(MusicNotices(), 0u);
}

TEST_F(MusicTest, APlayerThatFailsDisablesTheButtonAndIsReportedOnce)
{
    struct Case {
        const char* name;
        bool refuseOpen;
        bool refusePlay;
        const char* before; // script up to the failure
    } cases[] = {
        {"the first file cannot be opened", true, false, "start"},
        {"the device cannot play", false, true, "start\ntick"},
        {"the next file cannot be opened", false, false, "start\ntick\nmusic off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PlayerCalls on the next line already creates the new runner over the fresh store.
        runner_.reset();
        settings_ = MemorySettingsStore(); // a first start for each
        PlayerCalls().clear();
        Put("A.mid");
        Put("B.mid");
        RecordingMidiPlayer& player = Runner().Session().Frontend().music;
        player.refuseOpen = c.refuseOpen;
        player.refusePlay = c.refusePlay;
        Runner().Run(c.before);
        // Only the third case fails at this point: opening is refused just when the button is
        // pressed again, so the next file cannot be opened.
        if (!c.refuseOpen && !c.refusePlay) {
            player.refuseOpen = true;
            Runner().Run("music on");
        }
        EXPECT_FALSE(Runner().Form().MusicEnabled());
        EXPECT_EQ(MusicNotices(), 1u);
        // Drops the calls made up to and including the failure, so the check below sees only what
        // came after it.
        Told();
        Runner().Run("tick\ntick\nmusic off\nmusic on\ntick\nmix");
        EXPECT_TRUE(Told().empty()) << "the player is left alone from then on";
        EXPECT_EQ(MusicNotices(), 1u) << "and the player hears of it only once";
        EXPECT_FALSE(Runner().Session().Ended()) << "the program goes on";
    }
}

TEST_F(MusicTest, AWindowWhoseDeviceFailsLaterIsToldOnce)
{
    Put("A.mid");
    Runner().Run("start");
    Runner().Form().MusicDeviceFailed();
    Runner().Form().MusicDeviceFailed();
    EXPECT_FALSE(Runner().Form().MusicEnabled());
    EXPECT_EQ(MusicNotices(), 1u);
}

TEST_F(MusicTest, EachReasonIsToldOnceAcrossStartsAfterTheFirstStartQuestionsInTheChosenLanguage)
{
    Put("A.mid");
    // One store for every start, as the settings file is.
    auto start = [&](MusicProblem problem, bool refuse, const std::string& script = "start") {
        runner_.reset();
        RecordingMidiPlayer& player = Runner().Session().Frontend().music;
        player.refuseOpen = refuse;
        player.problem = problem;
        Runner().Session().Frontend().answers.language = StandingAnswers::Language::German;
        Runner().Run(script);
        return Runner().Session().Frontend().dialogs;
    };
    EXPECT_EQ(start(MusicProblem::NoSoundFont, true), (Calls{"TSplash", "TTongueDlg", "TNotice"}))
        << "after the splash and the language question, not under them";
    // Language 1 is the German just answered, not the language stored before.
    EXPECT_EQ(Runner().Session().Frontend().errors,
              (Calls{MusicFailureText(1, MusicProblem::NoSoundFont, "A.mid")})) << "in the language just chosen";
    EXPECT_NE(Runner().Form().Texts().MidiBtn.find(MusicDisabledReason(1, MusicProblem::NoSoundFont, "")), std::string::npos)
        << "the disabled button's hint says why";
    settings_.Write(kCommonSection, "tongue", "1"); // as the first run's end stores it

    // The reason already told is not told again, yet the disabled button's hint still gives it.
    EXPECT_EQ(start(MusicProblem::NoSoundFont, true), (Calls{"TSplash"})) << "the same reason at the next start";
    EXPECT_NE(Runner().Form().Texts().MidiBtn.find(MusicDisabledReason(1, MusicProblem::NoSoundFont, "")), std::string::npos);
    EXPECT_EQ(start(MusicProblem::NoSoundServer, true), (Calls{"TSplash", "TNotice"})) << "another reason is news";

    // A start where the music opens and plays resets what was told, so the next failure is news
    // again.
    start(MusicProblem::None, false, "start\ntick");
    EXPECT_EQ(start(MusicProblem::NoSoundServer, true), (Calls{"TSplash", "TNotice"}))
        << "once the music has played, a reason that comes back is told again";
    EXPECT_FALSE(Runner().Form().MusicEnabled());
}

TEST_F(MusicTest, EffectsSoundOnlyWhileTheSoundButtonIsDownAndMissedOnesStayMissed)
{
    Runner().Run("start");
    HeadlessFrontend& frontend = Runner().Session().Frontend();
    frontend.effects.clear();
    frontend.audibleEffects.clear();

    // Effect 5 sounds; 6 and 7 are requested while sound is off, and 17 only after it is switched
    // on again.
    Runner().Form().PlayEffect(5);
    Runner().Run("sound off");
    Runner().Form().PlayEffect(6);
    Runner().Form().PlayEffect(7);
    Runner().Run("sound on");
    Runner().Form().PlayEffect(17);

    EXPECT_EQ(frontend.effects, (std::vector<int>{5, 6, 7, 17})) << "every request is passed on";
    // Effects 6 and 7 are not sounded late when the button goes down again; only requests made
    // while it is down are heard.
    EXPECT_EQ(frontend.audibleEffects, (std::vector<int>{5, 17}));
}

} // namespace
} // namespace zp
