#include "frontends/win32/Sound.h"

#include <mmsystem.h>

#include <span>

#include "assets/EmbeddedAssets.h"
#include "frontends/win32/Wide.h"

namespace zp {
namespace {

std::string ClipName(int n)
{
    return std::string("clip") + char('0' + n / 10) + char('0' + n % 10) + ".wav";
}

} // namespace

void EffectPlayer::Load() { device_ = waveOutGetNumDevs() > 0; }

void EffectPlayer::Play(int n)
{
    if (!device_ || n < 1 || n > 18) {
        return;
    }
    std::span<const unsigned char> clip = EmbeddedAsset(ClipName(n));
    if (clip.empty()) {
        return;
    }
    // The clips live in the program's data for the whole run, as an asynchronous memory play needs.
    PlaySoundW(reinterpret_cast<LPCWSTR>(clip.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

EffectPlayer::~EffectPlayer()
{
    if (device_) {
        PlaySoundW(nullptr, nullptr, 0);
    }
}

MciMidiPlayer::~MciMidiPlayer() { Close(); }

bool MciMidiPlayer::Open(const std::string& path)
{
    Close();
    // The sequencer opens and "plays" even with no MIDI output to play on; the player is told
    // instead, once, that it is the device that is missing and not the tune.
    if (midiOutGetNumDevs() == 0) {
        problem_ = MusicProblem::NoMidiDevice;
        return false;
    }
    problem_ = MusicProblem::FileNotPlayable;
    // The file's name goes in a structure, never through a command string.
    std::wstring file = Widen(path);
    MCI_OPEN_PARMSW open{};
    open.lpstrDeviceType = L"sequencer";
    open.lpstrElementName = file.c_str();
    if (mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)) != 0) {
        return false;
    }
    device_ = open.wDeviceID;
    MCI_SET_PARMS format{};
    format.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    mciSendCommandW(device_, MCI_SET, MCI_SET_TIME_FORMAT, reinterpret_cast<DWORD_PTR>(&format));
    return true;
}

DWORD MciMidiPlayer::Mode() const
{
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (device_ == 0 ||
        mciSendCommandW(device_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&status)) != 0) {
        return 0;
    }
    return DWORD(status.dwReturn);
}

bool MciMidiPlayer::Play()
{
    if (device_ == 0) {
        return false;
    }
    MCI_STATUS_PARMS length{};
    length.dwItem = MCI_STATUS_LENGTH;
    MCI_STATUS_PARMS position{};
    position.dwItem = MCI_STATUS_POSITION;
    bool atEnd = mciSendCommandW(device_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&length)) == 0 &&
                 mciSendCommandW(device_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&position)) == 0 &&
                 position.dwReturn >= length.dwReturn;
    if (atEnd) { // a piece that has ended starts again
        mciSendCommandW(device_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, 0);
    }
    MCI_PLAY_PARMS play{};
    return mciSendCommandW(device_, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play)) == 0;
}

void MciMidiPlayer::Pause()
{
    if (device_ != 0) {
        mciSendCommandW(device_, MCI_PAUSE, MCI_WAIT, 0);
    }
}

void MciMidiPlayer::Stop()
{
    if (device_ != 0) {
        mciSendCommandW(device_, MCI_STOP, MCI_WAIT, 0);
    }
}

void MciMidiPlayer::Close()
{
    if (device_ != 0) {
        mciSendCommandW(device_, MCI_CLOSE, MCI_WAIT, 0);
        device_ = 0;
    }
}

bool MciMidiPlayer::IsPlaying() const { return Mode() == MCI_MODE_PLAY; }

} // namespace zp
