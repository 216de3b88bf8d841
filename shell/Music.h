// The background music: the *.mid files beside the program, played one at a time through a
// MidiPlayer, the current piece repeating, the next one each time the music is switched on again.
#pragma once

#include <filesystem>
#include <string>

#include "shell/MidiPlayer.h"

namespace zp {

class Music {
public:
    // Start-up: opens the first *.mid file in programDir in the order the file system lists
    // them. Without one the music stays off and the player is never touched. False when the
    // player could not open the file: the music is then off for the whole run.
    bool Find(MidiPlayer& player, const std::string& programDir);

    // MidiBtn is enabled: a file was found and the player has not failed.
    bool Enabled() const { return player_ != nullptr; }

    // Every timer tick: while the button is down, an idle player is told to play. False when
    // it could not.
    bool Upkeep(bool down);
    // Whether Upkeep has anything to look after.
    bool NeedsUpkeep(bool down) const { return player_ != nullptr && down; }

    // The button has just changed: down moves on to the next file, wrapping to the first, and
    // plays it; up pauses. False when the player failed.
    bool Toggle(bool down);

    // The player cannot work at all: the music is off for the rest of the run.
    void Fail();

    // The name of the music file the search stands on; empty when it stands on none.
    std::string FileName() const;

    // The end of the run.
    void Close();

private:
    void SkipToMusicFile();
    bool OpenCurrent();

    MidiPlayer* player_ = nullptr; // none while the music is off for good
    std::filesystem::path dir_;
    std::filesystem::directory_iterator search_;
};

} // namespace zp
