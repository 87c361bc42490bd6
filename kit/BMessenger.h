// BMessenger: an address of a handler in a looper, for posting messages to it.
#pragma once

#include "BLooper.h"

// Pairs a handler with the looper that delivers to it, both held as plain pointers that are not
// owned. The looper is settled at construction, and SendMessage posts through it from then on.
class BMessenger {
public:
    BMessenger() = default;
    // A looper passed in wins over the handler's own; with neither, looper stays null and
    // SendMessage returns B_BAD_VALUE.
    explicit BMessenger(const BHandler* handler, const BLooper* looper = nullptr)
        : handler(const_cast<BHandler*>(handler)), looper(const_cast<BLooper*>(looper    ? looper
                                                                               : handler ? handler->Looper()
                                                                                         : nullptr))
    {}

    bool IsValid() const { return looper != nullptr; }
    BHandler* Target(BLooper** targetLooper) const
    {
        if (targetLooper)
            *targetLooper = looper;
        return handler;
    }
    status_t SendMessage(const BMessage* message) const
    {
        if (looper == nullptr)
            return B_BAD_VALUE;
        return looper->PostMessage(message, handler == looper ? nullptr : handler);
    }

private:
    BHandler* handler = nullptr;
    BLooper* looper = nullptr;
};
