// Music through libfluidsynth, with the file checks FluidSynth would otherwise make on its own
// audio thread, where a failure goes unnoticed and comes back at every attempt to play.
#include "frontends/qt/FluidSynthPlayer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <span>

#include "core/SmallFile.h"
#include "frontends/qt/LateLibrary.h"

namespace zp {
namespace {

#define ZP_FLUID_FUNCTIONS(X) \
    X(new_fluid_settings) \
    X(delete_fluid_settings) \
    X(fluid_settings_setnum) \
    X(fluid_settings_setstr) \
    X(new_fluid_synth) \
    X(delete_fluid_synth) \
    X(fluid_synth_sfload) \
    X(fluid_synth_all_sounds_off) \
    X(fluid_synth_all_notes_off) \
    X(fluid_synth_write_float) \
    X(new_fluid_player) \
    X(delete_fluid_player) \
    X(fluid_player_add_mem) \
    X(fluid_player_play) \
    X(fluid_player_stop) \
    X(fluid_player_get_status) \
    X(fluid_player_get_current_tick) \
    X(fluid_set_log_function)

// FluidSynth is opened the first time music is wanted, not at start-up: a run without music never
// loads it and the many libraries it brings along.
struct FluidSynthApi {
#define ZP_FLUID_FUNCTION(name) decltype(&::name) name = nullptr;
    ZP_FLUID_FUNCTIONS(ZP_FLUID_FUNCTION)
#undef ZP_FLUID_FUNCTION
    bool loaded = false;
};

FluidSynthApi LoadFluidSynth()
{
    FluidSynthApi api;
    LateLibrary library("libfluidsynth.so.3");
#define ZP_FLUID_FUNCTION(name) library.Find(api.name, #name);
    ZP_FLUID_FUNCTIONS(ZP_FLUID_FUNCTION)
#undef ZP_FLUID_FUNCTION
    api.loaded = library.Complete();
    return api;
}

const FluidSynthApi& Fluid()
{
    static const FluidSynthApi api = LoadFluidSynth();
    return api;
}

using Bytes = std::span<const unsigned char>;

std::uint32_t BigEndian(Bytes b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
        v = v << 8 | b[at + std::size_t(i)];
    }
    return v;
}

bool ReadVarLen(Bytes b, std::size_t& at, std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4 && at < b.size(); ++i) {
        unsigned char c = b[at++];
        value = value << 7 | (c & 0x7f);
        if ((c & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

// Every event of the track is whole: delta times, running status, meta and system-exclusive
// lengths that stay inside the chunk, channel messages with their data bytes. lastNote becomes
// the tick of the track's last note event, if it is later.
bool IsPlayableTrack(Bytes track, std::uint64_t& lastNote)
{
    std::size_t at = 0;
    unsigned running = 0;
    std::uint64_t tick = 0;
    while (at < track.size()) {
        std::uint32_t delta = 0;
        if (!ReadVarLen(track, at, delta) || at >= track.size()) {
            return false;
        }
        tick += delta;
        unsigned status = track[at];
        if (status & 0x80) {
            ++at;
        } else if (running != 0) {
            status = running;
        } else {
            return false;
        }
        std::uint32_t length = 0;
        if (status == 0xff) {
            if (at >= track.size()) {
                return false;
            }
            ++at; // meta type
            if (!ReadVarLen(track, at, length) || length > track.size() - at) {
                return false;
            }
            at += length;
            running = 0;
        } else if (status == 0xf0 || status == 0xf7) {
            if (!ReadVarLen(track, at, length) || length > track.size() - at) {
                return false;
            }
            at += length;
            running = 0;
        } else if (status > 0xf0) {
            return false; // real-time and common messages have no place in a file
        } else {
            std::size_t data = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (data > track.size() - at) {
                return false;
            }
            for (std::size_t i = 0; i < data; ++i) {
                if (track[at + i] & 0x80) {
                    return false;
                }
            }
            at += data;
            running = status;
            if ((status & 0xf0) == 0x80 || (status & 0xf0) == 0x90) {
                lastNote = std::max(lastNote, tick);
            }
        }
    }
    return true;
}

// A standard MIDI file that FluidSynth can play: format 0 to 2, metrical time, and as many
// whole tracks as the header promises. lastNote: the tick of its last note event.
bool IsPlayableMidi(Bytes b, std::uint64_t& lastNote)
{
    lastNote = 0;
    if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) != 0 || BigEndian(b, 4, 4) != 6) {
        return false;
    }
    std::uint32_t format = BigEndian(b, 8, 2);
    std::uint32_t tracks = BigEndian(b, 10, 2);
    std::uint32_t division = BigEndian(b, 12, 2);
    if (format > 2 || tracks == 0 || division == 0 || (division & 0x8000) != 0) {
        return false;
    }
    std::size_t at = 14;
    for (std::uint32_t found = 0; found < tracks;) {
        if (b.size() - at < 8) {
            return false;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (b[at + i] & 0x80) {
                return false;
            }
        }
        std::uint32_t length = BigEndian(b, at + 4, 4);
        if (length > b.size() - at - 8) {
            return false;
        }
        if (std::memcmp(b.data() + at, "MTrk", 4) == 0) {
            if (!IsPlayableTrack(b.subspan(at + 8, length), lastNote)) {
                return false;
            }
            ++found;
        }
        at += 8 + length;
    }
    return true;
}

// The program keeps no log, and a player without sound hears about it from us, once.
void Quiet(int, const char*, void*) {}

// Under this peak (about -80 dB of the synthesiser's full scale, -60 dB in the mix) a block counts as silent: the
// last note has died away, or the music that was switched off has.
constexpr float kSilent = 0.0001f;
// Music switched off still sounds out its notes and reverb, but not for longer than this.
constexpr std::size_t kLongestFade = 2 * SoundMixer::kRate;

} // namespace

FluidSynthPlayer::Setup FluidSynthPlayer::DefaultSetup()
{
    return {{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
             "/usr/share/soundfonts/default.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}};
}

FluidSynthPlayer::FluidSynthPlayer(SoundMixer& mixer, AudioOutput* output, Setup setup)
    : mixer_(mixer), output_(output), setup_(std::move(setup))
{
}

FluidSynthPlayer::~FluidSynthPlayer()
{
    mixer_.SetMusic(nullptr);
    Close();
    std::lock_guard lock(mutex_);
    if (synth_ != nullptr) {
        Fluid().delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (settings_ != nullptr) {
        Fluid().delete_fluid_settings(settings_);
    }
}

MusicProblem FluidSynthPlayer::LoadSoundFont()
{
    if (!Fluid().loaded) {
        return MusicProblem::NoSynthesiser;
    }
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
        Fluid().fluid_set_log_function(level, Quiet, nullptr);
    }
    settings_ = Fluid().new_fluid_settings();
    if (settings_ == nullptr) {
        return MusicProblem::NoSynthesiser;
    }
    Fluid().fluid_settings_setnum(settings_, "synth.sample-rate", SoundMixer::kRate);
    fluid_synth_t* synth = Fluid().new_fluid_synth(settings_);
    if (synth == nullptr) {
        return MusicProblem::NoSynthesiser;
    }
    for (const std::string& font : setup_.soundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error) && Fluid().fluid_synth_sfload(synth, font.c_str(), 1) != FLUID_FAILED) {
            std::lock_guard lock(mutex_);
            synth_ = synth;
            return MusicProblem::None;
        }
    }
    Fluid().delete_fluid_synth(synth);
    return MusicProblem::NoSoundFont;
}

bool FluidSynthPlayer::Start()
{
    if (!started_) {
        started_ = true;
        problem_ = LoadSoundFont();
        if (problem_ == MusicProblem::None && output_ != nullptr && !output_->Available()) {
            problem_ = MusicProblem::NoSoundServer;
        }
        ready_ = problem_ == MusicProblem::None;
        if (ready_) {
            mixer_.SetMusic(this);
        }
    }
    return ready_;
}

bool FluidSynthPlayer::NewPlayer()
{
    std::lock_guard lock(mutex_);
    if (player_ != nullptr) {
        Fluid().delete_fluid_player(player_);
    }
    player_ = Fluid().new_fluid_player(synth_);
    if (player_ != nullptr && Fluid().fluid_player_add_mem(player_, midi_.data(), midi_.size()) == FLUID_OK) {
        atEnd_ = false;
        return true;
    }
    if (player_ != nullptr) {
        Fluid().delete_fluid_player(player_);
        player_ = nullptr;
    }
    return false;
}

bool FluidSynthPlayer::Open(const std::string& path)
{
    Close();
    std::optional<std::vector<unsigned char>> bytes = ReadSmallFile(path, kMaxMidiFileBytes);
    std::uint64_t lastNote = 0;
    if (!bytes || !IsPlayableMidi(*bytes, lastNote)) {
        problem_ = MusicProblem::FileNotPlayable;
        return false;
    }
    midi_ = std::move(*bytes);
    lastNoteTick_ = int(std::min<std::uint64_t>(lastNote, std::uint64_t(std::numeric_limits<int>::max())));
    if (!started_) {
        return true;
    }
    if (!Start()) {
        return false;
    }
    if (!NewPlayer()) {
        problem_ = MusicProblem::FileNotPlayable;
        return false;
    }
    return true;
}

bool FluidSynthPlayer::Play()
{
    if (midi_.empty() || !Start()) {
        return false;
    }
    if (player_ == nullptr || atEnd_) {
        // A piece that played to its end (or never began) starts again from its beginning.
        if (!NewPlayer()) {
            problem_ = MusicProblem::FileNotPlayable;
            return false;
        }
    }
    if (playing_) {
        return true;
    }
    {
        std::lock_guard lock(mutex_);
        if (Fluid().fluid_player_play(player_) != FLUID_OK) {
            problem_ = MusicProblem::FileNotPlayable;
            return false;
        }
        playing_ = true;
        fadeFrames_ = 0;
    }
    mixer_.WakeMusic();
    if (output_ != nullptr) {
        output_->Wake();
    }
    return true;
}

void FluidSynthPlayer::Pause()
{
    std::lock_guard lock(mutex_);
    if (playing_) {
        Fluid().fluid_player_stop(player_);
        // The notes held fade out with their own release, as at the end of a piece.
        Fluid().fluid_synth_all_notes_off(synth_, -1);
        playing_ = false;
    }
}

void FluidSynthPlayer::Stop()
{
    std::lock_guard lock(mutex_);
    if (player_ != nullptr) {
        Fluid().fluid_player_stop(player_);
        Fluid().fluid_synth_all_sounds_off(synth_, -1);
    }
    playing_ = false;
}

void FluidSynthPlayer::Close()
{
    std::lock_guard lock(mutex_);
    if (player_ != nullptr) {
        Fluid().fluid_player_stop(player_);
        Fluid().delete_fluid_player(player_);
        player_ = nullptr;
    }
    midi_.clear();
    playing_ = false;
    atEnd_ = false;
}

bool FluidSynthPlayer::Render(std::span<float> left, std::span<float> right)
{
    std::lock_guard lock(mutex_);
    if (synth_ == nullptr) {
        return false;
    }
    Fluid().fluid_synth_write_float(synth_, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        peak = std::max(peak, std::max(std::abs(left[i]), std::abs(right[i])));
    }
    bool silent = peak < kSilent;
    if (playing_) {
        // The piece has ended when its last note has died away, not when FluidSynth has let
        // every voice and the reverb run down to nothing, which takes seconds of silence.
        bool pastLastNote = Fluid().fluid_player_get_current_tick(player_) >= lastNoteTick_;
        if ((pastLastNote && silent) || Fluid().fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) {
            Fluid().fluid_player_stop(player_);
            playing_ = false;
            atEnd_ = true;
        }
        return true;
    }
    fadeFrames_ += left.size();
    if (silent || fadeFrames_ >= kLongestFade) {
        Fluid().fluid_synth_all_sounds_off(synth_, -1);
        return false;
    }
    return true;
}

bool FluidSynthPlayer::IsPlaying() const { return playing_; }

} // namespace zp
