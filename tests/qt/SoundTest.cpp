// The window's sound: the clips as the output plays them, one at a time, and the FluidSynth
// player, which, writing through FluidSynth's file audio driver (no sound card needed), plays,
// ends, rewinds and survives bad input.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "frontends/qt/EffectPlayer.h"
#include "frontends/qt/FluidSynthPlayer.h"
#include "assets/EmbeddedAssets.h"
#include "tests/support/ScratchFolder.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TEST(EffectPlayer, EveryClipDecodesToTheOutputRate)
{
    EffectPlayer effects;
    effects.Load();
    for (int n = 1; n <= EffectPlayer::kClipCount; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "clip%02d.wav", n);
        std::size_t samples = EmbeddedAsset(name).size() - 44;
        bool halfRate = n == 8 || n == 10 || n == 11 || n == 12;
        EXPECT_EQ(effects.Samples(n).size(), halfRate ? 2 * samples : samples) << name;
    }
}

TEST(EffectStream, ANewClipCutsOffTheOneSoundingAndSilenceFollows)
{
    const std::vector<std::int16_t> first(100, 1000);
    const std::vector<std::int16_t> second{7, 8, 9};
    EffectStream stream;
    auto next = [&](std::size_t samples) {
        std::vector<std::int16_t> out(samples, -1);
        stream.Fill(out);
        return out;
    };
    EXPECT_EQ(next(2), (std::vector<std::int16_t>{0, 0})) << "silence before any clip";
    stream.Start(first);
    EXPECT_EQ(next(2), (std::vector<std::int16_t>{1000, 1000}));
    stream.Start(second);
    EXPECT_TRUE(stream.Sounding());
    EXPECT_EQ(next(5), (std::vector<std::int16_t>{7, 8, 9, 0, 0}));
    EXPECT_FALSE(stream.Sounding());
    EXPECT_EQ(next(2), (std::vector<std::int16_t>{0, 0})) << "the cut-off clip does not come back";
}

// A one-note piece of about a third of a second at the default 120 beats a minute, on a wood
// block that dies away at once (FluidSynth still lets the reverb fade for two seconds).
std::vector<char> ShortPiece()
{
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,                     // format 0, 1 track
        'M', 'T', 'r', 'k', 0, 0, 0, 15,                                       // 15 bytes of events
        0x00, 0xc0, 115,        0x00, 0x90, 69, 100,                           // wood block, A4 on
        0x30, 0x80, 69, 0,      0x0c, 0xff, 0x2f, 0x00,                        // off at 48, end at 60
    };
    return {std::begin(bytes), std::end(bytes)};
}

class FluidSynthPlayerTest : public ::testing::Test {
protected:
    FluidSynthPlayer::Setup FileOutput() const
    {
        FluidSynthPlayer::Setup setup = FluidSynthPlayer::DefaultSetup();
        setup.drivers = {"file"};
        setup.outputFile = (folder_.Path() / "out.raw").string();
        return setup;
    }

    std::string Write(const std::string& name, const std::vector<char>& bytes) const
    {
        std::ofstream(folder_.Path() / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return (folder_.Path() / name).string();
    }

    static std::vector<char> Read(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The loudest 16-bit sample the driver wrote.
    int Peak() const
    {
        std::vector<char> raw = Read(folder_.Path() / "out.raw");
        int peak = 0;
        for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
            auto sample = std::int16_t(std::uint16_t(std::uint8_t(raw[i])) | std::uint16_t(std::uint8_t(raw[i + 1])) << 8);
            peak = std::max(peak, std::abs(int(sample)));
        }
        return peak;
    }

    // How long the player goes on playing, up to the limit.
    static Clock::duration PlayingFor(const FluidSynthPlayer& player, Clock::duration limit)
    {
        Clock::time_point start = Clock::now();
        while (player.IsPlaying() && Clock::now() - start < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Clock::now() - start;
    }

    testing::ScratchFolder folder_{"zp-fluid"};
};

TEST_F(FluidSynthPlayerTest, ThePiecePlaysToItsEndAndPlayStartsItAgainFromTheBeginning)
{
    FluidSynthPlayer player(FileOutput());
    ASSERT_TRUE(player.Open(Write("short.mid", ShortPiece())));
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_LT(PlayingFor(player, std::chrono::seconds(5)), std::chrono::seconds(5)) << "the piece ends";
    EXPECT_FALSE(player.IsPlaying());

    // Without the rewind the ended player would stop again at once, within one audio block.
    ASSERT_TRUE(player.Play());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(player.IsPlaying()) << "the piece plays again";
    player.Close(); // the driver writes its last block
    EXPECT_GT(Peak(), 1000) << "the note sounded";
}

TEST_F(FluidSynthPlayerTest, PauseHoldsThePieceAndPlayGoesOn)
{
    FluidSynthPlayer player(FileOutput());
    std::string tune = std::string(ZP_PROGRAM_DIR) + "evening-drift.mid";
    ASSERT_TRUE(player.Open(tune));
    ASSERT_TRUE(player.Play());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(player.IsPlaying()) << "a paused piece does not end or start by itself";
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(FluidSynthPlayerTest, TheShippedTunesOpenAndSound)
{
    for (const char* name : {"zinky-waltz.mid", "plok-stroll.mid", "evening-drift.mid"}) {
        SCOPED_TRACE(name);
        FluidSynthPlayer player(FileOutput());
        ASSERT_TRUE(player.Open(std::string(ZP_PROGRAM_DIR) + name));
        ASSERT_TRUE(player.Play());
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_TRUE(player.IsPlaying()) << "a tune lasts longer than that";
        player.Close();
        EXPECT_GT(Peak(), 1000);
    }
}

TEST_F(FluidSynthPlayerTest, DamagedFilesAreRefusedAndThePlayerCarriesOn)
{
    std::vector<char> piece = ShortPiece();
    std::vector<char> truncated(piece.begin(), piece.end() - 5);
    std::vector<char> badTrackLength = piece;
    badTrackLength[21] = 99;
    std::vector<char> smpte = piece;
    smpte[12] = char(0xe7);
    std::vector<char> statusInsideANote = piece;
    statusInsideANote[27] = char(0xf4);
    const struct {
        const char* name;
        std::vector<char> bytes;
    } damaged[] = {{"empty", {}},
                   {"text", {'h', 'e', 'l', 'l', 'o'}},
                   {"truncated", truncated},
                   {"track longer than file", badTrackLength},
                   {"SMPTE time", smpte},
                   {"status byte inside a note", statusInsideANote}};

    FluidSynthPlayer player(FileOutput());
    ASSERT_TRUE(player.Start());
    for (const auto& d : damaged) {
        EXPECT_FALSE(player.Open(Write("bad.mid", d.bytes))) << d.name;
        EXPECT_FALSE(player.Play()) << d.name;
    }
    EXPECT_FALSE(player.Open((folder_.Path() / "missing.mid").string()));
    EXPECT_TRUE(player.Open(Write("good.mid", piece))) << "a good file after bad ones";
    EXPECT_TRUE(player.Play());
}

TEST_F(FluidSynthPlayerTest, WithoutASoundFontNothingPlaysAndNothingBreaks)
{
    FluidSynthPlayer::Setup setup = FileOutput();
    setup.soundFonts = {(folder_.Path() / "none.sf2").string()};
    FluidSynthPlayer player(setup);
    EXPECT_TRUE(player.Open(Write("short.mid", ShortPiece()))) << "the font is only looked for once the window is up";
    EXPECT_FALSE(player.Start());
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.IsPlaying());
    player.Pause();
    player.Stop();
    player.Close();
    EXPECT_FALSE(player.Open(Write("short.mid", ShortPiece())));
}

TEST_F(FluidSynthPlayerTest, WithoutAnAudioOutputStartFails)
{
    FluidSynthPlayer::Setup setup = FileOutput();
    setup.drivers = {"no-such-driver"};
    FluidSynthPlayer player(setup);
    ASSERT_TRUE(player.Open(Write("short.mid", ShortPiece())));
    EXPECT_FALSE(player.Start());
    EXPECT_FALSE(player.Play());
}

} // namespace
} // namespace zp
