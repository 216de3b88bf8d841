/*
 * Plays tunes in the page by handing each call to the page's ZP.music object. Open replaces the
 * MIDI path with the rendered tune's address, and each integer the page returns becomes a bool
 * where nonzero means success or playing.
 */
#include "frontends/web/WebMusicPlayer.h"

#include <emscripten.h>

#include <filesystem>

namespace zp {
namespace {

EM_JS(int, zpMusicOpen, (const char* address), { return ZP.music.open(UTF8ToString(address)); });
EM_JS(int, zpMusicPlay, (), { return ZP.music.play(); });
EM_JS(void, zpMusicPause, (), { ZP.music.pause(); });
EM_JS(void, zpMusicStop, (), { ZP.music.stop(); });
EM_JS(void, zpMusicClose, (), { ZP.music.close(); });
EM_JS(int, zpMusicPlaying, (), { return ZP.music.playing(); });

} // namespace

// Only the file's stem is kept: "sounds/Theme.mid" gives stem "Theme", so the address is
// "music/Theme.mp3", with the folder and extension dropped.
std::string RenderedTuneAddress(const std::string& midiPath)
{
    return "music/" + std::filesystem::path(midiPath).stem().string() + ".mp3";
}

bool WebMusicPlayer::Open(const std::string& path) { return zpMusicOpen(RenderedTuneAddress(path).c_str()) != 0; }

bool WebMusicPlayer::Play() { return zpMusicPlay() != 0; }

void WebMusicPlayer::Pause() { zpMusicPause(); }

void WebMusicPlayer::Stop() { zpMusicStop(); }

void WebMusicPlayer::Close() { zpMusicClose(); }

bool WebMusicPlayer::IsPlaying() const { return zpMusicPlaying() != 0; }

} // namespace zp
