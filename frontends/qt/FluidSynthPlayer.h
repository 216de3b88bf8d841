// The music device on FluidSynth: a General MIDI sound font from Debian's usual places, one
// MIDI file at a time, rendered by the synthesiser into the program's mix.
#pragma once

#include <fluidsynth/types.h>

#include <atomic>
#include <string>
#include <vector>

#include "frontends/qt/AudioOutput.h"
#include "frontends/qt/InheritingMutex.h"
#include "shell/MidiPlayer.h"
#include "shell/SoundMixer.h"

namespace zp {

class FluidSynthPlayer : public MidiPlayer, public MusicSource {
public:
    struct Setup {
        std::vector<std::string> soundFonts; // the first one that exists is loaded
    };
    // The sound fonts Debian installs.
    static Setup DefaultSetup();

    // The music sounds in mixer, written out by output; without an output whoever holds the
    // mixer renders it (the tests and the benchmark, faster than it plays).
    FluidSynthPlayer(SoundMixer& mixer, AudioOutput* output, Setup setup = DefaultSetup());
    ~FluidSynthPlayer() override;
    FluidSynthPlayer(const FluidSynthPlayer&) = delete;
    FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

    // Loads the synthesiser and the sound font and makes sure a sound server takes our stream:
    // the slow part, kept off the way to the window's first frame. False, with the Problem, when
    // any is missing. Play does it itself when it has not been done yet.
    bool Start();

    // Reads and checks the file.
    bool Open(const std::string& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    // Playing until the last note of the piece has died away; a paused piece is not playing.
    bool IsPlaying() const override;
    MusicProblem Problem() const override { return problem_; }

    // MusicSource, on the audio thread.
    bool Render(std::span<float> left, std::span<float> right) override;

private:
    MusicProblem LoadSoundFont();
    // A player at the beginning of the open file.
    bool NewPlayer();

    SoundMixer& mixer_;
    AudioOutput* output_;
    Setup setup_;
    // The synthesiser and the player are shared with the audio thread, which renders them.
    InheritingMutex mutex_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<unsigned char> midi_; // the open file
    int lastNoteTick_ = 0;
    std::atomic<bool> playing_ = false;
    bool atEnd_ = false;           // the piece played to its end: the next Play rewinds it
    std::size_t fadeFrames_ = 0;   // rendered since the music was paused
    bool started_ = false;
    bool ready_ = false; // the synthesiser, the font and the server are there
    MusicProblem problem_ = MusicProblem::None;
};

} // namespace zp
