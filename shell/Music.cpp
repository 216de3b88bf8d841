// Finding, cycling and keeping up the background music.
#include "shell/Music.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace zp {
namespace {

using DirectoryIterator = std::filesystem::directory_iterator;

// "*.mid" as players know it from the file dialogs: in any case, and only files (a folder
// called "x.mid" is no music).
bool IsMusicFile(const std::filesystem::directory_entry& entry)
{
    // The error_code overload makes an entry that cannot be read count as no music instead of
    // throwing.
    std::error_code error;
    if (!entry.is_regular_file(error)) {
        return false;
    }
    std::string extension = entry.path().extension().string();
    // Lower-cased first, so ".MID" and ".Mid" match too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".mid";
}

} // namespace

void Music::SkipToMusicFile()
{
    // Steps on until a music file or the end; a failed step ends the search, as a default iterator
    // is the end.
    while (search_ != DirectoryIterator() && !IsMusicFile(*search_)) {
        std::error_code error;
        search_.increment(error);
        if (error) {
            search_ = DirectoryIterator();
        }
    }
}

bool Music::Find(MidiPlayer& player, const std::string& programDir)
{
    dir_ = programDir;
    std::error_code error;
    // A folder that cannot be listed leaves the search at its end, so Find returns true with no
    // player: the music stays off.
    search_ = DirectoryIterator(dir_, error);
    SkipToMusicFile();
    if (search_ == DirectoryIterator()) {
        return true;
    }
    player_ = &player;
    return OpenCurrent();
}

bool Music::OpenCurrent()
{
    if (player_->Open(search_->path().string())) {
        return true;
    }
    Fail();
    return false;
}

bool Music::Upkeep(bool down)
{
    // Nothing to do without a player, with the button up, or while playing; a piece that has
    // stopped is played again.
    if (player_ == nullptr || !down || player_->IsPlaying()) {
        return true;
    }
    if (player_->Play()) {
        return true;
    }
    Fail();
    return false;
}

bool Music::Toggle(bool down)
{
    if (player_ == nullptr) {
        return true;
    }
    // Button up only pauses: the search stays on the same piece.
    if (!down) {
        if (player_->IsPlaying()) {
            player_->Pause();
        }
        return true;
    }
    // The piece is stopped and closed before moving on, so that the next Open loads the new file.
    player_->Stop();
    player_->Close();
    std::error_code error;
    search_.increment(error);
    if (error) {
        search_ = DirectoryIterator();
    }
    SkipToMusicFile();
    // At the end of the listing the folder is listed again from the start, wrapping to the first
    // piece; with a single file the same one comes back.
    if (search_ == DirectoryIterator()) {
        search_ = DirectoryIterator(dir_, error);
        SkipToMusicFile();
    }
    if (search_ == DirectoryIterator()) { // every piece was taken away during the run
        Fail();
        return false;
    }
    if (!OpenCurrent()) {
        return false;
    }
    if (player_->Play()) {
        return true;
    }
    Fail();
    return false;
}

void Music::Fail()
{
    // With the player dropped, Enabled is false and Upkeep and Toggle do nothing for the rest of
    // the run.
    if (player_ != nullptr) {
        player_->Close();
        player_ = nullptr;
    }
}

std::string Music::FileName() const
{
    return search_ == DirectoryIterator() ? std::string() : search_->path().filename().string();
}

void Music::Close()
{
    // Unlike Fail, the piece is stopped before the device is closed.
    if (player_ != nullptr) {
        player_->Stop();
        player_->Close();
        player_ = nullptr;
    }
}

} // namespace zp
