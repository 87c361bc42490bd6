// RecursiveLock: a lock its holder may take again, counting how often it is held.
#pragma once

#include "SupportDefs.h"

#include <atomic>
#include <mutex>

class RecursiveLock {
public:
    bool Lock()
    {
        // Taking it again costs the holder a compare, not a mutex: a plot takes its bitmap's
        // lock once per stroke while it holds it for the whole picture.
        if (owner.load(std::memory_order_relaxed) != ThreadMark()) {
            mutex.lock();
            owner.store(ThreadMark(), std::memory_order_relaxed);
        }
        ++count;
        return true;
    }
    // Does nothing when the calling thread does not hold the lock.
    void Unlock()
    {
        if (count == 0 || owner.load(std::memory_order_relaxed) != ThreadMark())
            return;
        if (--count == 0) {
            owner.store(nullptr, std::memory_order_relaxed);
            mutex.unlock();
        }
    }
    bool IsLocked() const { return count > 0; }

private:
    // One per thread: its address tells the threads apart more cheaply than asking for an id.
    static const char* ThreadMark()
    {
        static thread_local const char mark = 0;
        return &mark;
    }

    std::mutex mutex;
    std::atomic<const char*> owner = nullptr; // the holding thread's mark
    int32 count = 0;
};
