// Decoding the embedded clips and starting them in the mix.
#include "frontends/qt/EffectPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "assets/EmbeddedAssets.h"
#include "core/LittleEndian.h"

namespace zp {
namespace {

// An 8-bit mono PCM WAVE as samples at the mix's rate: a clip at a half or a quarter of it is
// interpolated up.
std::vector<float> Decode(std::span<const unsigned char> wave)
{
    // Accepts only the 44-byte header layout: RIFF and WAVE, the fmt chunk first, PCM format 1,
    // one channel, 8 bits, and the data chunk at byte 36 with a length that fits in the rest.
    if (wave.size() < 44 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVEfmt ", 8) != 0 ||
        LittleEndian(wave, 20, 2) != 1 || LittleEndian(wave, 22, 2) != 1 || LittleEndian(wave, 34, 2) != 8 ||
        std::memcmp(wave.data() + 36, "data", 4) != 0 || LittleEndian(wave, 40, 4) > wave.size() - 44) {
        return {};
    }
    std::uint32_t rate = LittleEndian(wave, 24, 4);
    // A zero rate, or any rate that is not a half or a quarter of the mix rate, yields no clip.
    if (rate == 0 || SoundMixer::kRate % rate != 0 || (SoundMixer::kRate / rate != 2 && SoundMixer::kRate / rate != 4)) {
        return {};
    }
    const std::size_t step = SoundMixer::kRate / rate;
    std::span<const unsigned char> data = wave.subspan(44, LittleEndian(wave, 40, 4));
    // 8-bit samples are unsigned with 128 as silence; an index past the end repeats the last
    // sample.
    auto sample = [&](std::size_t i) { return (float(data[std::min(i, data.size() - 1)]) - 128.0f) / 128.0f; };
    std::vector<float> out;
    out.reserve(data.size() * step);
    for (std::size_t i = 0; i < data.size(); ++i) {
        for (std::size_t k = 0; k < step; ++k) {
            // Linear steps between neighbours: at step 2, bytes 128 then 192 give 0 and 0.25.
            out.push_back(sample(i) + (sample(i + 1) - sample(i)) * float(k) / float(step));
        }
    }
    return out;
}

} // namespace

const std::vector<float>& EffectPlayer::Samples(int n)
{
    // n counts from 1; Play checks its range first.
    std::optional<std::vector<float>>& clip = clips_[std::size_t(n - 1)];
    // A failed decode is stored as an empty vector, so a bad clip is not decoded again.
    if (!clip) {
        char name[16];
        // %02d pads to two digits, giving clip01.wav through clip18.wav.
        std::snprintf(name, sizeof name, "clip%02d.wav", n);
        clip = Decode(EmbeddedAsset(name));
    }
    return *clip;
}

void EffectPlayer::Play(int n)
{
    if (n < 1 || n > kClipCount) {
        return;
    }
    const std::vector<float>& clip = Samples(n);
    if (!clip.empty()) {
        mixer_.StartEffect(clip);
        output_.Wake();
    }
}

} // namespace zp
