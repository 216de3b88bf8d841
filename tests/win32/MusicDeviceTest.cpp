// The MCI player without a MIDI output: it says the device is missing, not that the tune is bad.
#include <gtest/gtest.h>

#include "frontends/win32/Sound.h"

namespace zp {
namespace {

TEST(MciMidiPlayer, WithoutAMidiDeviceItBlamesTheDeviceAndNotTheTune)
{
    if (midiOutGetNumDevs() != 0) {
        GTEST_SKIP() << "this system has a MIDI output";
    }
    MciMidiPlayer player;
    EXPECT_FALSE(player.Open(ZP_PROGRAM_DIR "evening-drift.mid"));
    EXPECT_EQ(player.Problem(), MusicProblem::NoMidiDevice);
}

} // namespace
} // namespace zp
