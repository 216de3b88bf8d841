// The music in the page: each tune beside the program was rendered at build time into a file the
// browser plays itself; this player plays that file in place of the MIDI file the shell names.
#pragma once

#include <string>

#include "shell/MidiPlayer.h"

namespace zp {

class WebMusicPlayer : public MidiPlayer {
public:
    bool Open(const std::string& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
};

// The page's address of the rendered tune for a MIDI file: "music/NAME.mp3".
std::string RenderedTuneAddress(const std::string& midiPath);

} // namespace zp
