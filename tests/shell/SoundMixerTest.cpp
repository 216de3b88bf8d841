// The one mix of effects and music: the levels each gets, the limiter that keeps the sum under
// full scale, and an effect cutting off the one before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "shell/SoundMixer.h"

namespace zp {
namespace {

// Music of one constant value on both channels, falling silent when told to.
struct SteadyMusic : MusicSource {
    float value = 0;
    bool sounding = true;
    bool Render(std::span<float> left, std::span<float> right) override
    {
        std::fill(left.begin(), left.end(), value);
        std::fill(right.begin(), right.end(), value);
        return sounding;
    }
};

std::vector<std::int16_t> Mix(SoundMixer& mixer, std::size_t frames, bool* sounded = nullptr)
{
    std::vector<std::int16_t> out(2 * frames, -1);
    bool any = mixer.Mix(out);
    if (sounded != nullptr) {
        *sounded = any;
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak;
}

constexpr SoundMixer::Levels kLevels{.effects = 0.5f, .music = 2.0f};

TEST(SoundMixer, EffectsAndMusicSoundAtTheirLevelsAndAddUp)
{
    const std::vector<float> clip(8, 0.4f);
    const struct {
        const char* name;
        bool effect;
        float music; // 0: no music
        std::int16_t expected;
    } cases[] = {
        {"silence", false, 0, 0},
        {"effect alone", true, 0, std::int16_t(std::lrint(0.4f * 0.5f * 32767))},
        {"music alone", false, 0.1f, std::int16_t(std::lrint(0.1f * 2.0f * 32767))},
        {"both", true, -0.1f, std::int16_t(std::lrint((0.4f * 0.5f - 0.1f * 2.0f) * 32767 + 0.0f))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundMixer mixer(kLevels);
        SteadyMusic music;
        music.value = c.music;
        if (c.music != 0) {
            mixer.SetMusic(&music);
            mixer.WakeMusic();
        }
        if (c.effect) {
            mixer.StartEffect(clip);
        }
        std::vector<std::int16_t> out = Mix(mixer, 4);
        EXPECT_EQ(out, std::vector<std::int16_t>(8, c.expected)) << "the same on both channels";
    }
}

TEST(SoundMixer, TheLimiterKeepsEverySampleUnderFullScaleAndLetsGoAfterThePeak)
{
    SoundMixer mixer(kLevels);
    SteadyMusic music;
    music.value = 0.45f; // 0.9 of full scale on its own
    mixer.SetMusic(&music);
    mixer.WakeMusic();
    const std::vector<float> bang(4410, 1.0f); // 0.5 more on top for 100 ms
    mixer.StartEffect(bang);
    std::vector<std::int16_t> loud = Mix(mixer, 4410);
    EXPECT_LE(Peak(loud), int(SoundMixer::kCeiling * 32767) + 1);
    EXPECT_GE(Peak(loud), int(SoundMixer::kCeiling * 32767) - 1) << "turned down exactly enough";

    music.value = 0.1f; // well under the ceiling from now on
    Mix(mixer, SoundMixer::kRate);
    std::vector<std::int16_t> after = Mix(mixer, 100);
    EXPECT_EQ(after.front(), std::int16_t(std::lrint(0.2f * 32767))) << "back to the music's own level";
}

TEST(SoundMixer, ANewEffectCutsOffTheOneSoundingAndSilenceFollows)
{
    const std::vector<float> first(100, 0.5f);
    const std::vector<float> second{0.25f, 0.5f};
    SoundMixer mixer(kLevels);
    bool sounded = true;
    Mix(mixer, 2, &sounded);
    EXPECT_FALSE(sounded) << "nothing to play";
    EXPECT_FALSE(mixer.Sounding());

    mixer.StartEffect(first);
    EXPECT_TRUE(mixer.Sounding());
    Mix(mixer, 2);
    mixer.StartEffect(second);
    auto half = [](float v) { return std::int16_t(std::lrint(v * 0.5f * 32767)); };
    EXPECT_EQ(Mix(mixer, 3, &sounded), (std::vector<std::int16_t>{half(0.25f), half(0.25f), half(0.5f), half(0.5f), 0, 0}));
    EXPECT_TRUE(sounded);
    EXPECT_FALSE(mixer.Sounding());
    EXPECT_EQ(Mix(mixer, 2, &sounded), (std::vector<std::int16_t>(4, 0))) << "the cut-off clip does not come back";
    EXPECT_FALSE(sounded);
}

TEST(SoundMixer, MusicThatFallsSilentIsAskedAgainOnlyWhenWoken)
{
    SoundMixer mixer(kLevels);
    SteadyMusic music;
    mixer.SetMusic(&music);
    EXPECT_FALSE(mixer.Sounding()) << "music that was never woken";
    mixer.WakeMusic();
    music.sounding = false; // this block is its last
    music.value = 0.1f;
    bool sounded = false;
    EXPECT_NE(Mix(mixer, 2, &sounded)[0], 0);
    EXPECT_TRUE(sounded);
    EXPECT_FALSE(mixer.Sounding());
    EXPECT_EQ(Mix(mixer, 2, &sounded)[0], 0);
    EXPECT_FALSE(sounded);
    mixer.WakeMusic();
    EXPECT_TRUE(mixer.Sounding());
}

} // namespace
} // namespace zp
