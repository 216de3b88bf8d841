// The program's one sound output: the sound effects and the music mixed into one stream of
// 16-bit stereo samples, balanced against each other and kept under full scale by a limiter.
// Plain arithmetic: the window's audio thread asks for the next block and writes it out.
//
// The audio thread keeps the sound server's queue deep, so that a busy machine cannot run it
// dry; an effect that starts is then mixed again into what is already queued (Rewind), so that
// it sounds at once instead of behind the whole queue.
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
    // How far back the mix can go again: more than the sound server's queue holds.
    static constexpr std::size_t kReplayFrames = kRate * 3 / 10;

    SoundMixer() : SoundMixer(Levels{}) {}
    explicit SoundMixer(Levels levels);

    // Starts a clip (mono, kRate, full scale 1) at the next frame mixed, cutting off the one
    // still sounding. The clip must outlive its playing.
    void StartEffect(const std::vector<float>& clip);
    void SetMusic(MusicSource* music);
    // The music has something to play again.
    void WakeMusic() { musicAwake_ = true; }

    // The next frames, interleaved left and right. False when nothing sounded in them.
    bool Mix(std::span<std::int16_t> stereo);
    // An effect or the music still has something to play.
    bool Sounding() const;

    // On the mixing thread. A clip has been started and waits for the next frame mixed.
    bool EffectWaiting() const;
    // Steps back over the last frames mixed, at most kReplayFrames and the frames still held:
    // the next Mix calls give them again, with the music and the limiter exactly as they were
    // there and an effect started since beginning at the first of them. Returns the frames
    // stepped back.
    std::size_t Rewind(std::size_t frames);

private:
    // The clip's sample for the frame at, 0 outside it.
    float EffectAt(std::int64_t at) const;

    Levels levels_;
    mutable std::mutex effectMutex_;
    const std::vector<float>* waiting_ = nullptr; // started, not yet mixed
    std::atomic<bool> effectSounding_ = false;
    std::atomic<MusicSource*> music_ = nullptr;
    std::atomic<bool> musicAwake_ = false;
    // The mixing thread's own. Frames are counted from the first one mixed.
    const std::vector<float>* effect_ = nullptr;
    std::int64_t effectStart_ = 0;
    std::int64_t next_ = 0;  // the next frame Mix gives
    std::int64_t mixed_ = 0; // one past the furthest frame mixed; after a Rewind, beyond next_
    // The last kReplayFrames frames mixed, by frame number modulo kReplayFrames: the music as
    // it was mixed, and the limiter's envelope before each frame.
    std::vector<float> musicLeft_, musicRight_, envelopeBefore_;
    std::vector<float> left_, right_;
    float envelope_ = 0; // the limiter's: the recent peak, falling slowly
};

} // namespace zp
