// BInvoker: posting a message to a handler through its looper.
#include "BInvoker.h"

#include "BLooper.h"
#include "BMessage.h"

BInvoker::BInvoker(BMessage* message) : message(message) {}

BInvoker::~BInvoker() = default;

void BInvoker::SetMessage(BMessage* newMessage) { message.reset(newMessage); }

status_t BInvoker::SetTarget(const BHandler* handler)
{
    // Stored without ownership: the handler must outlive its use here or be replaced first.
    target = const_cast<BHandler*>(handler);
    return B_OK;
}

status_t BInvoker::Invoke(BMessage* explicitMessage)
{
    BMessage* sent = explicitMessage ? explicitMessage : message.get();
    if (sent == nullptr)
        return B_BAD_VALUE;
    BHandler* handler = target ? target : DefaultTarget();
    // A handler that belongs to no looper has no queue to post to.
    if (handler == nullptr || handler->Looper() == nullptr)
        return B_BAD_VALUE;
    BLooper* looper = handler->Looper();
    // Null stands for the looper itself; DispatchNext turns it back into the looper.
    return looper->PostMessage(sent, handler == looper ? nullptr : handler);
}
