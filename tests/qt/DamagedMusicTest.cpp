// Damaged music beside the program: a truncated or random .mid never stops the program, and a
// tune damaged inside its events still plays through FluidSynth without harm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "frontends/qt/FluidSynthPlayer.h"
#include "frontends/qt/MainWindow.h"
#include "tests/support/ScratchFolder.h"
#include "texts/Messages.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

std::vector<char> ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

class DamagedMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.AddGamePictures();
        tune_ = ReadFile(fs::path(ZP_PROGRAM_DIR) / "evening-drift.mid");
        ASSERT_GT(tune_.size(), 64u);
    }

    static int MusicNoticesShown(const std::string& file)
    {
        const QString text = QString::fromStdString(MusicFailureText(0, MusicProblem::FileNotPlayable, file));
        int shown = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            shown += box != nullptr && box->isVisible() && box->text() == text;
        }
        return shown;
    }

    testing::ScratchFolder folder_{"zp-damaged"};
    std::vector<char> tune_;
};

TEST_F(DamagedMusic, ATruncatedOrRandomTuneBesideTheProgramIsToldOnceAndThePlayGoesOn)
{
    std::mt19937 random(20261213);
    std::vector<char> noise(700);
    for (char& c : noise) {
        c = char(random());
    }
    std::vector<char> randomAfterHeader(tune_.begin(), tune_.begin() + 22);
    randomAfterHeader.insert(randomAfterHeader.end(), noise.begin(), noise.end());
    // A good tune followed by a chunk no player reads: sound, but too large to load whole.
    std::vector<char> oversized = tune_;
    const std::uint32_t padding = 1u << 20;
    for (char c : {'X', 'p', 'a', 'd', char(padding >> 24), char(padding >> 16), char(padding >> 8), char(padding)}) {
        oversized.push_back(c);
    }
    oversized.resize(oversized.size() + padding);
    const struct {
        const char* name;
        std::vector<char> bytes;
    } damaged[] = {
        {"empty", {}},
        {"cut in its header", std::vector<char>(tune_.begin(), tune_.begin() + 10)},
        {"cut in half", std::vector<char>(tune_.begin(), tune_.begin() + std::ptrdiff_t(tune_.size() / 2))},
        {"one byte short", std::vector<char>(tune_.begin(), tune_.end() - 1)},
        {"random bytes", noise},
        {"random events after a good header", randomAfterHeader},
        {"over 1 MB", oversized},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        WriteFile(folder_.Path() / "tune.mid", d.bytes);
        MemorySettingsStore settings;
        settings.Write("common", "tongue", "0");
        MainWindow window(settings, folder_.ProgramDir());
        ASSERT_TRUE(window.Create()) << "start-up goes on without the music";
        // The notice waits for the splash, which the test closes at once.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        closer.start(20);
        window.show();
        EXPECT_FALSE(window.Form().MusicEnabled());
        EXPECT_FALSE(window.Button("MidiBtn")->isEnabled());

        int frame = window.Form().kavul().Frame();
        QTest::qWait(300);
        EXPECT_NE(window.Form().kavul().Frame(), frame) << "the timer keeps the game going";
        EXPECT_EQ(MusicNoticesShown("tune.mid"), 1) << "told once, not at every tick";

        // The game still answers: a new board is dealt.
        std::uint32_t seed = window.Form().State().BoardSeed[ModeKavul];
        QTest::mousePress(window.Button("MixBtn"), Qt::LeftButton);
        EXPECT_NE(window.Form().State().BoardSeed[ModeKavul], seed);
    }
}

// Damage inside the events that the file check lets through (a wrong note, a strange controller
// or tempo, a shuffled byte) reaches FluidSynth itself: it plays, pauses and closes like any tune.
TEST_F(DamagedMusic, TunesDamagedInsideTheirEventsPlayPauseAndCloseThroughFluidSynth)
{
    SoundMixer mixer;
    FluidSynthPlayer player(mixer, nullptr);
    std::vector<std::int16_t> block(2 * SoundMixer::kRate / 100);
    ASSERT_TRUE(player.Start());

    std::mt19937 random(1213);
    int played = 0;
    for (int i = 0; i < 60; ++i) {
        std::vector<char> bytes = tune_;
        for (int flips = 1 + int(random() % 8); flips > 0; --flips) {
            std::size_t at = 22 + random() % (bytes.size() - 22); // inside the first track's events
            bytes[at] = char(random());
        }
        WriteFile(folder_.Path() / "mutated.mid", bytes);
        if (!player.Open((folder_.Path() / "mutated.mid").string())) {
            continue;
        }
        ++played;
        EXPECT_TRUE(player.Play()) << "mutation " << i;
        for (int blocks = 0; blocks < 50; ++blocks) {
            mixer.Mix(block);
        }
        player.Pause();
        EXPECT_FALSE(player.IsPlaying());
        player.Play();
        player.Stop();
        player.Close();
    }
    EXPECT_GT(played, 5) << "enough damaged tunes passed the check to mean something";
    ASSERT_TRUE(player.Open((fs::path(ZP_PROGRAM_DIR) / "evening-drift.mid").string()));
    EXPECT_TRUE(player.Play()) << "a good tune after the damaged ones";
}

} // namespace
} // namespace zp
