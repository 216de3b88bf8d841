// Mixing the effects and the music, and the limiter that keeps their sum under full scale.
#include "shell/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace zp {
namespace {

// The limiter lets go of a peak over about 100 ms, slowly enough not to be heard pumping.
const float kRelease = std::exp(-1.0f / (0.1f * float(SoundMixer::kRate)));

} // namespace

SoundMixer::SoundMixer(Levels levels) : levels_(levels) {}

void SoundMixer::StartEffect(const std::vector<float>& clip)
{
    std::lock_guard lock(effectMutex_);
    effect_ = &clip;
    effectAt_ = 0;
}

void SoundMixer::SetMusic(MusicSource* music) { music_ = music; }

bool SoundMixer::Sounding() const
{
    if (musicAwake_ && music_ != nullptr) {
        return true;
    }
    std::lock_guard lock(effectMutex_);
    return effect_ != nullptr;
}

bool SoundMixer::Mix(std::span<std::int16_t> stereo)
{
    const std::size_t frames = stereo.size() / 2;
    left_.assign(frames, 0.0f);
    right_.assign(frames, 0.0f);
    bool sounded = false;

    MusicSource* music = music_;
    if (music != nullptr && musicAwake_) {
        sounded = true;
        if (!music->Render(left_, right_)) {
            musicAwake_ = false;
        }
        for (std::size_t i = 0; i < frames; ++i) {
            left_[i] *= levels_.music;
            right_[i] *= levels_.music;
        }
    }
    {
        std::lock_guard lock(effectMutex_);
        if (effect_ != nullptr) {
            sounded = true;
            std::size_t n = std::min(frames, effect_->size() - effectAt_);
            for (std::size_t i = 0; i < n; ++i) {
                float sample = (*effect_)[effectAt_ + i] * levels_.effects;
                left_[i] += sample;
                right_[i] += sample;
            }
            effectAt_ += n;
            if (effectAt_ == effect_->size()) {
                effect_ = nullptr;
            }
        }
    }

    // A peak over the ceiling turns the whole mix down at once, by exactly enough, and the
    // gain comes back as the envelope falls.
    for (std::size_t i = 0; i < frames; ++i) {
        envelope_ = std::max(std::max(std::abs(left_[i]), std::abs(right_[i])), envelope_ * kRelease);
        float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
        stereo[2 * i] = std::int16_t(std::lrint(left_[i] * gain * 32767.0f));
        stereo[2 * i + 1] = std::int16_t(std::lrint(right_[i] * gain * 32767.0f));
    }
    return sounded;
}

} // namespace zp
