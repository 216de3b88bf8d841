// The sound effects on screen: the 18 embedded clips, decoded once, played one at a time on an
// audio stream of their own that stays open, so that a clip starts at once and whole.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

struct pa_simple;

namespace zp {

// The one effect sounding: a clip's samples, then silence, taken by the audio thread at its
// own pace. Starting a clip cuts off the one still sounding.
class EffectStream {
public:
    static constexpr int kRate = 22050; // 16-bit mono

    void Start(const std::vector<std::int16_t>& clip);
    // The next samples for the output.
    void Fill(std::span<std::int16_t> out);
    bool Sounding() const;

private:
    mutable std::mutex mutex_;
    const std::vector<std::int16_t>* clip_ = nullptr;
    std::size_t position_ = 0;
};

class EffectPlayer {
public:
    static constexpr int kClipCount = 18;

    EffectPlayer() = default;
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    // Decodes the clips and opens the sound server's stream, once. Without a server the
    // effects are silently skipped.
    void Load();
    // Starts clip n (1..18), cutting off the one still sounding.
    void Play(int n);
    // Clip n as the output plays it: 16-bit samples at EffectStream::kRate; empty when the
    // embedded clip is missing or not an 8-bit mono PCM WAVE.
    const std::vector<std::int16_t>& Samples(int n) const { return clips_[std::size_t(n - 1)]; }

private:
    void Run();

    std::array<std::vector<std::int16_t>, kClipCount> clips_;
    EffectStream stream_;
    pa_simple* output_ = nullptr;
    std::thread writer_;
    std::atomic<bool> stopping_ = false;
    bool loaded_ = false;
};

} // namespace zp
