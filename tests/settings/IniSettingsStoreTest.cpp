// The INI store: a plain file, exact values, damaged files, failures, and two writers at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "settings/IniFormat.h"
#include "settings/IniSettingsStore.h"
#include "shell/Statistics.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// Each test gets a new temporary folder, and the settings path lies two folders down that do not
// exist yet. This lets tests see when the store creates them.
class IniSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zp-settings-XXXXXX").string();
        // mkdtemp writes the unique name over XXXXXX in place, so the string's own buffer is
        // passed.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (dir / "ZinkyGames" / "ZinkyPlok" / "V1.ini").string();
    }
    // remove_all also takes the lock file, FIFOs and symlinks, and does not follow the links.
    void TearDown() override { fs::remove_all(dir); }

    // Read in binary, so CR bytes and every other byte are compared exactly.
    std::string FileText() const
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Writes the bytes exactly as given, creating the folders first, so tests can plant damaged or
    // odd files.
    void PutFile(const std::string& text) const
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
    std::string path;
};

TEST_F(IniSettingsStoreTest, ReadingAMissingFileCreatesNothing)
{
    IniSettingsStore store(path);
    EXPECT_EQ(store.Read("common", "mode"), std::nullopt);
    // Even the folders must not appear, so a read on a missing file leaves no trace.
    EXPECT_FALSE(fs::exists(dir / "ZinkyGames"));
}

TEST_F(IniSettingsStoreTest, WritesAPlainIniFileWithQuotesOnlyWhereNeeded)
{
    IniSettingsStore store(path);
    ASSERT_TRUE(store.Write("common", "mode", "1"));
    ASSERT_TRUE(store.Write("highscore", "player", "Jörg"));
    ASSERT_TRUE(store.Write("common", "tmode", "3"));
    ASSERT_TRUE(store.Write("highscore", "t020", "  two blanks; and a \\"));
    // Sections appear in the order first written and names in order within them, with a blank line
    // between sections. Only the value with leading blanks, a semicolon and a backslash is quoted,
    // with its backslash doubled; Jörg stays bare.
    EXPECT_EQ(FileText(), "[common]\nmode=1\ntmode=3\n\n[highscore]\nplayer=Jörg\nt020=\"  two blanks; and a \\\\\"\n");
    // The file must not be readable by others.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::none);
    // Only the file and its .lock may remain, so no temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        EXPECT_TRUE(entry.path().filename() == "V1.ini" || entry.path().filename() == "V1.ini.lock")
            << "left behind: " << entry.path();
    }
}

TEST_F(IniSettingsStoreTest, ValuesComeBackExactlyWhateverTheyHold)
{
    // Covers quotes, separators, CR, LF and tab, a NUL byte (the length 8 keeps it in the string),
    // bytes that are not UTF-8, and lines longer than the pieces the file is written in.
    const std::string values[] = {
        "",        "plain",     "a,b,,c",         "\"quoted\"",      "say \"hi\"",  "back\\slash\\",
        "a=b=c",   "semi;colon", "#hash",         "  leading",       "trailing  ",  " ",
        "Müller, Jörg ß", "tab\tnew\nline\rcr", std::string("nul\0byte", 8), "\xFF\xFE not UTF-8 \xC3",
        "[common]", "\\x41 is not an escape here", "\"", "'single'", "=",
        // Lines longer than the pieces the file is written in, between short ones.
        std::string(70000, 'L'), "short", std::string(65533, 'M'), "",
    };
    IniSettingsStore store(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        ASSERT_TRUE(store.Write("highscore", "v" + std::to_string(i), values[i]));
    }
    // A second store on the same path has to read from disk, so every value travels through the
    // file's text.
    IniSettingsStore again(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(again.Read("highscore", "v" + std::to_string(i)), values[i]) << i;
    }
}

TEST(IniFormat, RandomValuesAndNamesSurviveTheText)
{
    // A fixed seed makes a failing round repeat.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    const char awkward[] = " \t\r\n\\\"'=;#[],";
    auto text = [&] {
        std::string s;
        for (int n = length(random); n > 0; --n) {
            int b = byte(random);
            // Values of b below 96 (96 of the 256) pick a character from awkward, and sizeof minus
            // one leaves out its terminating NUL. Any other value is used as the byte itself.
            s += b < 96 ? awkward[b % (sizeof awkward - 1)] : char(b);
        }
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        std::string section = text(), name = text(), value = text();
        // The file starts from two random lines of junk, so Set and Text are tested against
        // damaged neighbours too.
        IniFile file = IniFile::Parse(text() + "\n" + text());
        file.Set(section, name, value);
        EXPECT_EQ(IniFile::Parse(file.Text()).Get(section, name), value)
            << ::testing::PrintToString(section) << " " << ::testing::PrintToString(name);
    }
}

TEST_F(IniSettingsStoreTest, ADamagedFileReadsAsFarAsItGoesAndKeepsItsLines)
{
    // A BOM with control and invalid bytes, a header in other case ending in CRLF, blanks around
    // the name and the value, a line without '=', an unclosed header with a value under it, and a
    // quote that never closes.
    std::string text = "\xEF\xBB\xBF\x01\xFF garbage\n[Common]\r\n mode = 2 \nno equals sign\n[broken\nlost=1\n"
                       "[highscore]\nplayer=Bob\nt020=\"cut off";
    PutFile(text + '\0'); // cut off inside a quoted value
    IniSettingsStore store(path);
    EXPECT_EQ(store.Read("common", "mode"), "2") << "names ignore case, as the registry's do";
    EXPECT_EQ(store.Read("common", "lost"), std::nullopt) << "a value under a damaged header belongs nowhere";
    EXPECT_EQ(store.Read("highscore", "player"), "Bob");
    // The quoted value runs to the end of the file, so it keeps the NUL put there and is 8 bytes
    // long.
    EXPECT_EQ(store.Read("highscore", "t020"), std::string("cut off\0", 8));

    ASSERT_TRUE(store.Write("common", "tmode", "3"));
    EXPECT_EQ(store.Read("common", "mode"), "2");
    EXPECT_EQ(store.Read("common", "tmode"), "3");
    EXPECT_EQ(store.Read("highscore", "player"), "Bob");
    // The rewrite copies the damaged lines byte for byte.
    EXPECT_NE(FileText().find("no equals sign\n[broken\nlost=1\n"), std::string::npos);
}

TEST_F(IniSettingsStoreTest, AnUnwritablePlaceFailsAndLeavesEverythingAsItWas)
{
    // A file where the directory should be stops even the superuser.
    std::ofstream((dir / "ZinkyGames").string()) << "not a directory";
    // One folder on the path is a regular file, so the write fails and nothing is read.
    IniSettingsStore blocked(path);
    EXPECT_FALSE(blocked.Write("common", "mode", "1"));
    EXPECT_EQ(blocked.Read("common", "mode"), std::nullopt);

    // A settings "file" that is a directory cannot be read, so it is not overwritten either.
    fs::path other = dir / "other.ini";
    fs::create_directories(other / "inside");
    // The settings path is itself a folder with something inside.
    IniSettingsStore odd(other.string());
    EXPECT_EQ(odd.Read("common", "mode"), std::nullopt);
    EXPECT_FALSE(odd.Write("common", "mode", "1"));
    EXPECT_TRUE(fs::exists(other / "inside"));
}

TEST_F(IniSettingsStoreTest, TwoCopiesWritingTheSameFileKeepEachOthersValues)
{
    IniSettingsStore first(path);
    IniSettingsStore second(path);
    ASSERT_TRUE(first.Write("highscore", "t020", "A"));
    ASSERT_TRUE(second.Write("highscore", "g110", "B"));
    ASSERT_TRUE(first.Write("common", "mode", "2"));
    // Worked through: second read the file when it wrote g110, so it sees A. Its last read came
    // before first wrote mode, so mode is still missing for it.
    EXPECT_EQ(first.Read("highscore", "g110"), "B") << "a transaction reads the file again";
    EXPECT_EQ(second.Read("highscore", "t020"), "A");
    EXPECT_EQ(second.Read("common", "mode"), std::nullopt) << "between transactions, a copy reads what it last saw";

    // At the same time: every write re-reads the file under the lock, so none is lost.
    auto writer = [&](char who) {
        IniSettingsStore store(path);
        for (int i = 0; i < 25; ++i) {
            EXPECT_TRUE(store.Write("race", std::string(1, who) + std::to_string(i), "x"));
        }
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    IniSettingsStore after(path);
    for (char who : {'a', 'b'}) {
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(after.Read("race", std::string(1, who) + std::to_string(i)), "x") << who << i;
        }
    }
}

TEST_F(IniSettingsStoreTest, ANamedPipeInTheFilesPlaceIsNeverWaitedFor)
{
    fs::create_directories(fs::path(path).parent_path());
    // Opening a FIFO for reading waits for a writer, so the store must report it as unreadable
    // instead of hanging.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    IniSettingsStore atStart(path);
    EXPECT_EQ(atStart.Problem(), StoreProblem::Unreadable);

    // Swapped in during a run: the store fails, and what the copy read before stays.
    fs::remove(path);
    PutFile("[common]\nmode=2\n");
    IniSettingsStore during(path);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // The write fails, Reload keeps the value 2 read earlier, and the FIFO is left where it was.
    EXPECT_FALSE(during.Write("common", "mode", "3"));
    during.Reload();
    EXPECT_EQ(during.Read("common", "mode"), "2");
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(IniSettingsStoreTest, ALockFileTakenAwayWhileHeldLosesNoValue)
{
    PutFile("[highscore]\nplayer=Old\n");
    const std::string lockPath = path + ".lock";
    IniSettingsStore first(path);
    IniSettingsStore second(path);
    // While the first copy holds the lock, the lock file is deleted or replaced, and a second copy
    // stores: with the lock file as the only lock, it stored at once and the first copy's new file
    // then undid it.
    for (bool replace : {false, true}) {
        const std::string row = replace ? "g111" : "g110";
        std::future<bool> stored;
        // The write is started only once, even if Transact runs the callback again.
        bool firstStored = first.Transact([&](SettingsEdit& edit) {
            edit.Write("highscore", "t020", replace ? "A2" : "A1");
            if (!stored.valid()) {
                fs::remove(lockPath);
                if (replace) {
                    std::ofstream(lockPath) << "";
                }
                stored = std::async(std::launch::async, [&] { return second.Write("highscore", row, "B"); });
                // The wait ends after 500 ms even if the second write is still blocked, and get
                // below waits for it to finish.
                stored.wait_for(std::chrono::milliseconds(500)); // time to store while this copy holds the lock
            }
        });
        EXPECT_TRUE(firstStored);
        EXPECT_TRUE(stored.get());
        IniSettingsStore after(path);
        // Both copies' writes and the untouched old value must be in the file, once after the lock
        // file is deleted and once after it is replaced.
        EXPECT_EQ(after.Read("highscore", "t020"), replace ? "A2" : "A1") << replace;
        EXPECT_EQ(after.Read("highscore", row), "B") << replace << ": reported stored, so it must be there";
        EXPECT_EQ(after.Read("highscore", "player"), "Old");
    }
}

TEST_F(IniSettingsStoreTest, AFileBehindALinkIsWrittenWhereTheLinkPoints)
{
    fs::path real = dir / "dotfiles" / "zinky.ini";
    fs::create_directories(real.parent_path());
    std::ofstream(real.string()) << "[common]\nmode=1\n";
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink(real, path);
    IniSettingsStore store(path);
    ASSERT_TRUE(store.Write("common", "mode", "3"));
    // The store writes through the link, and the link itself stays a link.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(store.Read("common", "mode"), "3");
}

TEST_F(IniSettingsStoreTest, StatisticsComeBackAfterARestartInTheirOwnSectionBesideTheTable)
{
    PutFile("[common]\nmode=1\n[highscore]\ng110=\"kept as it was\"\n");
    BoardOutcome daily;
    daily.level = "DROM-23";
    daily.finished = true;
    daily.score = 1420;
    daily.par = 1500;
    daily.daily = ParseDay("2026-12-14");
    {
        IniSettingsStore store(path);
        // The first daily result of that level counts.
        ASSERT_TRUE(RecordBoardOutcome(store, daily).dailyCounted);
    }
    IniSettingsStore restarted(path);
    const LevelStatistics s = ReadLevelStatistics(restarted, "DROM-23");
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.best, 1420);
    // The day, the score and the par come back as given, with false as the fourth field.
    EXPECT_EQ(s.daily, (std::vector<DailyResult>{{*daily.daily, 1420, 1500, false}}));
    EXPECT_EQ(restarted.Read("highscore", "g110"), "kept as it was");
    // Statistics live in a section of their own, and the table's g110 row is left as it was.
    EXPECT_NE(FileText().find("[statistics]\nDROM-23.played=1\n"), std::string::npos) << FileText();
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    // Remembers any old value. The destructor restores it, or unsets the variable if there was
    // none. name_ keeps the pointer, so the name must outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() { old_ ? (void)::setenv(name_, old_->c_str(), 1) : (void)::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(IniSettingsStorePath, LivesUnderTheXdgConfigDirectory)
{
    // HOME is fixed so that the fallback path can be predicted.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg-test");
        EXPECT_EQ(IniSettingsStore::DefaultPath(), "/tmp/xdg-test/ZinkyGames/ZinkyPlok/V1.ini");
    }
    // A relative XDG_CONFIG_HOME is ignored, and the path falls back to HOME/.config.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/is/ignored");
    EXPECT_EQ(IniSettingsStore::DefaultPath(), "/home/player/.config/ZinkyGames/ZinkyPlok/V1.ini");
}

} // namespace
} // namespace zp
