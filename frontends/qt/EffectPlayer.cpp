// Decoding the embedded clips and writing them to a PulseAudio stream from a thread of its own.
//
// The stream runs all the time and carries silence between clips: opening an output per clip
// (QSoundEffect) lost the start of every clip, and a clip under about 100 ms never sounded. The
// thread is its own because the games' Delay blocks the window's thread during animations,
// exactly when their effects sound.
#include "frontends/qt/EffectPlayer.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/EmbeddedAssets.h"
#include "core/LittleEndian.h"

namespace zp {
namespace {

// An 8-bit mono PCM WAVE as 16-bit samples at the output's rate; a clip at half that rate is
// interpolated up.
std::vector<std::int16_t> Decode(std::span<const unsigned char> wave)
{
    if (wave.size() < 44 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVEfmt ", 8) != 0 ||
        LittleEndian(wave, 20, 2) != 1 || LittleEndian(wave, 22, 2) != 1 || LittleEndian(wave, 34, 2) != 8 ||
        std::memcmp(wave.data() + 36, "data", 4) != 0 || LittleEndian(wave, 40, 4) > wave.size() - 44) {
        return {};
    }
    std::uint32_t rate = LittleEndian(wave, 24, 4);
    bool halfRate = rate * 2 == std::uint32_t(EffectStream::kRate);
    if (rate != std::uint32_t(EffectStream::kRate) && !halfRate) {
        return {};
    }
    std::span<const unsigned char> data = wave.subspan(44, LittleEndian(wave, 40, 4));
    auto sample = [&](std::size_t i) { return (int(data[std::min(i, data.size() - 1)]) - 128) * 256; };
    std::vector<std::int16_t> out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        out.push_back(std::int16_t(sample(i)));
        if (halfRate) {
            out.push_back(std::int16_t((sample(i) + sample(i + 1)) / 2));
        }
    }
    return out;
}

} // namespace

void EffectStream::Start(const std::vector<std::int16_t>& clip)
{
    std::lock_guard lock(mutex_);
    clip_ = &clip;
    position_ = 0;
}

void EffectStream::Fill(std::span<std::int16_t> out)
{
    std::lock_guard lock(mutex_);
    std::size_t fromClip = clip_ != nullptr ? std::min(out.size(), clip_->size() - position_) : 0;
    std::copy_n(clip_ != nullptr ? clip_->data() + position_ : nullptr, fromClip, out.data());
    position_ += fromClip;
    std::fill(out.begin() + std::ptrdiff_t(fromClip), out.end(), std::int16_t(0));
}

bool EffectStream::Sounding() const
{
    std::lock_guard lock(mutex_);
    return clip_ != nullptr && position_ < clip_->size();
}

EffectPlayer::~EffectPlayer()
{
    stopping_ = true;
    if (writer_.joinable()) {
        writer_.join();
    }
    if (output_ != nullptr) {
        pa_simple_free(output_);
    }
}

void EffectPlayer::Load()
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    for (int k = 0; k < kClipCount; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "clip%02d.wav", k + 1);
        clips_[std::size_t(k)] = Decode(EmbeddedAsset(name));
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, EffectStream::kRate, 1};
    // 40 ms queued at most: a clip follows its event at once.
    const std::uint32_t bytesPer10Ms = EffectStream::kRate / 100 * 2;
    const pa_buffer_attr buffer{std::uint32_t(-1), 4 * bytesPer10Ms, std::uint32_t(-1), bytesPer10Ms, std::uint32_t(-1)};
    output_ = pa_simple_new(nullptr, "Zinky Plok", PA_STREAM_PLAYBACK, nullptr, "sound effects", &format, nullptr,
                            &buffer, nullptr);
    if (output_ != nullptr) {
        writer_ = std::thread([this] { Run(); });
    }
}

void EffectPlayer::Run()
{
    std::vector<std::int16_t> block(EffectStream::kRate / 100);
    while (!stopping_) {
        stream_.Fill(block);
        // Blocks while the server's buffer is full, which paces the loop.
        if (pa_simple_write(output_, block.data(), block.size() * sizeof(std::int16_t), nullptr) < 0) {
            return;
        }
    }
}

void EffectPlayer::Play(int n)
{
    if (n < 1 || n > kClipCount) {
        return;
    }
    Load();
    if (output_ != nullptr && !Samples(n).empty()) {
        stream_.Start(Samples(n));
    }
}

} // namespace zp
