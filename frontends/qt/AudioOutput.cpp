// The stream to PulseAudio and the thread that feeds it.
//
// The thread is its own because the games' Delay blocks the window's thread during animations,
// exactly when their effects sound. It runs its own PulseAudio main loop, so that no thread of
// ordinary priority stands between the server's requests and our writes. While nothing sounds
// the stream is closed and the thread waits on a condition: no wake-ups, and the sound server
// has nothing of ours to mix either.
#include "frontends/qt/AudioOutput.h"

#include <pthread.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "frontends/qt/LateLibrary.h"

namespace zp {
namespace {

#define ZP_PULSE_FUNCTIONS(X) \
    X(pa_mainloop_new) \
    X(pa_mainloop_free) \
    X(pa_mainloop_get_api) \
    X(pa_mainloop_iterate) \
    X(pa_mainloop_wakeup) \
    X(pa_context_new) \
    X(pa_context_connect) \
    X(pa_context_get_state) \
    X(pa_context_disconnect) \
    X(pa_context_unref) \
    X(pa_stream_new) \
    X(pa_stream_connect_playback) \
    X(pa_stream_get_state) \
    X(pa_stream_get_timing_info) \
    X(pa_stream_writable_size) \
    X(pa_stream_write) \
    X(pa_stream_get_latency) \
    X(pa_stream_disconnect) \
    X(pa_stream_unref) \
    X(pa_timeval_age)

// The sound server's library (and the codecs it brings along, a megabyte in all) is opened when
// the first sound is to be played, and only where a server may answer: a window that stays silent,
// or has no server to play to, never loads it.
struct PulseApi {
#define ZP_PULSE_FUNCTION(name) decltype(&::name) name = nullptr;
    ZP_PULSE_FUNCTIONS(ZP_PULSE_FUNCTION)
#undef ZP_PULSE_FUNCTION
    bool loaded = false;
};

PulseApi LoadPulse()
{
    PulseApi api;
    LateLibrary library("libpulse.so.0");
#define ZP_PULSE_FUNCTION(name) library.Find(api.name, #name);
    ZP_PULSE_FUNCTIONS(ZP_PULSE_FUNCTION)
#undef ZP_PULSE_FUNCTION
    api.loaded = library.Complete();
    return api;
}

const PulseApi& Pulse()
{
    static const PulseApi api = LoadPulse();
    return api;
}

constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
constexpr std::size_t kBlockFrames = SoundMixer::kRate / 1000 * AudioOutput::kBlockMs;
constexpr std::size_t kBlockBytes = kBlockFrames * kFrameBytes;
constexpr std::uint32_t Bytes(int ms) { return std::uint32_t(SoundMixer::kRate / 1000 * ms * kFrameBytes); }

// The writer wakes for a moment's work every request; on a busy machine the scheduler must let
// it run at once. Real-time priority where the system grants it (a limit for the user, or
// root), else a higher nice level where that is allowed, else as it is.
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

// A connection to the server with one playback stream, driven by a main loop of its own on the
// thread that made it.
class AudioOutput::Stream {
public:
    Stream() : loop_(pulse_.loaded ? pulse_.pa_mainloop_new() : nullptr) {}
    ~Stream()
    {
        if (stream_ != nullptr) {
            pulse_.pa_stream_disconnect(stream_);
            pulse_.pa_stream_unref(stream_);
        }
        if (context_ != nullptr) {
            pulse_.pa_context_disconnect(context_);
            pulse_.pa_context_unref(context_);
        }
        if (loop_ != nullptr) {
            pulse_.pa_mainloop_free(loop_);
        }
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    pa_mainloop* Loop() const { return loop_; }

    // Connects and waits until the stream is ready; false when there is no server to take it
    // (or no library to reach one with).
    bool Connect()
    {
        if (loop_ == nullptr) {
            return false;
        }
        context_ = pulse_.pa_context_new(pulse_.pa_mainloop_get_api(loop_), "Zinky Plok");
        if (context_ == nullptr || pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            return false;
        }
        for (pa_context_state_t state; (state = pulse_.pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
            if (!PA_CONTEXT_IS_GOOD(state) || !Wait()) {
                return false;
            }
        }
        const pa_sample_spec format{PA_SAMPLE_S16LE, SoundMixer::kRate, 2};
        stream_ = pulse_.pa_stream_new(context_, "sound effects and music", &format, nullptr);
        // Playback begins as soon as one block is in, so that the first effect is not held back.
        const pa_buffer_attr buffer{std::uint32_t(-1), Bytes(kQueuedMs), Bytes(kBlockMs), Bytes(kRequestMs),
                                    std::uint32_t(-1)};
        const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        if (stream_ == nullptr ||
            pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
            return false;
        }
        for (pa_stream_state_t state; (state = pulse_.pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
            if (!PA_STREAM_IS_GOOD(state) || !Wait()) {
                return false;
            }
        }
        return true;
    }

    // Bytes written up to end that the server has not yet handed to the sound card (or sink):
    // only these can be written again, for the server cannot take back what the card has.
    std::int64_t Unread(std::int64_t end) const
    {
        const pa_timing_info* timing = pulse_.pa_stream_get_timing_info(stream_);
        if (timing == nullptr || timing->read_index_corrupt) {
            return 0;
        }
        std::int64_t read = timing->read_index;
        if (timing->playing) {
            const std::int64_t frames = std::int64_t(pulse_.pa_timeval_age(&timing->timestamp) * SoundMixer::kRate / 1000000);
            read += frames * std::int64_t(kFrameBytes);
        }
        return end - read;
    }

    // Bytes the server wants now; 0 when the stream has failed.
    std::size_t Writable() const
    {
        std::size_t n = pulse_.pa_stream_writable_size(stream_);
        return n == std::size_t(-1) ? 0 : n;
    }

    // Writes at byte at of the stream, over whatever was queued there.
    bool Write(std::span<const std::int16_t> samples, std::int64_t at)
    {
        return pulse_.pa_stream_write(stream_, samples.data(), samples.size_bytes(), nullptr, at, PA_SEEK_ABSOLUTE) ==
               0;
    }

    // Bytes between the sample being heard and the end of what has been written; 0 while the
    // server has not told its timing yet.
    std::int64_t Queued() const
    {
        pa_usec_t latency = 0;
        int negative = 0;
        if (pulse_.pa_stream_get_latency(stream_, &latency, &negative) < 0 || negative != 0) {
            return 0;
        }
        return std::int64_t(latency * SoundMixer::kRate / 1000000) * std::int64_t(kFrameBytes);
    }

    // Handles what the server has sent, waiting for it if need be (or for a wake-up); false
    // when the connection or the stream has failed.
    bool Wait()
    {
        return pulse_.pa_mainloop_iterate(loop_, 1, nullptr) >= 0 &&
               (stream_ == nullptr || PA_STREAM_IS_GOOD(pulse_.pa_stream_get_state(stream_)));
    }

private:
    const PulseApi& pulse_ = Pulse();
    pa_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

AudioOutput::~AudioOutput() { Stop(); }

void AudioOutput::Rouse()
{
    woken_.notify_one();
    if (loop_ != nullptr) {
        Pulse().pa_mainloop_wakeup(loop_);
    }
}

void AudioOutput::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        Rouse();
    }
    if (writer_.joinable()) {
        writer_.join();
    }
}

bool AudioOutput::ServerMayAnswer()
{
    if (!mayAnswer_) {
        mayAnswer_ = SoundServerMayAnswer(clues_);
    }
    return *mayAnswer_;
}

bool AudioOutput::Available()
{
    std::lock_guard lock(mutex_);
    if (!available_) {
        available_ = ServerMayAnswer() && Stream().Connect();
    }
    return *available_;
}

void AudioOutput::Wake()
{
    std::lock_guard lock(mutex_);
    if (available_ == false || !ServerMayAnswer()) {
        return;
    }
    wake_ = true;
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { Run(); });
    }
    Rouse();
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
        Stream stream;
        if (!stream.Connect()) {
            std::lock_guard lock(mutex_);
            available_ = false; // no server: the effects are skipped from now on
            wake_ = false;
            return;
        }
        {
            std::lock_guard lock(mutex_);
            loop_ = stream.Loop();
        }
        open_ = true;
        WriteWhileSounding(stream);
        {
            std::lock_guard lock(mutex_);
            loop_ = nullptr;
        }
        open_ = false;
    }
}

void AudioOutput::WriteWhileSounding(Stream& stream)
{
    // A new stream starts playing as soon as it holds one block, before the server has settled
    // its timing: a clip written first lost its beginning. A lead-in of silence takes that.
    std::vector<std::int16_t> block(2 * kBlockFrames * 2);
    if (!stream.Write(block, 0)) {
        return;
    }
    std::int64_t at = std::int64_t(block.size() * sizeof(std::int16_t)); // the next byte to write
    std::int64_t end = at;                                                // one past the last written
    block.resize(2 * kBlockFrames);
    std::vector<std::int16_t> batch;
    int silentMs = 0;
    while (silentMs < kLingerMs) {
        bool woken = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            woken = std::exchange(wake_, false);
        }
        if (woken && mixer_.EffectWaiting()) {
            // Mixed again from just behind the sample being heard, the effect sounds at once; but
            // not into what the server has already handed on, with a block to spare for the time
            // our writing takes to get there. In whole blocks, so that the writing comes out where
            // it stepped back from.
            const std::int64_t back = std::min(stream.Queued() - std::int64_t(Bytes(kEffectLeadMs)),
                                               stream.Unread(at) - std::int64_t(kBlockBytes));
            if (back >= std::int64_t(kBlockBytes)) {
                at -= std::int64_t(mixer_.Rewind(std::size_t(back) / kBlockBytes * kBlockFrames) * kFrameBytes);
            }
        }
        if (woken) {
            silentMs = 0;
        }
        // What was stepped back over is written again at once; then as much as the server asks.
        std::size_t wanted = std::max(std::size_t(end - at), stream.Writable());
        if (wanted < kBlockBytes) {
            if (!stream.Wait()) {
                return;
            }
            continue;
        }
        // In one write, so that the server takes what is written again as a whole.
        batch.clear();
        for (; wanted >= kBlockBytes && silentMs < kLingerMs; wanted -= kBlockBytes) {
            silentMs = mixer_.Mix(block) ? 0 : silentMs + kBlockMs;
            batch.insert(batch.end(), block.begin(), block.end());
        }
        if (!stream.Write(batch, at)) {
            return;
        }
        at += std::int64_t(batch.size() * sizeof(std::int16_t));
        end = std::max(end, at);
    }
}

} // namespace zp
