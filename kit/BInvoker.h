// BInvoker: a message and the handler it is posted to when invoked.
#pragma once

#include "BMessage.h"
#include "SupportDefs.h"

#include <memory>

class BHandler;
class BLooper;

class BInvoker {
public:
    BInvoker() = default;
    explicit BInvoker(BMessage* message);
    virtual ~BInvoker();
    BInvoker(const BInvoker&) = delete;
    BInvoker& operator=(const BInvoker&) = delete;

    // Takes ownership of message.
    void SetMessage(BMessage* message);
    BMessage* Message() const { return message.get(); }
    status_t SetTarget(const BHandler* handler);
    BHandler* Target() const { return target; }

    // Posts a copy of the message (or of the given one) to the target; without a target,
    // to the default target the invoker names.
    virtual status_t Invoke(BMessage* message = nullptr);

protected:
    // The handler that receives the message when no target was set.
    virtual BHandler* DefaultTarget() const { return nullptr; }

private:
    std::unique_ptr<BMessage> message;
    BHandler* target = nullptr;
};
