// A mutex that lends its waiter's priority to its holder: the audio thread runs at real-time
// priority and waits for the synthesiser while the window's thread, at ordinary priority, holds
// it; on a busy machine a plain mutex would leave it waiting as long as the window's thread is
// kept from running, and the sound server's queue would run dry.
#pragma once

#include <pthread.h>

namespace zp {

class InheritingMutex {
public:
    InheritingMutex()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        pthread_mutex_init(&mutex_, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ~InheritingMutex() { pthread_mutex_destroy(&mutex_); }
    InheritingMutex(const InheritingMutex&) = delete;
    InheritingMutex& operator=(const InheritingMutex&) = delete;

    void lock() { pthread_mutex_lock(&mutex_); }
    void unlock() { pthread_mutex_unlock(&mutex_); }

private:
    pthread_mutex_t mutex_;
};

} // namespace zp
