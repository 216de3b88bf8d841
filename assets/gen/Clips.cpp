// The 18 sound-effect clips, synthesised from damped sines, glides and filtered noise and
// embedded as 8-bit mono RIFF WAVE files "clip01.wav" .. "clip18.wav".
#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;
constexpr int kLowRate = 11025; // the four QUARN clips that need no high partials

struct Clip {
    int rate;
    std::vector<double> s;

    Clip(int sampleRate, double seconds)
        : rate(sampleRate), s(std::size_t(std::lround(seconds * sampleRate / 2.0)) * 2) // even: no RIFF pad byte
    {
    }
    double Seconds() const { return double(s.size()) / rate; }
};

// A smooth rise over `attack` seconds, then an exponential decay with time constant tau.
double Strike(double t, double attack, double tau)
{
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        double x = std::sin(0.5 * kPi * t / attack);
        return x * x;
    }
    return std::exp(-(t - attack) / tau);
}

// Raised-cosine fades at both ends, so that every clip starts and stops at silence.
void FadeEnds(Clip& clip, double fadeIn, double fadeOut)
{
    std::size_t in = std::size_t(fadeIn * clip.rate);
    std::size_t out = std::size_t(fadeOut * clip.rate);
    std::size_t n = clip.s.size();
    for (std::size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < in) {
            g *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
        }
        if (i + out >= n) {
            g *= 0.5 - 0.5 * std::cos(kPi * double(n - 1 - i) / double(out));
        }
        clip.s[i] *= g;
    }
}

struct Partial {
    double ratio;     // of the fundamental
    double amplitude;
    double tau;       // decay, seconds
};

// A struck tone: partials of a fundamental that glides exponentially from f0 to f1 over `glide`
// seconds, each partial decaying on its own.
void AddStruck(Clip& clip, double start, double f0, double f1, double glide, double attack,
               const std::vector<Partial>& partials, double amplitude)
{
    std::vector<double> phase(partials.size(), 0.0);
    for (std::size_t i = std::size_t(std::max(0.0, start * clip.rate)); i < clip.s.size(); ++i) {
        double t = double(i) / clip.rate - start;
        double f = t < glide ? f0 * std::pow(f1 / f0, t / glide) : f1;
        double sum = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            double fk = f * partials[k].ratio;
            if (fk < clip.rate * 0.45) {
                phase[k] += 2 * kPi * fk / clip.rate;
                sum += partials[k].amplitude * Strike(t, attack, partials[k].tau) * std::sin(phase[k]);
            }
        }
        clip.s[i] += amplitude * sum;
    }
}

// A deterministic white-noise source, the same on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 23) - 1.0;
    }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) / 2.0; }

private:
    std::uint32_t state_;
};

// A two-pole band-pass (constant peak gain) whose centre may move from sample to sample.
class BandPass {
public:
    double Run(double x, double centre, double q, int rate)
    {
        double w = 2 * kPi * centre / rate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        double y = (alpha * x - alpha * x2_ + 2 * std::cos(w) * y1_ - (1 - alpha) * y2_) / a0;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Band-passed noise from `start` with a strike envelope; the centre glides from c0 to c1.
void AddNoiseBurst(Clip& clip, Noise& noise, double start, double duration, double c0, double c1, double q,
                   double attack, double tau, double amplitude)
{
    BandPass filter;
    std::size_t first = std::size_t(std::max(0.0, start * clip.rate));
    std::size_t last = std::min(clip.s.size(), std::size_t((start + duration) * clip.rate));
    for (std::size_t i = first; i < last; ++i) {
        double t = double(i) / clip.rate - start;
        double centre = c0 * std::pow(c1 / c0, t / duration);
        // A short cosine tail inside the burst keeps its own end free of a step.
        double tail = std::min(1.0, (duration - t) / 0.004);
        clip.s[i] += amplitude * tail * Strike(t, attack, tau) * filter.Run(noise.Next(), centre, q, clip.rate);
    }
}

// Scales the clip so that its loudest 30 ms reach the given RMS level (of full scale), which
// matches short and long clips by ear far better than their peaks do; no sample may clip.
void Normalise(Clip& clip, double loudness)
{
    std::size_t window = std::min(clip.s.size(), std::size_t(0.03 * clip.rate));
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < clip.s.size(); ++i) {
        energy += clip.s[i] * clip.s[i];
        if (i >= window) {
            energy -= clip.s[i - window] * clip.s[i - window];
        }
        if (i + 1 >= window) {
            loudest = std::max(loudest, std::sqrt(std::max(0.0, energy) / double(window)));
        }
    }
    double peak = 0;
    for (double v : clip.s) {
        peak = std::max(peak, std::abs(v));
    }
    if (loudest > 0) {
        double gain = std::min(loudness / loudest, 0.92 / peak);
        for (double& v : clip.s) {
            v *= gain;
        }
    }
}

void PutLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
}

// RIFF WAVE, PCM, mono, 8 bits (unsigned, silence at 128).
QByteArray WaveBytes(const Clip& clip)
{
    auto n = std::uint32_t(clip.s.size());
    QByteArray out;
    out.append("RIFF");
    PutLe(out, 36 + n, 4);
    out.append("WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, std::uint32_t(clip.rate), 4);
    PutLe(out, std::uint32_t(clip.rate), 4); // bytes per second
    PutLe(out, 1, 2);                        // block align
    PutLe(out, 8, 2);                        // bits per sample
    out.append("data");
    PutLe(out, n, 4);
    for (double v : clip.s) {
        out.append(char(std::clamp(128 + int(std::lround(v * 127.0)), 0, 255)));
    }
    return out;
}

// Every clip ends the same way: clean edges, then its level.
Clip Finish(Clip clip, double loudness, double fadeIn = 0.0015, double fadeOut = 0.006)
{
    FadeEnds(clip, fadeIn, fadeOut);
    Normalise(clip, loudness);
    return clip;
}

// 1, KAVUL's heartbeat every 800 ms: a soft woody tock, quiet because it never stops.
Clip Heartbeat()
{
    Clip c(kRate, 0.032);
    AddStruck(c, 0, 170, 150, 0.03, 0.002, {{1, 0.6, 0.009}}, 1.0);
    AddStruck(c, 0, 1050, 1050, 0, 0.0008, {{1, 1.0, 0.005}, {1.6, 0.35, 0.003}}, 0.5);
    return Finish(c, 0.12, 0.0008, 0.006);
}

// 2, a pill is eaten: a short two-part crunch over a falling chomp.
Clip Bite()
{
    Clip c(kRate, 0.11);
    Noise noise(2);
    AddStruck(c, 0, 430, 220, 0.06, 0.003, {{1, 1.0, 0.03}, {2, 0.45, 0.02}, {3, 0.2, 0.012}}, 0.7);
    AddNoiseBurst(c, noise, 0.000, 0.04, 2200, 1500, 1.4, 0.002, 0.012, 1.6);
    AddNoiseBurst(c, noise, 0.045, 0.05, 2600, 1700, 1.4, 0.002, 0.010, 1.1);
    return Finish(c, 0.22);
}

// 3, the KAVUL steps on an emptied cell: a hollow knock on a wooden box.
Clip HollowStep()
{
    Clip c(kRate, 0.09);
    Noise noise(3);
    AddStruck(c, 0, 250, 235, 0.05, 0.0015, {{1, 1.0, 0.028}, {2.45, 0.45, 0.013}, {4.5, 0.2, 0.006}}, 1.0);
    AddNoiseBurst(c, noise, 0, 0.02, 800, 600, 2.0, 0.0008, 0.004, 0.6);
    return Finish(c, 0.22);
}

// A soft square-ish buzz: odd harmonics only, a smooth swell and release.
void AddBuzz(Clip& c, double start, double duration, double f)
{
    double phase = 0;
    for (std::size_t i = std::size_t(start * c.rate); i < c.s.size(); ++i) {
        double t = double(i) / c.rate - start;
        if (t >= duration) {
            break;
        }
        double env = std::min({1.0, t / 0.008, (duration - t) / 0.02});
        env = std::sin(0.5 * kPi * env);
        phase += 2 * kPi * f * (1.0 - 0.04 * t / duration) / c.rate;
        double sum = 0;
        for (int n = 1; n <= 9; n += 2) {
            sum += std::sin(n * phase) / n;
        }
        c.s[i] += env * sum;
    }
}

// 4, a move is refused: two low buzzes, "uh-uh".
Clip Refusal()
{
    Clip c(kRate, 0.2);
    AddBuzz(c, 0.0, 0.085, 131);
    AddBuzz(c, 0.105, 0.09, 117);
    return Finish(c, 0.17);
}

// 5, a DROM group starts to vanish: a thud and a shower of small crumbs that thins out.
Clip Crumble()
{
    Clip c(kRate, 0.46);
    Noise noise(5);
    AddStruck(c, 0, 95, 70, 0.08, 0.003, {{1, 1.0, 0.04}, {2.1, 0.3, 0.02}}, 0.7);
    const int grains = 38;
    for (int k = 0; k < grains; ++k) {
        double at = 0.36 * std::pow(double(k) / grains, 1.5) + noise.Uniform(0, 0.012);
        double centre = noise.Uniform(900, 3200);
        double level = std::exp(-at / 0.16) * noise.Uniform(0.5, 1.0);
        AddNoiseBurst(c, noise, at, noise.Uniform(0.008, 0.02), centre, centre * 0.8, 3.0, 0.001, 0.005, 2.2 * level);
    }
    return Finish(c, 0.22, 0.0015, 0.03);
}

// A small bell: near-harmonic partials, the high ones fading first.
void AddBell(Clip& c, double start, double f, double amplitude)
{
    AddStruck(c, start, f, f, 0, 0.002, {{1, 1.0, 0.22}, {2.0, 0.45, 0.12}, {3.0, 0.2, 0.07}, {4.2, 0.12, 0.04}},
              amplitude);
}

// 6, the points of a group are added: a rising two-note chime.
Clip ScoreChime()
{
    Clip c(kRate, 0.55);
    AddBell(c, 0.0, 783.99, 0.8);   // G5
    AddBell(c, 0.09, 1046.5, 1.0);  // C6
    return Finish(c, 0.22, 0.0015, 0.05);
}

// 7, an emptied column closes up: a short sliding scrape with a low rumble under it.
Clip SlidingColumn()
{
    Clip c(kRate, 0.22);
    Noise noise(7);
    BandPass filter;
    double phase = 0;
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        double t = double(i) / c.rate;
        double x = t / c.Seconds();
        double env = std::pow(std::sin(kPi * x), 0.8);
        double scrape = filter.Run(noise.Next(), 1800 * std::pow(700.0 / 1800.0, x), 2.2, c.rate);
        phase += 2 * kPi * (180 - 60 * x) / c.rate;
        c.s[i] = env * (2.0 * scrape + 0.35 * std::sin(phase));
    }
    return Finish(c, 0.19);
}

// 8, QUARN: a flash on an object of the selected type: a falling electric zap.
Clip Flash()
{
    Clip c(kLowRate, 0.16);
    double phase = 0;
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        double t = double(i) / c.rate;
        double f = 1600 * std::pow(500.0 / 1600.0, t / c.Seconds()) * (1 + 0.03 * std::sin(2 * kPi * 32 * t));
        phase += 2 * kPi * f / c.rate;
        double sum = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        c.s[i] = Strike(t, 0.002, 0.06) * sum;
    }
    return Finish(c, 0.21);
}

// 9, QUARN: a press on an empty cell or a placed object: a tiny dry click.
Clip Click()
{
    Clip c(kRate, 0.026);
    Noise noise(9);
    AddStruck(c, 0, 2200, 2200, 0, 0.0003, {{1, 1.0, 0.003}, {1.55, 0.5, 0.002}}, 1.0);
    AddNoiseBurst(c, noise, 0, 0.012, 5000, 4000, 1.0, 0.0002, 0.0015, 0.8);
    return Finish(c, 0.09, 0.0003, 0.005);
}

// 10, QUARN: an object disintegrates: a falling shimmer of tiny sparks over a fading breath.
Clip Dissolve()
{
    Clip c(kLowRate, 0.65);
    Noise noise(10);
    AddNoiseBurst(c, noise, 0, 0.64, 2600, 500, 0.8, 0.012, 0.2, 0.9);
    const int sparks = 30;
    for (int k = 0; k < sparks; ++k) {
        double at = 0.5 * std::pow(double(k) / sparks, 1.3);
        double f = 2400 * std::pow(900.0 / 2400.0, at / 0.5) * noise.Uniform(0.85, 1.15);
        double level = std::exp(-at / 0.25) * noise.Uniform(0.5, 1.0);
        AddStruck(c, at, f, f * 0.97, 0.03, 0.002, {{1, 1.0, 0.018}}, 0.8 * level);
    }
    return Finish(c, 0.2, 0.0015, 0.04);
}

// 11, QUARN: a placed object comes back to life: three quick rising notes.
Clip Revival()
{
    Clip c(kLowRate, 0.34);
    const double notes[3] = {523.25, 659.25, 783.99}; // C5 E5 G5
    for (int k = 0; k < 3; ++k) {
        double tau = k == 2 ? 0.09 : 0.06;
        AddStruck(c, 0.09 * k, notes[k] * 0.98, notes[k], 0.02, 0.003, {{1, 1.0, tau}, {2, 0.3, tau / 2}, {3, 0.1, tau / 3}},
                  1.0);
    }
    return Finish(c, 0.22, 0.0015, 0.03);
}

// 12, QUARN: an object becomes a placed object: a soft falling plop.
Clip Placement()
{
    Clip c(kLowRate, 0.14);
    Noise noise(12);
    AddStruck(c, 0, 520, 260, 0.06, 0.002, {{1, 1.0, 0.035}, {2, 0.25, 0.02}}, 1.0);
    AddNoiseBurst(c, noise, 0, 0.015, 1500, 1200, 1.5, 0.0005, 0.003, 0.5);
    return Finish(c, 0.21);
}

// 13, QUARN: another type is chosen in the palette: two light blips.
Clip PaletteChoice()
{
    Clip c(kRate, 0.09);
    AddStruck(c, 0.0, 1318.5, 1318.5, 0, 0.001, {{1, 1.0, 0.01}, {2, 0.15, 0.006}}, 0.8);
    AddStruck(c, 0.035, 1760, 1760, 0, 0.001, {{1, 1.0, 0.014}, {2, 0.15, 0.008}}, 1.0);
    return Finish(c, 0.16);
}

// 14, LOPRA: two plates mix into a new colour: two tones glide into one, with a slow swirl.
Clip Mix()
{
    Clip c(kRate, 0.42);
    double phase[2] = {0, 0};
    const double from[2] = {440, 660};
    const double to = 554.37; // C#5, between the two
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        double t = double(i) / c.rate;
        double glide = std::min(1.0, t / 0.2);
        double env = std::min(1.0, t / 0.03) * (t < 0.15 ? 1.0 : std::exp(-(t - 0.15) / 0.12));
        double sum = 0;
        for (int k = 0; k < 2; ++k) {
            double f = from[k] * std::pow(to / from[k], glide) * (1 + 0.006 * std::sin(2 * kPi * 6 * t));
            phase[k] += 2 * kPi * f / c.rate;
            sum += std::sin(phase[k]) + 0.35 * std::sin(2 * phase[k]) + 0.12 * std::sin(3 * phase[k]);
        }
        c.s[i] = env * sum;
    }
    return Finish(c, 0.21, 0.002, 0.03);
}

// 15, LOPRA: both plates vanish: an airy poof with a falling whistle.
Clip Vanish()
{
    Clip c(kRate, 0.38);
    Noise noise(15);
    AddNoiseBurst(c, noise, 0, 0.375, 4000, 400, 0.7, 0.005, 0.09, 1.3);
    AddStruck(c, 0, 880, 220, 0.25, 0.003, {{1, 1.0, 0.08}, {2, 0.2, 0.04}}, 0.5);
    return Finish(c, 0.21, 0.0015, 0.03);
}

// 16, LOPRA: a push is refused: a dull bonk.
Clip Bump()
{
    Clip c(kRate, 0.13);
    AddStruck(c, 0, 148, 140, 0.04, 0.0015, {{1, 1.0, 0.04}, {2.07, 0.5, 0.02}, {5.1, 0.25, 0.008}}, 1.0);
    return Finish(c, 0.22);
}

// A brass-like note: the higher harmonics swell in later, a gentle vibrato once it is held.
void AddBrass(Clip& c, double start, double duration, double f, double amplitude)
{
    double phase = 0;
    for (std::size_t i = std::size_t(start * c.rate); i < c.s.size(); ++i) {
        double t = double(i) / c.rate - start;
        if (t >= duration) {
            break;
        }
        double release = std::min(1.0, (duration - t) / 0.08);
        double vibrato = t > 0.25 ? 0.004 * std::sin(2 * kPi * 5 * (t - 0.25)) : 0.0;
        phase += 2 * kPi * f * (1 + vibrato) / c.rate;
        double sum = 0;
        for (int n = 1; n <= 8; ++n) {
            if (f * n > c.rate * 0.45) {
                break;
            }
            double swell = std::min(1.0, t / (0.01 + 0.006 * n));
            sum += swell * std::sin(n * phase) / std::pow(n, 1.6);
        }
        c.s[i] += amplitude * std::sin(0.5 * kPi * release) * sum;
    }
}

// 17, the puzzle is solved: a rising arpeggio into a held major chord.
Clip Fanfare()
{
    Clip c(kRate, 1.6);
    AddBrass(c, 0.00, 0.13, 523.25, 0.8); // C5
    AddBrass(c, 0.12, 0.13, 659.25, 0.8); // E5
    AddBrass(c, 0.24, 0.13, 783.99, 0.8); // G5
    const double chord[4] = {523.25, 659.25, 783.99, 1046.5};
    for (double f : chord) {
        AddBrass(c, 0.36, 1.2, f, 0.55);
    }
    return Finish(c, 0.26, 0.002, 0.2);
}

// 18, no move is left: a muted "wah wah wah waaah", the last note sagging.
Clip SadFall()
{
    Clip c(kRate, 1.45);
    const double notes[4] = {392.0, 369.99, 349.23, 329.63}; // G4 F#4 F4 E4
    const double starts[4] = {0.0, 0.3, 0.6, 0.9};
    const double lengths[4] = {0.27, 0.27, 0.27, 0.54};
    const double harmonics[6] = {1.0, 0.6, 0.4, 0.25, 0.15, 0.08};
    for (int k = 0; k < 4; ++k) {
        double phase = 0;
        for (std::size_t i = std::size_t(starts[k] * c.rate); i < c.s.size(); ++i) {
            double t = double(i) / c.rate - starts[k];
            double d = lengths[k];
            if (t >= d) {
                break;
            }
            double f = notes[k];
            if (k == 3) {
                f *= std::pow(2.0, -std::min(1.0, t / d) / 12.0) * (1 + 0.012 * std::sin(2 * kPi * 5.5 * t));
            }
            phase += 2 * kPi * f / c.rate;
            double env = std::sin(0.5 * kPi * std::min({1.0, t / 0.025, (d - t) / 0.04}));
            double wah = 0.4 + 0.6 * std::sin(kPi * t / d);
            double sum = 0;
            for (int n = 1; n <= 6; ++n) {
                sum += harmonics[n - 1] * (n == 1 ? 1.0 : wah) * std::sin(n * phase);
            }
            c.s[i] += env * sum;
        }
    }
    return Finish(c, 0.24, 0.002, 0.05);
}

void Generate(AssetWriter& out)
{
    Clip (*const clips[18])() = {Heartbeat, Bite,     HollowStep, Refusal,       Crumble, ScoreChime,
                                 SlidingColumn, Flash, Click,     Dissolve,      Revival, Placement,
                                 PaletteChoice, Mix,   Vanish,    Bump,          Fanfare, SadFall};
    for (int k = 0; k < 18; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "clip%02d.wav", k + 1);
        out.Embedded(name, WaveBytes(clips[k]()));
    }
}

const Registration kRegistration("clips", Generate);

} // namespace
} // namespace zp::assets
