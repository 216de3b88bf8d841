// Sound through the system's multimedia services: the clips from memory, music through the MCI
// sequencer.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <string>

#include "shell/MidiPlayer.h"

namespace zp {

// The 18 embedded clips, played asynchronously from memory; a new clip cuts off the last one.
// Without a wave output device every clip is skipped silently.
class EffectPlayer {
public:
    // Asks once whether there is a device to play on.
    void Load();
    void Play(int n);
    ~EffectPlayer();

private:
    bool device_ = false;
};

// A .mid file in the MCI sequencer: open, play (rewinding at the end), pause, stop, close.
class MciMidiPlayer : public MidiPlayer {
public:
    ~MciMidiPlayer() override;
    bool Open(const std::string& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
    MusicProblem Problem() const override { return problem_; }

private:
    DWORD Mode() const;

    MCIDEVICEID device_ = 0;
    MusicProblem problem_ = MusicProblem::FileNotPlayable;
};

} // namespace zp
