// RecursiveLock: a lock its holder may take again, counting how often it is held.
#pragma once

#include "SupportDefs.h"

#include <mutex>

class RecursiveLock {
public:
    bool Lock()
    {
        mutex.lock();
        ++count;
        return true;
    }
    // Does nothing when the lock is not held.
    void Unlock()
    {
        if (count == 0)
            return;
        --count;
        mutex.unlock();
    }
    bool IsLocked() const { return count > 0; }

private:
    std::recursive_mutex mutex;
    int32 count = 0;
};
