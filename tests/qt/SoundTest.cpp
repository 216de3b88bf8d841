// The window's sound: the clips as the mix plays them, and the FluidSynth player, rendered into
// the mix faster than it plays (no sound server needed): it plays, ends, starts again soon after
// its last note, fades when paused and survives bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/qt/AudioOutput.h"
#include "frontends/qt/EffectPlayer.h"
#include "frontends/qt/FluidSynthPlayer.h"
#include "assets/EmbeddedAssets.h"
#include "shell/SoundMixer.h"
#include "tests/support/ScratchFolder.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

TEST(EffectPlayer, EveryClipDecodesToTheMixRate)
{
    SoundMixer mixer;
    AudioOutput output(mixer);
    EffectPlayer effects(mixer, output);
    for (int n = 1; n <= EffectPlayer::kClipCount; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "clip%02d.wav", n);
        std::size_t samples = EmbeddedAsset(name).size() - 44;
        bool quarterRate = n == 8 || n == 10 || n == 11 || n == 12;
        EXPECT_EQ(effects.Samples(n).size(), (quarterRate ? 4 : 2) * samples) << name;
    }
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
    std::string Write(const std::string& name, const std::vector<char>& bytes) const
    {
        std::ofstream(folder_.Path() / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return (folder_.Path() / name).string();
    }

    // The mix as the output would write it, rendered as fast as the synthesiser can, in the
    // output's blocks; every 50 ms of sound, as at the window's timer ticks, a player that is
    // meant to play and has stopped is told to play.
    std::vector<std::int16_t> Render(FluidSynthPlayer& player, double seconds, bool keepPlaying = true)
    {
        constexpr std::size_t kBlock = SoundMixer::kRate / 100;
        std::vector<std::int16_t> out;
        std::vector<std::int16_t> block(2 * kBlock);
        for (std::size_t frames = 0; frames < std::size_t(seconds * SoundMixer::kRate); frames += kBlock) {
            if (keepPlaying && frames % (5 * kBlock) == 0 && !player.IsPlaying()) {
                EXPECT_TRUE(player.Play());
            }
            mixer_.Mix(block);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    // Seconds from the first sound to the end of the longest run of silence after it
    // (under -60 dB), and how long that run is.
    static std::pair<double, double> LongestSilence(const std::vector<std::int16_t>& stereo)
    {
        std::size_t frames = stereo.size() / 2, longest = 0, endOfLongest = 0, run = 0;
        bool heard = false;
        for (std::size_t i = 0; i < frames; ++i) {
            bool silent = std::abs(int(stereo[2 * i])) < 33 && std::abs(int(stereo[2 * i + 1])) < 33;
            heard = heard || !silent;
            run = silent && heard ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                endOfLongest = i;
            }
        }
        return {double(endOfLongest) / SoundMixer::kRate, double(longest) / SoundMixer::kRate};
    }

    static int Peak(const std::vector<std::int16_t>& samples)
    {
        int peak = 0;
        for (std::int16_t s : samples) {
            peak = std::max(peak, std::abs(int(s)));
        }
        return peak;
    }

    testing::ScratchFolder folder_{"zp-fluid"};
    SoundMixer mixer_;
};

TEST_F(FluidSynthPlayerTest, AnEndedPieceStartsAgainFromItsBeginningWithinHalfASecondOfItsLastNote)
{
    FluidSynthPlayer player(mixer_, nullptr);
    ASSERT_TRUE(player.Open(Write("short.mid", ShortPiece())));
    ASSERT_TRUE(player.Play());
    std::vector<std::int16_t> mix = Render(player, 4.0);
    auto [at, silence] = LongestSilence(mix);
    EXPECT_LT(silence, 0.5) << "the longest silence ends " << at << " s in";
    // A third of a second of sound, then at most half a second until the next: the note strikes
    // again and again, not just once more. A strike: loud again after 100 ms of its quiet tail.
    int onsets = 0;
    std::size_t quiet = SoundMixer::kRate;
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        int level = std::max(std::abs(int(mix[i])), std::abs(int(mix[i + 1])));
        onsets += level >= 3000 && quiet >= SoundMixer::kRate / 10;
        quiet = level < 3000 ? quiet + 1 : 0;
    }
    EXPECT_GE(onsets, 4);
}

TEST_F(FluidSynthPlayerTest, TheShippedTunesSoundAndRepeatWithoutALongSilence)
{
    for (const char* name : {"zinky-waltz.mid", "plok-stroll.mid", "evening-drift.mid"}) {
        SCOPED_TRACE(name);
        FluidSynthPlayer player(mixer_, nullptr);
        ASSERT_TRUE(player.Open(std::string(ZP_PROGRAM_DIR) + name));
        ASSERT_TRUE(player.Play());
        std::vector<std::int16_t> mix = Render(player, 75.0);
        EXPECT_GT(Peak(mix), 3000) << "it sounds";
        EXPECT_LT(Peak(mix), 32767 * SoundMixer::kCeiling + 2) << "and never at full scale";
        auto [at, silence] = LongestSilence(mix);
        EXPECT_LT(silence, 0.5) << "the longest silence ends " << at << " s in";
        player.Close();
    }
}

TEST_F(FluidSynthPlayerTest, PauseHoldsThePieceLetsItFadeAndPlayGoesOn)
{
    FluidSynthPlayer player(mixer_, nullptr);
    ASSERT_TRUE(player.Open(std::string(ZP_PROGRAM_DIR) + "evening-drift.mid"));
    ASSERT_TRUE(player.Play());
    Render(player, 1.0);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    std::vector<std::int16_t> fade = Render(player, 2.0, false);
    EXPECT_FALSE(mixer_.Sounding()) << "the mix lets go of the music within two seconds";
    EXPECT_EQ(Peak({fade.end() - 200, fade.end()}), 0);
    EXPECT_FALSE(player.IsPlaying()) << "a paused piece does not end or start by itself";
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(mixer_.Sounding());
    EXPECT_GT(Peak(Render(player, 1.0)), 1000) << "it goes on";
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

    FluidSynthPlayer player(mixer_, nullptr);
    ASSERT_TRUE(player.Start());
    for (const auto& d : damaged) {
        EXPECT_FALSE(player.Open(Write("bad.mid", d.bytes))) << d.name;
        EXPECT_FALSE(player.Play()) << d.name;
        EXPECT_EQ(player.Problem(), MusicProblem::FileNotPlayable) << d.name;
    }
    EXPECT_FALSE(player.Open((folder_.Path() / "missing.mid").string()));
    EXPECT_TRUE(player.Open(Write("good.mid", piece))) << "a good file after bad ones";
    EXPECT_TRUE(player.Play());
}

TEST_F(FluidSynthPlayerTest, WithoutASoundFontOrASoundServerNothingPlaysAndTheReasonIsKnown)
{
    FluidSynthPlayer::Setup noFont{{(folder_.Path() / "none.sf2").string()}};
    FluidSynthPlayer fontless(mixer_, nullptr, noFont);
    EXPECT_TRUE(fontless.Open(Write("short.mid", ShortPiece()))) << "the font is only looked for once the window is up";
    EXPECT_FALSE(fontless.Start());
    EXPECT_EQ(fontless.Problem(), MusicProblem::NoSoundFont);
    EXPECT_FALSE(fontless.Play());
    EXPECT_FALSE(fontless.IsPlaying());
    fontless.Pause();
    fontless.Stop();
    fontless.Close();
    EXPECT_FALSE(fontless.Open(Write("short.mid", ShortPiece())));

    const char* server = std::getenv("PULSE_SERVER");
    std::string kept = server != nullptr ? server : "";
    setenv("PULSE_SERVER", ("unix:" + (folder_.Path() / "no-server").string()).c_str(), 1);
    {
        SoundMixer mixer;
        AudioOutput nowhere(mixer);
        FluidSynthPlayer player(mixer, &nowhere);
        ASSERT_TRUE(player.Open(Write("short.mid", ShortPiece())));
        EXPECT_FALSE(player.Start());
        EXPECT_EQ(player.Problem(), MusicProblem::NoSoundServer);
        EXPECT_FALSE(player.Play());
    }
    server != nullptr ? setenv("PULSE_SERVER", kept.c_str(), 1) : unsetenv("PULSE_SERVER");
}

} // namespace
} // namespace zp
