// Fuzz target: a .mid file of any bytes opened and played by the music player on FluidSynth.
// The player's own check refuses what FluidSynth cannot read; what passes must play, pause and
// close without taking the program down.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/qt/FluidSynthPlayer.h"
#include "shell/SoundMixer.h"
#include "fuzz/FuzzCheck.h"

using zp::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = zp::fuzz::ScratchDir() + "tune.mid";
    // No sound device: the fuzzer renders the mix itself, faster than it would play.
    static zp::SoundMixer mixer;
    static zp::FluidSynthPlayer player(mixer, nullptr);
    static const bool started = player.Start();
    Require(started, "the sound font loads");
    static std::vector<std::int16_t> block(2 * zp::SoundMixer::kRate / 100);

    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!player.Open(path)) {
        Require(!player.Play() && !player.IsPlaying(), "a refused file plays nothing");
        return 0;
    }
    Require(player.Play(), "an accepted file plays");
    mixer.Mix(block);
    player.Pause();
    Require(!player.IsPlaying(), "a paused tune is not playing");
    player.Play();
    player.Stop();
    player.Close();
    return 0;
}
