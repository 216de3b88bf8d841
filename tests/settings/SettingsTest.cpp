// The typed settings: defaults, clamps, the order of writing, the window position, and a run
// that closes and starts again on the real store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/IniSettingsStore.h"
#include "shell/Settings.h"
#include "shell/WindowPosition.h"
#include "tests/support/ScriptRunner.h"
#include "texts/Messages.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// The test expects ReadSettings on a store with no values to return a fixed default for every
// field, and to leave the store empty, so a first read never creates entries.
TEST(Settings, AFirstRunReadsTheDefaults)
{
    MemorySettingsStore empty;
    Settings s = ReadSettings(empty);
    EXPECT_EQ(s.tongue, -1);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.difficulty.tmode, 2);
    EXPECT_EQ(s.difficulty.gmode, 2);
    EXPECT_EQ(s.difficulty.gcmode, 3);
    EXPECT_EQ(s.difficulty.imode, 6);
    EXPECT_EQ(s.difficulty.smode, 5);
    EXPECT_TRUE(s.sound);
    EXPECT_TRUE(s.music);
    EXPECT_TRUE(empty.Values().empty()) << "reading writes nothing";
}

// Each case stores one text under one key in an otherwise empty store and checks the value read
// back. Out-of-range numbers are clamped (tmode 0 reads 1, 7 reads 3); text that is not a plain
// number, has a leading blank or overflows reads the default. mode keeps its low eight bits (257
// reads 1, -1 reads 255), but 4294967297 is beyond 32 bits and reads the default 0. Sound and
// music read false only from "0" here.
TEST(Settings, StoredTextsReadAsTheirClampedValuesOrTheDefault)
{
    // The expected value is widened to int64 so that every field, signed or unsigned, fits one
    // column.
    const struct {
        const char* name;
        const char* stored;
        std::int64_t read;
    } cases[] = {
        {"tmode", "0", 1},          {"tmode", "7", 3},          {"tmode", "abc", 2},
        {"tmode", "", 2},           {"tmode", " 1", 2},         {"tmode", "99999999999", 2},
        {"gmode", "-2147483648", 1}, {"gcmode", "9", 5},        {"imode", "3", 4},
        {"smode", "8", 8},          {"sound", "5", 1},          {"sound", "0", 0},
        {"music", "-1", 1},         {"music", "no", 1},         {"tongue", "1", 1},
        {"tongue", "7", 7},         {"tongue", "x", -1},        {"mode", "2", 2},
        {"mode", "257", 1},         {"mode", "-1", 255},        {"mode", "4294967297", 0},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write(kCommonSection, c.name, c.stored);
        Settings s = ReadSettings(store);
        // Maps each key to the field it is read into, so one table checks any field; at() throws
        // for a key missing here.
        const std::map<std::string, std::int64_t> read = {
            {"tongue", s.tongue},          {"mode", s.mode},
            {"tmode", s.difficulty.tmode}, {"gmode", s.difficulty.gmode},
            {"gcmode", s.difficulty.gcmode}, {"imode", s.difficulty.imode},
            {"smode", s.difficulty.smode}, {"sound", s.sound},
            {"music", s.music},
        };
        EXPECT_EQ(read.at(c.name), c.read) << c.name << " stored as \"" << c.stored << "\"";
    }
}

TEST(Settings, WritesEveryValueInItsOrder)
{
    // Wraps the memory store to count transactions and log each write, so the test sees both the
    // grouping and the order of the writes.
    struct RecordingStore : MemorySettingsStore {
        std::vector<std::string> written;
        int transactions = 0;
        // Counts the call, then forwards to the base Transact with a change that wraps the base's
        // edit in Recording. Each write is logged as "section/name=value" before it reaches the
        // real edit.
        bool Transact(const std::function<void(SettingsEdit&)>& change) override
        {
            ++transactions;
            return MemorySettingsStore::Transact([&](SettingsEdit& edit) {
                struct Recording : SettingsEdit {
                    Recording(SettingsEdit& inner, std::vector<std::string>& written) : inner(inner), written(written) {}
                    // Reads pass straight through, so the change sees the same values it would see
                    // without the wrapper.
                    std::optional<std::string> Read(const std::string& section, const std::string& name) const override
                    {
                        return inner.Read(section, name);
                    }
                    void Write(const std::string& section, const std::string& name, const std::string& value) override
                    {
                        written.push_back(section + "/" + name + "=" + value);
                        inner.Write(section, name, value);
                    }
                    SettingsEdit& inner;
                    std::vector<std::string>& written;
                } recording(edit, written);
                change(recording);
            });
        }
    } store;
    // The fields are tongue -1, mode 3, difficulty {tmode 1, gmode 4, gcmode 5, imode 7, smode 8},
    // sound off and music on. The list below expects the bools written as 0 and 1, and tongue
    // written last although it is the first field.
    Settings s{-1, 3, {1, 4, 5, 7, 8}, false, true};
    EXPECT_TRUE(WriteSettings(store, s));
    EXPECT_EQ(store.transactions, 1) << "stored all together";
    EXPECT_EQ(store.written, (std::vector<std::string>{"common/mode=3", "common/tmode=1", "common/gmode=4",
                                                       "common/gcmode=5", "common/imode=7", "common/smode=8",
                                                       "common/sound=0", "common/music=1", "common/tongue=-1"}));
}

// Only left and top of the stored text are used; the size comes from the arguments. Example: left
// 900 plus width 506 gives 1406, past 1024, so left becomes 1024 - 506 = 518. A stored frame of
// 512 x 420, larger than the window, is kept as the size (1024 - 512 = 512, 768 - 420 = 348). Text
// with the wrong field count, a first field other than 200, a blank, an empty field or an
// overflowing number gives nullopt.
TEST(WindowPosition, RestoresTheStoredCornerInsideTheRightAndBottomEdges)
{
    // A 506 x 395 window on a 1024 x 768 screen.
    const struct {
        const char* stored;
        std::optional<WindowRect> rect;
    } cases[] = {
        {"200,0,1,100,50,606,445", WindowRect{100, 50, 606, 445}},
        {"200,0,1,100,50,1,1", WindowRect{100, 50, 606, 445}}, // stored right and bottom are not used
        {"200,2,3,900,50,1406,445", WindowRect{518, 50, 1024, 445}},
        {"200,0,1,100,700,606,1095", WindowRect{100, 373, 606, 768}},
        {"200,0,1,2000,2000,0,0", WindowRect{518, 373, 1024, 768}},
        {"200,0,1,518,373,0,0", WindowRect{518, 373, 1024, 768}},
        {"200,0,1,-30,5,0,0", WindowRect{-30, 5, 476, 400}},  // the title bar is still in reach
        {"200,0,1,-30,-20,0,0", WindowRect{0, 0, 506, 395}},  // the title bar above the screen
        {"200,0,1,-480,50,0,0", WindowRect{0, 50, 506, 445}}, // too little of the title bar left
        // The frame the window manager drew last time, a little larger than the window.
        {"200,0,1,900,700,1412,1120", WindowRect{512, 348, 1024, 768}},
        {"200,0,1,100,50,1100,1045", WindowRect{100, 50, 606, 445}}, // no frame is that large
        {"", std::nullopt},
        {"200,0,1,100,50,606", std::nullopt},
        {"200,0,1,100,50,606,445,0", std::nullopt},
        {"201,0,1,100,50,606,445", std::nullopt},
        {"200,0,1,left,50,606,445", std::nullopt},
        {"200, 0,1,100,50,606,445", std::nullopt},
        {"200,0,1,100,50,606,", std::nullopt},
        {"200,0,1,99999999999,50,606,445", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RestoredWindowRect(c.stored, 506, 395, 1024, 768), c.rect) << c.stored;
    }
    // ShowMinimised is written as 2 in the third field; ShowNormal is written as 1, as the run
    // test's file text shows.
    EXPECT_EQ(FormatWindowPosition({0, ShowMinimised, {307, 271, 813, 666}}), "200,0,2,307,271,813,666");
}

// The screens leave a hole below the primary monitor left of x 896. Example: top 1500 plus height
// 395 gives 1895, past 1848, so top becomes 1453. Left 5000 becomes 1920 - 506 = 1414. A corner in
// the hole moves to the lower monitor's left edge, 896.
TEST(WindowPosition, KeepsTheTitleBarReachableOnSomeScreen)
{
    // A 1280 x 1024 monitor left of the 1920 x 1080 primary one, and a 1024 x 768 one below its
    // right end: the desktop has holes.
    const std::vector<WindowRect> screens = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {896, 1080, 1920, 1848}};
    const struct {
        int left, top;
        WindowRect placed;
        const char* what;
    } cases[] = {
        {-1000, 300, {-1000, 300, -494, 695}, "on the monitor left of the primary one"},
        {-200, 600, {-200, 600, 306, 995}, "across two monitors"},
        {1000, 1500, {1000, 1453, 1506, 1848}, "on the lower monitor, pulled up at its bottom edge"},
        {100, 1500, {896, 1453, 1402, 1848}, "in the hole below the primary: onto the nearest monitor"},
        {-1000, -300, {-1000, 0, -494, 395}, "above the left monitor"},
        {-3000, 300, {-1280, 300, -774, 695}, "left of every monitor"},
        {5000, 300, {1414, 300, 1920, 695}, "right of every monitor"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOnScreens(c.left, c.top, 506, 395, screens), c.placed) << c.what;
    }
}

// The least width is 320. Case 3: there are 330 pixels left of the main window and 188 right of
// it, so the window goes left and is cut to 330 wide. Its height of 600 from top 271 would end at
// 871, so top becomes 768 - 600 = 168. Case 5: both sides are under 320, so the window takes 320
// at x 0 and overlaps the main window.
TEST(WindowPosition, AWindowBesideTheMainOneStaysOnItsScreen)
{
    const WindowRect screen{0, 0, 1024, 768};
    const struct {
        WindowRect main;
        int width, height;
        WindowRect placed;
        const char* what;
    } cases[] = {
        {{10, 50, 516, 445}, 400, 500, {516, 50, 916, 550}, "right of it"},
        {{600, 50, 1006, 445}, 400, 500, {200, 50, 600, 550}, "left of it"},
        {{330, 271, 836, 666}, 520, 600, {0, 168, 330, 768}, "narrowed on the wider side, up from the bottom"},
        {{900, 0, 1024, 395}, 520, 900, {380, 0, 900, 768}, "as wide as asked, cut to the screen's height"},
        {{300, 100, 806, 495}, 520, 300, {0, 100, 320, 400}, "never narrower than the least width"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BesideWindow(c.main, c.width, c.height, screen, 320), c.placed) << c.what;
    }
}

// Each test gets its own new temporary folder, removed with everything in it afterwards.
class SettingsRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zp-run-XXXXXX").string();
        // mkdtemp replaces the Xs in place, hence pattern.data(); if creation fails, the assert
        // stops the test before the folder is used.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// Neither ZinkyGames nor ZinkyPlok exists yet, so the test expects the store to create both
// folders on the first write.
TEST_F(SettingsRunTest, EverySettingComesBackAfterClosingAndStartingAgain)
{
    std::string path = (dir / "ZinkyGames" / "ZinkyPlok" / "V1.ini").string();
    IniSettingsStore store(path);
    {
        testing::ScriptRunner run(&store);
        // The first run asks for the language, which is why the answer is queued before start; the
        // second run is checked for not asking.
        run.Run("answer language german\nstart 5");
        // Each game keeps its own difficulty; the shell stores whatever they hold at the close.
        run.State().difficulty = {2, 1, 4, 6, 7};
        run.Run("game 1\nsound off\nmusic off");
        // The position is written before the close, which is why MainForm comes first in the file
        // text below.
        WriteWindowPosition(store, {0, ShowNormal, {40, 60, 546, 455}});
        run.Run("close");
        EXPECT_TRUE(run.Session().Ended());
        EXPECT_TRUE(run.Session().Frontend().errors.empty());
    }
    // A second runner on the same store stands for starting again; the first runner is out of
    // scope by now.
    testing::ScriptRunner again(&store);
    again.Run("start 6");
    const ShellState& s = again.State();
    // Language 1 is the German answered in the first run.
    EXPECT_EQ(s.Language, 1);
    EXPECT_EQ(s.GameMode, ModeDrom);
    EXPECT_EQ(s.difficulty.smode, 7);
    EXPECT_EQ(s.difficulty.gmode, 1);
    EXPECT_EQ(s.difficulty.gcmode, 4);
    EXPECT_FALSE(s.SoundOn);
    EXPECT_FALSE(s.MusicOn);
    const std::vector<std::string>& dialogs = again.Session().Frontend().dialogs;
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "TTongueDlg"), 0) << "no language question";
    // The stored window fits a 1024 x 768 screen, so it comes back unchanged.
    EXPECT_EQ(ReadWindowPosition(store, 506, 395, 1024, 768), (WindowRect{40, 60, 546, 455}));

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The file is compared byte for byte: one [common] section, keys in the order they were first
    // written, and tmode still at the 2 the first run set.
    EXPECT_EQ(text.str(), "[common]\nMainForm=200,0,1,40,60,546,455\nmode=1\ntmode=2\ngmode=1\ngcmode=4\nimode=6\n"
                          "smode=7\nsound=0\nmusic=0\ntongue=1\n");
}

TEST(SettingsRun, AStoredModeOutsideTheFourGamesStartsKavul)
{
    // "-1" reads as mode 255 and "1028" as 1028 & 255 = 4, so all three fall outside the games 0
    // to 3. The close is then expected to store the Kavul mode as "0".
    for (const char* stored : {"-1", "4", "1028"}) {
        MemorySettingsStore store;
        store.Write(kCommonSection, "mode", stored);
        testing::ScriptRunner run(&store);
        run.Run("start 3\nclose");
        EXPECT_EQ(run.State().GameMode, ModeKavul) << stored;
        EXPECT_EQ(store.Read(kCommonSection, "mode"), "0") << stored;
    }
}

TEST_F(SettingsRunTest, AStoreThatCannotBeWrittenSaysSoOnceInTheLanguageAndTheProgramEnds)
{
    // A plain file takes the name the folder needs, so making the folder fails. Exactly one German
    // error naming V1.ini is expected.
    std::ofstream((dir / "ZinkyGames").string()) << "a file where the directory should be";
    IniSettingsStore store((dir / "ZinkyGames" / "ZinkyPlok" / "V1.ini").string());
    testing::ScriptRunner run(&store);
    run.Run("answer language german\nstart 1\nclose");
    EXPECT_TRUE(run.Session().Ended());
    const std::vector<std::string>& errors = run.Session().Frontend().errors;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Die Einstellungen konnten nicht"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("V1.ini"), std::string::npos) << errors[0];
}

std::string FileText(const fs::path& path)
{
    // The file is read in binary, so carriage returns and NUL bytes are compared exactly.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each case makes the path something that cannot be read as settings. Only one error is expected,
// whose damaged flag is set only for the two cases written as content; later writes must fail and
// the file and lock must stay untouched.
TEST_F(SettingsRunTest, AStoreThatCannotBeReadIsToldOnceAndNeverOverwritten)
{
    const fs::path path = dir / "ZinkyPlok" / "V1.ini";
    const std::string table = "[highscore]\ng060=x\n";
    const struct {
        const char* what;
        // make, when set, builds the path instead of content.
        std::string content; // written at the path, unless empty
        std::function<void()> make;
        bool damaged;
    } cases[] = {
        {"a folder", "", [&] { fs::create_directories(path); }, false},
        {"a link loop", "", [&] { fs::create_symlink(path.filename(), path); }, false},
        {"a named pipe", "", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false},
        {"carriage returns only", "[common]\rmode=1\r[highscore]\rg060=x\r", nullptr, true},
        {"UTF-16", std::string("\xFF\xFE[\0c\0o\0m\0m\0o\0n\0]\0\n\0", 20), nullptr, true},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh folder, so the previous case's folder, link or pipe is
        // gone.
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        if (c.make) {
            c.make();
        } else {
            std::ofstream(path, std::ios::binary) << c.content;
        }
        IniSettingsStore store(path.string());
        testing::ScriptRunner run(&store);
        // The script reads, shows a score table, mixes and closes, so several reads and writes
        // happen and each must stay silent after the first error.
        run.Run("answer language german\nanswer highscore ok Ann\nstart 1\ngame 1\nmix\nclose");
        EXPECT_EQ(run.Session().Frontend().errors,
                  (std::vector<std::string>{SettingsUnreadableText(1, path.string(), c.damaged)}))
            << c.what;
        EXPECT_FALSE(store.Write("highscore", "player", "Ann")) << c.what;
        if (!c.make) {
            EXPECT_EQ(FileText(path), c.content) << c.what;
        }
        EXPECT_FALSE(fs::exists(path.string() + ".lock")) << c.what << ": not even a lock";
    }
}

// With no permission bits the file cannot be read, but root reads it anyway. The child therefore
// drops to user 65534 when it is root and reports by exit code: 0 refused, 1 accepted, 2 could not
// drop.
TEST_F(SettingsRunTest, AFileTheUserCannotReadIsNeverReplaced)
{
    // As root every file is readable: the check runs as an ordinary user in a child process.
    const fs::path path = dir / "V1.ini";
    std::ofstream(path) << "[highscore]\ng060=kept\n";
    fs::permissions(path, fs::perms::none);
    // The folder is fully open so the unprivileged child can reach the file.
    fs::permissions(dir, fs::perms::all);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed before the user, because after giving up root the group can no
        // longer be changed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        IniSettingsStore store(path.string());
        bool refused = store.Problem() == StoreProblem::Unreadable && !store.Write("highscore", "g060", "new");
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Read permission comes back so the parent can compare the text even when it is not root.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(FileText(path), "[highscore]\ng060=kept\n");
}

TEST_F(SettingsRunTest, ALinkIntoAFolderThatIsNotThereStaysALinkAndTheCloseSaysSo)
{
    // Neither the target nor its folder exists, so the link dangles.
    const fs::path target = dir / "unmounted" / "V1.ini";
    const fs::path path = dir / "ZinkyPlok" / "V1.ini";
    fs::create_directories(path.parent_path());
    fs::create_symlink(target, path);
    IniSettingsStore store(path.string());
    testing::ScriptRunner run(&store);
    run.Run("answer language german\nstart 1\nclose");
    EXPECT_EQ(run.Session().Frontend().errors, (std::vector<std::string>{SettingsNotSavedText(1, path.string())}));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), target);
    EXPECT_FALSE(fs::exists(target.parent_path())) << "no folder made where the drive would be";
}

TEST_F(SettingsRunTest, InterruptedWritesLeaveAtMostOneNewFileAndOldLeftoversGo)
{
    const fs::path path = dir / "V1.ini";
    // The first two leftovers are expected to be removed by the next write. The third name, with a
    // second dot part, is expected to be kept.
    std::ofstream(dir / ".V1.ini.new") << "half a file";
    std::ofstream(dir / ".V1.ini.a1B2c3") << "an older version's leftover";
    std::ofstream(dir / ".V1.ini.keep.me") << "not ours";
    IniSettingsStore store(path.string());
    ASSERT_TRUE(store.Write("common", "mode", "2"));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory listing has no set order, so it is sorted before it is compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".V1.ini.keep.me", "V1.ini", "V1.ini.lock"}));
}

} // namespace
} // namespace zp
