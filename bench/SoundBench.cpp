// Sound figures for docs/SOUND.md.
//   zp_sound_bench levels          the RMS of the music and of the effects as the mix plays them
//   zp_sound_bench analyse FILE [FROM TO]
//                                  a recording (16-bit stereo, 44100 Hz, raw) between two times in
//                                  seconds: its level, full-scale samples, and drop-outs: runs of
//                                  3 ms or more of pure silence with sound right before and after.
//   zp_sound_bench analyse FILE FROM TO onset
//                                  milliseconds from FROM to the first sound ("-" when the 50 ms
//                                  before FROM were not silent).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/qt/AudioOutput.h"
#include "frontends/qt/EffectPlayer.h"
#include "frontends/qt/FluidSynthPlayer.h"
#include "shell/SoundMixer.h"

namespace zp {
namespace {

constexpr int kRate = SoundMixer::kRate;

double Db(double ratio) { return 20.0 * std::log10(ratio); }

// RMS of the samples from the first to the last one over -60 dB: a sound as it is heard, without
// the silence around it.
struct Level {
    double sumSquares = 0;
    std::size_t count = 0;
    int peak = 0;
    void Add(const std::vector<std::int16_t>& stereo)
    {
        auto audible = [](std::int16_t s) { return std::abs(int(s)) >= 33; };
        auto first = std::find_if(stereo.begin(), stereo.end(), audible);
        auto last = std::find_if(stereo.rbegin(), stereo.rend(), audible).base();
        for (auto it = first; it < last; ++it) {
            sumSquares += double(*it) * double(*it);
            peak = std::max(peak, std::abs(int(*it)));
        }
        count += std::size_t(std::max<std::ptrdiff_t>(0, last - first));
    }
    double Rms() const { return count == 0 ? 0 : std::sqrt(sumSquares / double(count)) / 32768.0; }
};

int Levels()
{
    SoundMixer mixer;
    AudioOutput none(mixer);
    EffectPlayer effects(mixer, none);
    Level allEffects;
    std::vector<std::int16_t> block(2 * kRate / 100);
    for (int n = 1; n <= EffectPlayer::kClipCount; ++n) {
        mixer.StartEffect(effects.Samples(n));
        std::vector<std::int16_t> clip;
        while (mixer.Sounding()) {
            mixer.Mix(block);
            clip.insert(clip.end(), block.begin(), block.end());
        }
        Level one;
        one.Add(clip);
        allEffects.Add(clip);
        std::printf("effect %2d   RMS %.3f (%.1f dB)  peak %.3f\n", n, one.Rms(), Db(one.Rms()), one.peak / 32768.0);
    }
    std::printf("effects     RMS %.3f (%.1f dB)  peak %.3f\n", allEffects.Rms(), Db(allEffects.Rms()),
                allEffects.peak / 32768.0);
    for (const char* name : {"zinky-waltz.mid", "plok-stroll.mid", "evening-drift.mid"}) {
        SoundMixer musicMix;
        FluidSynthPlayer player(musicMix, nullptr);
        if (!player.Open(std::string(ZP_PROGRAM_DIR) + name) || !player.Play()) {
            std::printf("%s cannot be played\n", name);
            return 1;
        }
        std::vector<std::int16_t> tune;
        while (player.IsPlaying()) {
            musicMix.Mix(block);
            tune.insert(tune.end(), block.begin(), block.end());
        }
        Level music;
        music.Add(tune);
        std::printf("%-18s RMS %.3f (%.1f dB, %+.1f dB against the effects)  peak %.3f  %.1f s\n", name, music.Rms(),
                    Db(music.Rms()), Db(music.Rms() / allEffects.Rms()), music.peak / 32768.0,
                    double(tune.size()) / 2 / kRate);
    }
    return 0;
}

int Analyse(const char* file, double from, double to, bool onsetOnly)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t frames = bytes.size() / 4;
    std::size_t begin = std::min(frames, std::size_t(from * kRate));
    std::size_t end = to > 0 ? std::min(frames, std::size_t(to * kRate)) : frames;
    auto sample = [&](std::size_t frame, int channel) {
        std::size_t at = 4 * frame + 2 * std::size_t(channel);
        return int(std::int16_t(std::uint16_t(std::uint8_t(bytes[at])) | std::uint16_t(std::uint8_t(bytes[at + 1])) << 8));
    };
    auto loudest = [&](std::size_t a, std::size_t b) {
        int peak = 0;
        for (std::size_t f = a; f < b; ++f) {
            peak = std::max({peak, std::abs(sample(f, 0)), std::abs(sample(f, 1))});
        }
        return peak;
    };
    if (onsetOnly) {
        // A sound still going at FROM has no onset to measure.
        if (loudest(begin - std::min(begin, std::size_t(kRate / 20)), begin) > 300) {
            std::printf("-\n");
            return 0;
        }
        for (std::size_t f = begin; f < end; ++f) {
            if (std::max(std::abs(sample(f, 0)), std::abs(sample(f, 1))) > 300) {
                std::printf("%.0f\n", double(f - begin) * 1000 / kRate);
                return 0;
            }
        }
        return 1;
    }
    const std::size_t minGap = kRate * 3 / 1000, around = kRate * 5 / 1000;
    double sumSquares = 0;
    int peak = 0, gaps = 0, fullScale = 0;
    std::size_t run = 0;
    for (std::size_t f = begin; f < end; ++f) {
        int l = sample(f, 0), r = sample(f, 1);
        sumSquares += double(l) * l + double(r) * r;
        peak = std::max({peak, std::abs(l), std::abs(r)});
        fullScale += (std::abs(l) >= 32767) + (std::abs(r) >= 32767);
        if (l == 0 && r == 0) {
            ++run;
            continue;
        }
        // A drop-out: sound stops dead and comes back, within a few milliseconds either side.
        if (run >= minGap && f - run >= begin + around && loudest(f - run - around, f - run) > 300 &&
            loudest(f, std::min(end, f + around)) > 300) {
            ++gaps;
            std::printf("gap of %.1f ms at %.3f s\n", double(run) * 1000 / kRate, double(f - run) / kRate);
        }
        run = 0;
    }
    double rms = std::sqrt(sumSquares / double(2 * std::max<std::size_t>(1, end - begin))) / 32768.0;
    std::printf("%.1f s: RMS %.4f (%.1f dB)  peak %.3f  full-scale samples %d  gaps of 3 ms or more %d\n",
                double(end - begin) / kRate, rms, Db(std::max(rms, 1e-9)), peak / 32768.0, fullScale, gaps);
    return 0;
}

} // namespace
} // namespace zp

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "levels") {
        return zp::Levels();
    }
    if (command == "analyse" && argc >= 3) {
        return zp::Analyse(argv[2], argc > 3 ? std::atof(argv[3]) : 0, argc > 4 ? std::atof(argv[4]) : 0,
                           argc > 5 && std::string(argv[5]) == "onset");
    }
    std::fprintf(stderr, "usage: zp_sound_bench levels | analyse FILE [FROM TO]\n");
    return 2;
}
