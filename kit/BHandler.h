// BHandler: an object that receives messages in its looper.
#pragma once

#include "SupportDefs.h"

#include <string>

class BLooper;
class BMessage;

class BHandler {
public:
    explicit BHandler(const char* name = nullptr);
    virtual ~BHandler();
    BHandler(const BHandler&) = delete;
    BHandler& operator=(const BHandler&) = delete;

    // Handles a message; the default drops it.
    virtual void MessageReceived(BMessage* message);

    BLooper* Looper() const { return looper; }
    const char* Name() const { return name.c_str(); }

private:
    friend class BLooper;
    BLooper* looper = nullptr;
    std::string name;
};
