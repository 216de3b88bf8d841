// The embedded sound clips: complete 8-bit mono PCM WAVE files at their rates, of playable
// lengths, starting and ending at silence, and of matched loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "assets/EmbeddedAssets.h"
#include "core/LittleEndian.h"

namespace zp {
namespace {

// RMS of the loudest 30 ms, as a fraction of full scale: what the ear compares.
double Loudness(std::span<const unsigned char> samples, std::uint32_t rate)
{
    // 30 ms at 22050 Hz is 661 samples; a clip shorter than that is measured whole.
    std::size_t window = std::min<std::size_t>(samples.size(), rate * 3 / 100);
    double loudest = 0;
    // Steps a quarter window, at least one sample; a tail shorter than a step past the last window
    // is not measured.
    for (std::size_t start = 0; start + window <= samples.size(); start += std::max<std::size_t>(1, window / 4)) {
        double energy = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            // 8-bit PCM is unsigned with silence at 128, so this maps a sample to about -1..1.
            double v = (int(samples[i]) - 128) / 128.0;
            energy += v * v;
        }
        loudest = std::max(loudest, std::sqrt(energy / double(window)));
    }
    return loudest;
}

TEST(Clips, EveryClipIsAShortCleanEightBitMonoWaveAtItsRate)
{
    // The clips are named clip01.wav to clip18.wav.
    for (int n = 1; n <= 18; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "clip%02d.wav", n);
        SCOPED_TRACE(name);
        std::span<const unsigned char> b = EmbeddedAsset(name);
        // 44 bytes is the RIFF header, a 16-byte fmt chunk and the data chunk header at the fixed
        // offsets read below.
        ASSERT_GE(b.size(), 44u);
        ASSERT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
        // The RIFF size excludes its own 8 bytes of tag and size.
        EXPECT_EQ(LittleEndian(b, 4, 4), b.size() - 8);
        ASSERT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(LittleEndian(b, 16, 4), 16u);
        EXPECT_EQ(LittleEndian(b, 20, 2), 1u) << "PCM";
        EXPECT_EQ(LittleEndian(b, 22, 2), 1u) << "mono";
        std::uint32_t rate = LittleEndian(b, 24, 4);
        // Clips 8, 10, 11 and 12 run at 11025 Hz; all the others at 22050 Hz.
        EXPECT_EQ(rate, n == 8 || n == 10 || n == 11 || n == 12 ? 11025u : 22050u);
        // For 8-bit mono, one byte a sample, the byte rate equals the sample rate.
        EXPECT_EQ(LittleEndian(b, 28, 4), rate) << "bytes per second";
        EXPECT_EQ(LittleEndian(b, 32, 2), 1u) << "block align";
        EXPECT_EQ(LittleEndian(b, 34, 2), 8u) << "bits per sample";
        ASSERT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
        // The data must fill the file to its end, since the samples are taken from byte 44 on.
        ASSERT_EQ(LittleEndian(b, 40, 4), b.size() - 44);

        std::span<const unsigned char> samples = b.subspan(44);
        double seconds = double(samples.size()) / rate;
        EXPECT_GE(seconds, 0.02);
        EXPECT_LE(seconds, 1.9);
        // 127 to 129 counts as silence.
        EXPECT_NEAR(samples.front(), 128, 1) << "starts at silence: no click";
        EXPECT_NEAR(samples.back(), 128, 1) << "ends at silence: no click";
        double loudness = Loudness(samples, rate);
        EXPECT_GE(loudness, 0.06) << "audible";
        EXPECT_LE(loudness, 0.3) << "does not jump out";
    }
}

TEST(Clips, TheTickAndTheBiteStayShort)
{
    auto seconds = [](const char* name) {
        std::span<const unsigned char> b = EmbeddedAsset(name);
        // Divides by 22050 Hz, the rate the first test requires of clips 1 and 2; 0.02 s is 441
        // samples.
        return double(b.size() - 44) / 22050.0;
    };
    EXPECT_GE(seconds("clip01.wav"), 0.02);
    EXPECT_LE(seconds("clip01.wav"), 0.04);
    EXPECT_GE(seconds("clip02.wav"), 0.06);
    EXPECT_LE(seconds("clip02.wav"), 0.12);
}

} // namespace
} // namespace zp
