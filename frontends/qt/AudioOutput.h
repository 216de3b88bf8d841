// The program's one stream to the sound server: a thread that writes the mix while anything
// sounds, and closes the stream and sleeps when nothing does.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "shell/SoundMixer.h"

struct pa_simple;

namespace zp {

class AudioOutput {
public:
    // Each write is one block; the server holds a few blocks ahead, enough to ride out a busy
    // machine, few enough that a click's effect is heard within about 60 ms.
    static constexpr int kBlockMs = 10;
    static constexpr int kQueuedMs = 60;
    // After the last sound the stream stays open this long, so that the next effect of a game
    // in play (KAVUL ticks every 800 ms) does not wait for a new connection.
    static constexpr int kLingerMs = 1000;

    explicit AudioOutput(SoundMixer& mixer) : mixer_(mixer) {}
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether a sound server takes our stream; asked once, the answer kept for the run.
    bool Available();
    // Something has started to sound: the stream opens if it was closed, and the mix is written
    // until everything has fallen silent.
    void Wake();
    // Ends the thread for good; the sources it renders may go after this.
    void Stop();
    // Whether the stream is open now (for the benchmark).
    bool Open() const { return open_; }

private:
    void Run();
    // Writes the mix until nothing has sounded for kLingerMs; false when the server went away.
    bool WriteWhileSounding(pa_simple* stream);

    SoundMixer& mixer_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wake_ = false;
    bool stopping_ = false;
    std::optional<bool> available_;
    std::atomic<bool> open_ = false;
    std::thread writer_;
};

} // namespace zp
