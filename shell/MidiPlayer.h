// The music device as the shell sees it: one MIDI file at a time, played, paused and rewound.
#pragma once

#include <cstdint>
#include <string>

#include "core/MusicProblem.h"

namespace zp {

// A tune of ours is a few KB: a larger file, or anything that is not a plain file, is no tune to
// load whole, and is refused as one that cannot be played.
inline constexpr std::uintmax_t kMaxMidiFileBytes = 1u << 20;

class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;

    // Loads the file and opens the device; false when the file or the device cannot be used.
    virtual bool Open(const std::string& path) = 0;
    // Plays on from where the piece stands; a piece that has played to its end starts again
    // from its beginning. False when nothing can be played.
    virtual bool Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Closes the device; the next Open loads a file again.
    virtual void Close() = 0;
    virtual bool IsPlaying() const = 0;
    // Why the last Open, Play or start of the device failed. A device that cannot tell says the
    // file could not be played.
    virtual MusicProblem Problem() const { return MusicProblem::FileNotPlayable; }
};

} // namespace zp
