// Mixing the effects and the music, the limiter that keeps their sum under full scale, and the
// record of the recent mix that lets an effect be mixed into frames already given out.
#include "shell/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zp {
namespace {

// The limiter lets go of a peak over about 100 ms, slowly enough not to be heard pumping.
const float kRelease = std::exp(-1.0f / (0.1f * float(SoundMixer::kRate)));

std::size_t Slot(std::int64_t frame) { return std::size_t(frame % std::int64_t(SoundMixer::kReplayFrames)); }

} // namespace

SoundMixer::SoundMixer(Levels levels) : levels_(levels) {}

void SoundMixer::StartEffect(const std::vector<float>& clip)
{
    std::lock_guard lock(effectMutex_);
    waiting_ = &clip;
}

void SoundMixer::SetMusic(MusicSource* music) { music_ = music; }

bool SoundMixer::Sounding() const
{
    if ((musicAwake_ && music_ != nullptr) || effectSounding_) {
        return true;
    }
    return EffectWaiting();
}

bool SoundMixer::EffectWaiting() const
{
    std::lock_guard lock(effectMutex_);
    return waiting_ != nullptr;
}

std::size_t SoundMixer::Rewind(std::size_t frames)
{
    const std::int64_t ahead = mixed_ - next_;
    const std::int64_t back = std::min({std::int64_t(frames), next_, std::int64_t(kReplayFrames) - ahead});
    if (back <= 0) {
        return 0;
    }
    next_ -= back;
    envelope_ = envelopeBefore_[Slot(next_)];
    return std::size_t(back);
}

float SoundMixer::EffectAt(std::int64_t at) const
{
    if (effect_ == nullptr || at < effectStart_ || at - effectStart_ >= std::int64_t(effect_->size())) {
        return 0.0f;
    }
    return (*effect_)[std::size_t(at - effectStart_)];
}

bool SoundMixer::Mix(std::span<std::int16_t> stereo)
{
    const std::size_t frames = stereo.size() / 2;
    if (envelopeBefore_.empty()) {
        // Made at the first sound, so that a window that stays silent does not carry it.
        musicLeft_.assign(kReplayFrames, 0.0f);
        musicRight_.assign(kReplayFrames, 0.0f);
        envelopeBefore_.assign(kReplayFrames, 0.0f);
    }
    left_.assign(frames, 0.0f);
    right_.assign(frames, 0.0f);
    {
        std::lock_guard lock(effectMutex_);
        if (waiting_ != nullptr) {
            effect_ = std::exchange(waiting_, nullptr);
            effectStart_ = next_;
        }
    }

    // Frames mixed before and stepped back over take their music from the record: a
    // synthesiser cannot render the same frames twice.
    const std::size_t replayed = std::size_t(std::min<std::int64_t>(std::int64_t(frames), mixed_ - next_));
    bool sounded = replayed > 0;
    for (std::size_t i = 0; i < replayed; ++i) {
        left_[i] = musicLeft_[Slot(next_ + std::int64_t(i))];
        right_[i] = musicRight_[Slot(next_ + std::int64_t(i))];
    }
    MusicSource* music = music_;
    if (replayed < frames && music != nullptr && musicAwake_) {
        sounded = true;
        std::span<float> left = std::span(left_).subspan(replayed);
        std::span<float> right = std::span(right_).subspan(replayed);
        if (!music->Render(left, right)) {
            musicAwake_ = false;
        }
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] *= levels_.music;
            right[i] *= levels_.music;
        }
    }
    for (std::size_t i = replayed; i < frames; ++i) {
        musicLeft_[Slot(next_ + std::int64_t(i))] = left_[i];
        musicRight_[Slot(next_ + std::int64_t(i))] = right_[i];
    }

    const std::int64_t end = next_ + std::int64_t(frames);
    const bool effectSounded = effect_ != nullptr && effectStart_ < end &&
                               effectStart_ + std::int64_t(effect_->size()) > next_;
    for (std::size_t i = 0; effectSounded && i < frames; ++i) {
        float sample = EffectAt(next_ + std::int64_t(i)) * levels_.effects;
        left_[i] += sample;
        right_[i] += sample;
    }

    // A peak over the ceiling turns the whole mix down at once, by exactly enough, and the
    // gain comes back as the envelope falls.
    for (std::size_t i = 0; i < frames; ++i) {
        envelopeBefore_[Slot(next_ + std::int64_t(i))] = envelope_;
        envelope_ = std::max(std::max(std::abs(left_[i]), std::abs(right_[i])), envelope_ * kRelease);
        float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
        stereo[2 * i] = std::int16_t(std::lrint(left_[i] * gain * 32767.0f));
        stereo[2 * i + 1] = std::int16_t(std::lrint(right_[i] * gain * 32767.0f));
    }
    next_ = end;
    mixed_ = std::max(mixed_, next_);
    effectSounding_ = effect_ != nullptr && next_ - effectStart_ < std::int64_t(effect_->size());
    return sounded || effectSounded;
}

} // namespace zp
