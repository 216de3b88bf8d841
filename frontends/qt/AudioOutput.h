// The program's one stream to the sound server: a thread that writes the mix while anything
// sounds, and closes the stream and sleeps when nothing does.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "frontends/qt/SoundServerClues.h"
#include "shell/SoundMixer.h"

struct pa_mainloop;

namespace zp {

class AudioOutput {
public:
    // The mix is made in blocks of this length.
    static constexpr int kBlockMs = 10;
    // The server holds this much of the mix ahead: a busy two-core machine keeps the server's
    // and our threads waiting for tens of milliseconds at times, and a shallower queue ran dry.
    static constexpr int kQueuedMs = 200;
    // The server asks for more once this much has been played: fewer wake-ups than every block.
    static constexpr int kRequestMs = 40;
    // An effect that starts is mixed into the queue this far behind the sample being heard, so
    // that it sounds within about 60 ms of the click instead of behind the whole queue.
    static constexpr int kEffectLeadMs = 30;
    // After the last sound the stream stays open this long, so that the next effect of a game
    // in play (KAVUL ticks every 800 ms) does not wait for a new connection.
    static constexpr int kLingerMs = 1000;

    explicit AudioOutput(SoundMixer& mixer, SoundServerClues clues = SoundServerClues::OfThisSession())
        : mixer_(mixer), clues_(std::move(clues))
    {
    }
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether a sound server takes our stream; asked once, the answer kept for the run. Where no
    // server can be there at all, the sound server's library is not even loaded.
    bool Available();
    // Something has started to sound: the stream opens if it was closed, and the mix is written
    // until everything has fallen silent.
    void Wake();
    // Ends the thread for good; the sources it renders may go after this.
    void Stop();
    // Whether the stream is open now (for the benchmark).
    bool Open() const { return open_; }

private:
    class Stream;

    void Run();
    // Writes the mix until nothing has sounded for kLingerMs, or the server has gone away.
    void WriteWhileSounding(Stream& stream);
    // Tells the writer, wherever it waits.
    void Rouse();
    // Whether a server may answer at all: looked for once, before anything loads its library.
    bool ServerMayAnswer();

    SoundMixer& mixer_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wake_ = false;
    bool stopping_ = false;
    pa_mainloop* loop_ = nullptr; // the open stream's, while there is one
    SoundServerClues clues_;
    std::optional<bool> mayAnswer_;
    std::optional<bool> available_;
    std::atomic<bool> open_ = false;
    std::thread writer_;
};

} // namespace zp
