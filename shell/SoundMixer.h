// The program's one sound output: the sound effects and the music mixed into one stream of
// 16-bit stereo samples, balanced against each other and kept under full scale by a limiter.
// Plain arithmetic: the window's audio thread asks for the next block and writes it out.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace zp {

// The music as the mix takes it: a synthesiser rendering into the mix's own blocks.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    // Adds the next left.size() frames to left and right (full scale 1). False once the music
    // has fallen silent: it is asked again only after WakeMusic.
    virtual bool Render(std::span<float> left, std::span<float> right) = 0;
};

class SoundMixer {
public:
    static constexpr int kRate = 44100; // frames a second, two channels
    // The effects' clips are matched on their loudest 30 ms; the music's RMS sits about 3 dB
    // under theirs, as measured over a stretch of play (docs/SOUND.md).
    struct Levels {
        float effects = 0.7f;
        float music = 9.0f;
    };
    // About -1 dB of full scale: the limiter holds every sample under it.
    static constexpr float kCeiling = 0.89f;

    SoundMixer() : SoundMixer(Levels{}) {}
    explicit SoundMixer(Levels levels);

    // Starts a clip (mono, kRate, full scale 1), cutting off the one still sounding. The clip
    // must outlive its playing.
    void StartEffect(const std::vector<float>& clip);
    void SetMusic(MusicSource* music);
    // The music has something to play again.
    void WakeMusic() { musicAwake_ = true; }

    // The next frames, interleaved left and right. False when nothing sounded in them.
    bool Mix(std::span<std::int16_t> stereo);
    // An effect or the music still has something to play.
    bool Sounding() const;

private:
    Levels levels_;
    mutable std::mutex effectMutex_;
    const std::vector<float>* effect_ = nullptr;
    std::size_t effectAt_ = 0;
    std::atomic<MusicSource*> music_ = nullptr;
    std::atomic<bool> musicAwake_ = false;
    // The audio thread's own.
    std::vector<float> left_, right_;
    float envelope_ = 0; // the limiter's: the recent peak, falling slowly
};

} // namespace zp
