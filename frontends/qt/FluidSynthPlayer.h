// The music device on FluidSynth: a General MIDI sound font from Debian's usual places, the
// PulseAudio or ALSA output, one MIDI file at a time.
#pragma once

#include <fluidsynth/types.h>

#include <string>
#include <vector>

#include "shell/MidiPlayer.h"

namespace zp {

class FluidSynthPlayer : public MidiPlayer {
public:
    struct Setup {
        std::vector<std::string> soundFonts; // the first one that exists is loaded
        std::vector<std::string> drivers;    // FluidSynth audio drivers, tried in this order
        std::string outputFile;              // where the "file" driver writes (raw 16-bit stereo)
    };
    // The sound fonts Debian installs, and the sound server or the sound card.
    static Setup DefaultSetup();

    explicit FluidSynthPlayer(Setup setup = DefaultSetup());
    ~FluidSynthPlayer() override;
    FluidSynthPlayer(const FluidSynthPlayer&) = delete;
    FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

    // Loads the sound font and opens the audio output for the file already opened: the slow
    // part, kept off the way to the window's first frame. False when the font or the output is
    // missing. Play does it itself when it has not been done yet.
    bool Start();

    // Reads and checks the file; the audio output opens with it once Start has run.
    bool Open(const std::string& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;

private:
    bool LoadSoundFont();
    bool OpenDevice();

    Setup setup_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::vector<char> midi_; // the open file
    bool started_ = false;
    bool fontLoaded_ = false;
    bool paused_ = false;
};

} // namespace zp
