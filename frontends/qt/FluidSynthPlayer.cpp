// Music through libfluidsynth, with the file checks FluidSynth would otherwise make on its own
// audio thread, where a failure goes unnoticed and comes back at every attempt to play.
#include "frontends/qt/FluidSynthPlayer.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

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
    X(new_fluid_player) \
    X(delete_fluid_player) \
    X(fluid_player_add_mem) \
    X(fluid_player_play) \
    X(fluid_player_stop) \
    X(fluid_player_get_status) \
    X(fluid_player_set_loop) \
    X(new_fluid_audio_driver) \
    X(delete_fluid_audio_driver) \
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
    void* library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return api;
    }
    bool complete = true;
#define ZP_FLUID_FUNCTION(name)                                                                 \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));                       \
    complete = complete && api.name != nullptr;
    ZP_FLUID_FUNCTIONS(ZP_FLUID_FUNCTION)
#undef ZP_FLUID_FUNCTION
    api.loaded = complete;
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
// lengths that stay inside the chunk, channel messages with their data bytes.
bool IsPlayableTrack(Bytes track)
{
    std::size_t at = 0;
    unsigned running = 0;
    while (at < track.size()) {
        std::uint32_t delta = 0;
        if (!ReadVarLen(track, at, delta) || at >= track.size()) {
            return false;
        }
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
        }
    }
    return true;
}

// A standard MIDI file that FluidSynth can play: format 0 to 2, metrical time, and as many
// whole tracks as the header promises.
bool IsPlayableMidi(Bytes b)
{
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
            if (!IsPlayableTrack(b.subspan(at + 8, length))) {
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

} // namespace

FluidSynthPlayer::Setup FluidSynthPlayer::DefaultSetup()
{
    return {{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
             "/usr/share/soundfonts/default.sf2", "/usr/share/sounds/sf2/default-GM.sf2"},
            {"pulseaudio", "alsa"},
            {}};
}

FluidSynthPlayer::FluidSynthPlayer(Setup setup) : setup_(std::move(setup)) {}

FluidSynthPlayer::~FluidSynthPlayer()
{
    Close();
    if (synth_ != nullptr) {
        Fluid().delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        Fluid().delete_fluid_settings(settings_);
    }
}

bool FluidSynthPlayer::LoadSoundFont()
{
    if (!Fluid().loaded) {
        return false;
    }
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
        Fluid().fluid_set_log_function(level, Quiet, nullptr);
    }
    settings_ = Fluid().new_fluid_settings();
    if (settings_ == nullptr) {
        return false;
    }
    // Music sits under the effects.
    Fluid().fluid_settings_setnum(settings_, "synth.gain", 0.35);
    if (!setup_.outputFile.empty()) {
        Fluid().fluid_settings_setstr(settings_, "audio.file.name", setup_.outputFile.c_str());
        Fluid().fluid_settings_setstr(settings_, "audio.file.type", "raw");
    }
    synth_ = Fluid().new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        return false;
    }
    for (const std::string& font : setup_.soundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error) && Fluid().fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED) {
            return true;
        }
    }
    return false;
}

bool FluidSynthPlayer::Start()
{
    if (!started_) {
        started_ = true;
        fontLoaded_ = LoadSoundFont();
    }
    if (!fontLoaded_) {
        return false;
    }
    return midi_.empty() || driver_ != nullptr || OpenDevice();
}

bool FluidSynthPlayer::OpenDevice()
{
    player_ = Fluid().new_fluid_player(synth_);
    if (player_ == nullptr || Fluid().fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK) {
        Close();
        return false;
    }
    for (const std::string& driver : setup_.drivers) {
        if (Fluid().fluid_settings_setstr(settings_, "audio.driver", driver.c_str()) == FLUID_OK) {
            driver_ = Fluid().new_fluid_audio_driver(settings_, synth_);
            if (driver_ != nullptr) {
                return true;
            }
        }
    }
    Close();
    return false;
}

bool FluidSynthPlayer::Open(const std::string& path)
{
    Close();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!IsPlayableMidi(Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))) {
        return false;
    }
    midi_ = std::move(bytes);
    if (!started_) {
        return true;
    }
    return fontLoaded_ && OpenDevice();
}

bool FluidSynthPlayer::Play()
{
    if (midi_.empty() || !Start()) {
        return false;
    }
    if (Fluid().fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
        return true;
    }
    // A piece that played to its end (or never began) goes once more through the file from
    // its beginning; a paused one goes on where it stopped.
    if (!paused_) {
        Fluid().fluid_player_set_loop(player_, 1);
    }
    paused_ = false;
    return Fluid().fluid_player_play(player_) == FLUID_OK;
}

void FluidSynthPlayer::Pause()
{
    if (IsPlaying()) {
        Fluid().fluid_player_stop(player_);
        paused_ = true;
    }
}

void FluidSynthPlayer::Stop()
{
    if (player_ != nullptr) {
        Fluid().fluid_player_stop(player_);
        Fluid().fluid_synth_all_sounds_off(synth_, -1);
    }
    paused_ = false;
}

void FluidSynthPlayer::Close()
{
    // The audio thread goes first: it is the one that reads the player.
    if (driver_ != nullptr) {
        Fluid().delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    if (player_ != nullptr) {
        Fluid().delete_fluid_player(player_);
        player_ = nullptr;
    }
    midi_.clear();
    paused_ = false;
}

bool FluidSynthPlayer::IsPlaying() const
{
    return player_ != nullptr && Fluid().fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

} // namespace zp
