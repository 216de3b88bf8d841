// The sound effects on screen: the 18 embedded clips, each decoded the first time it plays (a
// window that stays silent carries none of them), played one at a time into the program's mix.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "frontends/qt/AudioOutput.h"
#include "shell/SoundMixer.h"

namespace zp {

class EffectPlayer {
public:
    static constexpr int kClipCount = 18;

    EffectPlayer(SoundMixer& mixer, AudioOutput& output) : mixer_(mixer), output_(output) {}

    // Starts clip n (1..18), cutting off the one still sounding. Without a sound server the
    // effects are silently skipped.
    void Play(int n);
    // Clip n as the mix plays it: samples at SoundMixer::kRate, full scale 1; empty when the
    // embedded clip is missing or not an 8-bit mono PCM WAVE at 22050 or 11025 Hz. Decoded at the
    // first call; the vector stays where it is for the rest of the run.
    const std::vector<float>& Samples(int n);

private:
    SoundMixer& mixer_;
    AudioOutput& output_;
    std::array<std::optional<std::vector<float>>, kClipCount> clips_;
};

} // namespace zp
