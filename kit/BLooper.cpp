// BLooper over Qt's event loop: posted messages are queued calls on a context object, so
// a looper that is deleted takes its pending messages with it.
#include "BLooper.h"

#include "BMessage.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

struct BLooper::Queue {
    QObject context;
};

BLooper::BLooper(const char* name) : BHandler(name), queue(std::make_unique<Queue>())
{
    handlers.insert(this);
    BHandler::looper = this;
}

BLooper::~BLooper()
{
    for (BHandler* handler : handlers) {
        if (handler != this)
            handler->looper = nullptr;
    }
}

status_t BLooper::PostMessage(uint32 what, BHandler* handler)
{
    BMessage message(what);
    return PostMessage(&message, handler);
}

status_t BLooper::PostMessage(const BMessage* message, BHandler* handler)
{
    if (message == nullptr)
        return B_BAD_VALUE;
    if (handler != nullptr && !HasHandler(handler))
        return B_BAD_VALUE;
    auto copy = std::make_shared<BMessage>(*message);
    QMetaObject::invokeMethod(
        &queue->context,
        [this, copy, handler] {
            // The handler may have left the looper while the message waited.
            if (handler != nullptr && !HasHandler(handler))
                return;
            BMessage* previous = currentMessage;
            currentMessage = copy.get();
            Lock();
            DispatchMessage(copy.get(), handler ? handler : this);
            Unlock();
            currentMessage = previous;
        },
        Qt::QueuedConnection);
    return B_OK;
}

void BLooper::DispatchMessage(BMessage* message, BHandler* handler)
{
    if (message->what == B_QUIT_REQUESTED && handler == this) {
        if (QuitRequested())
            Quit();
        return;
    }
    handler->MessageReceived(message);
}

bool BLooper::QuitRequested() { return true; }

void BLooper::Quit() { DeleteLater(); }

void BLooper::DeleteLater()
{
    // Bound to the looper's own context: if the looper is deleted first, nothing fires.
    QTimer::singleShot(0, &queue->context, [this] { delete this; });
}

void BLooper::AddHandler(BHandler* handler)
{
    if (handler == nullptr)
        return;
    if (handler->looper != nullptr && handler->looper != this)
        handler->looper->RemoveHandler(handler);
    handlers.insert(handler);
    handler->looper = this;
}

bool BLooper::RemoveHandler(BHandler* handler)
{
    if (handler == this || handlers.erase(handler) == 0)
        return false;
    handler->looper = nullptr;
    return true;
}

bool BLooper::HasHandler(const BHandler* handler) const
{
    return handlers.count(const_cast<BHandler*>(handler)) != 0;
}
