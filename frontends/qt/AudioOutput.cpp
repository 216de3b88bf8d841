// The stream to PulseAudio and the thread that feeds it.
//
// The thread is its own because the games' Delay blocks the window's thread during animations,
// exactly when their effects sound. While nothing sounds the stream is closed and the thread
// waits on a condition: no wake-ups, and the sound server has nothing of ours to mix either.
#include "frontends/qt/AudioOutput.h"

#include <pthread.h>
#include <pulse/simple.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace zp {
namespace {

constexpr std::uint32_t kBytesPerMs = SoundMixer::kRate / 1000 * 2 * sizeof(std::int16_t);

pa_simple* OpenStream()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, SoundMixer::kRate, 2};
    const std::uint32_t queued = AudioOutput::kQueuedMs * kBytesPerMs;
    const std::uint32_t block = AudioOutput::kBlockMs * kBytesPerMs;
    // Playback begins as soon as one block is in, so the first effect is not held back.
    const pa_buffer_attr buffer{std::uint32_t(-1), queued, block, block, std::uint32_t(-1)};
    return pa_simple_new(nullptr, "Zinky Plok", PA_STREAM_PLAYBACK, nullptr, "sound effects and music", &format,
                         nullptr, &buffer, nullptr);
}

// The writer wakes every block for a moment's work; on a busy machine the scheduler must let it
// run at once, or the stream runs dry. Real-time priority where the system grants it (a limit for
// the user, or root), else a higher nice level where that is allowed, else as it is.
void RaisePriority()
{
    sched_param realtime{};
    realtime.sched_priority = std::min(5, sched_get_priority_max(SCHED_RR));
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &realtime) == 0) {
        return;
    }
    for (int nice = -10; nice < 0; nice += 5) {
        if (setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), nice) == 0) {
            return;
        }
    }
}

} // namespace

AudioOutput::~AudioOutput() { Stop(); }

void AudioOutput::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_one();
    if (writer_.joinable()) {
        writer_.join();
    }
}

bool AudioOutput::Available()
{
    std::lock_guard lock(mutex_);
    if (!available_) {
        pa_simple* probe = OpenStream();
        available_ = probe != nullptr;
        if (probe != nullptr) {
            pa_simple_free(probe);
        }
    }
    return *available_;
}

void AudioOutput::Wake()
{
    {
        std::lock_guard lock(mutex_);
        if (available_ == false) {
            return;
        }
        wake_ = true;
        if (!writer_.joinable()) {
            writer_ = std::thread([this] { Run(); });
        }
    }
    woken_.notify_one();
}

void AudioOutput::Run()
{
    RaisePriority();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return wake_ || stopping_; });
            if (stopping_) {
                return;
            }
        }
        pa_simple* stream = OpenStream();
        if (stream == nullptr) {
            std::lock_guard lock(mutex_);
            available_ = false; // no server: the effects are skipped from now on
            wake_ = false;
            return;
        }
        open_ = true;
        // A new stream starts playing as soon as it holds one block, before the server has
        // settled its timing: a clip written first lost its beginning. A lead-in of silence
        // takes that instead.
        std::vector<std::int16_t> leadIn(std::size_t(SoundMixer::kRate / 1000 * kBlockMs * 2 * 2));
        if (pa_simple_write(stream, leadIn.data(), leadIn.size() * sizeof(std::int16_t), nullptr) >= 0 &&
            WriteWhileSounding(stream)) {
            pa_simple_drain(stream, nullptr);
        }
        pa_simple_free(stream);
        open_ = false;
    }
}

bool AudioOutput::WriteWhileSounding(pa_simple* stream)
{
    std::vector<std::int16_t> block(std::size_t(SoundMixer::kRate / 1000 * kBlockMs * 2));
    int silentMs = 0;
    while (silentMs < kLingerMs) {
        bool woken = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return true;
            }
            woken = std::exchange(wake_, false);
        }
        bool sounded = mixer_.Mix(block);
        silentMs = sounded || woken ? 0 : silentMs + kBlockMs;
        // Blocks while the server holds kQueuedMs, which paces the loop.
        if (pa_simple_write(stream, block.data(), block.size() * sizeof(std::int16_t), nullptr) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace zp
