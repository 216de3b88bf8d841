// The one mix of effects and music: the levels each gets, the limiter that keeps the sum under
// full scale, an effect cutting off the one before it, and an effect mixed again into frames
// already given out.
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

// Music that changes with every frame on both channels, so that a frame out of place shows; it
// counts the frames it has rendered (a synthesiser renders each frame once).
struct MovingMusic : MusicSource {
    float amplitude = 0.1f;
    std::int64_t rendered = 0;
    bool Render(std::span<float> left, std::span<float> right) override
    {
        for (std::size_t i = 0; i < left.size(); ++i, ++rendered) {
            left[i] += amplitude * std::sin(float(rendered) * 0.07f);
            right[i] += amplitude * std::cos(float(rendered) * 0.05f);
        }
        return true;
    }
};

// What the sound server ends up holding: each Mix lands where the mix stands, over whatever was
// written there before. A step: frames to mix, or to step back over (negative), or a clip to start.
struct Step {
    std::int64_t frames = 0;
    const std::vector<float>* clip = nullptr;
};

std::vector<std::int16_t> Queue(SoundMixer& mixer, const std::vector<Step>& steps)
{
    std::vector<std::int16_t> queue;
    std::size_t at = 0;
    for (const Step& step : steps) {
        if (step.clip != nullptr) {
            mixer.StartEffect(*step.clip);
        } else if (step.frames < 0) {
            EXPECT_EQ(mixer.Rewind(std::size_t(-step.frames)), std::size_t(-step.frames));
            at -= 2 * std::size_t(-step.frames);
        } else {
            std::vector<std::int16_t> mixed = Mix(mixer, std::size_t(step.frames));
            queue.resize(std::max(queue.size(), at + mixed.size()));
            std::copy(mixed.begin(), mixed.end(), queue.begin() + std::ptrdiff_t(at));
            at += mixed.size();
        }
    }
    return queue;
}

TEST(SoundMixer, AnEffectMixedIntoQueuedFramesSoundsAsIfStartedThereWithTheMusicSeamless)
{
    const std::vector<float> clip(3000, 0.8f), longClip(9000, -0.6f);
    const struct {
        const char* name;
        float music;
        std::vector<Step> steppingBack; // what the audio thread does
        std::vector<Step> inTime;       // what it would have done, knowing the clicks ahead
    } cases[] = {
        {"one effect",
         0.1f,
         {{4410}, {-3000}, {0, &clip}, {3000}, {2000}},
         {{1410}, {0, &clip}, {5000}}},
        {"the limiter at work, and a sounding effect cut off",
         0.4f,
         {{0, &longClip}, {8820}, {-6615}, {0, &clip}, {6615}, {441}},
         {{0, &longClip}, {2205}, {0, &clip}, {7056}}},
        {"a second click before the first one's frames were all written again",
         0.3f,
         {{8820}, {-8000}, {0, &clip}, {1000}, {-500}, {0, &longClip}, {7500}, {3000}},
         {{820}, {0, &clip}, {500}, {0, &longClip}, {10500}}},
        {"as far back as the record reaches",
         0.2f,
         {{std::int64_t(SoundMixer::kReplayFrames) + 5000}, {-std::int64_t(SoundMixer::kReplayFrames)}, {0, &clip},
          {std::int64_t(SoundMixer::kReplayFrames)}},
         {{5000}, {0, &clip}, {std::int64_t(SoundMixer::kReplayFrames)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MovingMusic musicA, musicB;
        musicA.amplitude = musicB.amplitude = c.music;
        SoundMixer a(kLevels), b(kLevels);
        a.SetMusic(&musicA);
        b.SetMusic(&musicB);
        a.WakeMusic();
        b.WakeMusic();
        std::vector<std::int16_t> steppedBack = Queue(a, c.steppingBack);
        std::vector<std::int16_t> inTime = Queue(b, c.inTime);
        ASSERT_EQ(steppedBack.size(), inTime.size());
        EXPECT_TRUE(steppedBack == inTime) << "first difference at sample "
                                           << std::mismatch(steppedBack.begin(), steppedBack.end(), inTime.begin()).first -
                                                  steppedBack.begin();
        EXPECT_EQ(musicA.rendered, musicB.rendered) << "every frame of music rendered once";
    }
}

TEST(SoundMixer, RewindGoesNoFurtherThanTheFramesMixedAndTheRecordHolds)
{
    SoundMixer mixer(kLevels);
    EXPECT_EQ(mixer.Rewind(100), 0u) << "nothing mixed yet";
    Mix(mixer, 1000);
    EXPECT_EQ(mixer.Rewind(5000), 1000u);
    Mix(mixer, 3 * SoundMixer::kReplayFrames);
    EXPECT_EQ(mixer.Rewind(std::size_t(1) << 30), SoundMixer::kReplayFrames);
    Mix(mixer, 100);
    EXPECT_EQ(mixer.Rewind(std::size_t(1) << 30), 100u) << "the frames still ahead fill the rest of the record";
}

} // namespace
} // namespace zp
