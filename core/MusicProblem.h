// Why the music cannot play: what the player is told, and what the settings remember was told.
#pragma once

namespace zp {

enum class MusicProblem {
    None,
    NoMusicFiles,    // no *.mid beside the program: the button is disabled and nothing is said
    NoSynthesiser,   // the MIDI synthesiser library is not installed
    NoSoundFont,     // no General MIDI sound font was found
    NoSoundServer,   // no sound server (or sound card) to play on
    FileNotPlayable, // this music file could not be played
    NoMidiDevice,    // the system has no MIDI output to play on
};

} // namespace zp
