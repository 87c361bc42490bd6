// BLooper: a message queue with its handlers, dispatched on the toolkit's GUI thread.
#pragma once

#include "BHandler.h"
#include "RecursiveLock.h"

#include <memory>
#include <set>

class BMessage;

class BLooper : public BHandler {
public:
    explicit BLooper(const char* name = nullptr);
    ~BLooper() override;

    // Queues a copy of the message for handler (the looper itself when null); it is
    // dispatched later, after the current message. Fails for a handler of another looper.
    status_t PostMessage(uint32 what, BHandler* handler = nullptr);
    status_t PostMessage(const BMessage* message, BHandler* handler = nullptr);

    // Routes one message: B_QUIT_REQUESTED asks QuitRequested and quits; others go to
    // the handler's MessageReceived.
    virtual void DispatchMessage(BMessage* message, BHandler* handler);
    virtual bool QuitRequested();
    virtual void Quit();

    // A real recursive lock: the holder may lock again.
    bool Lock() { return lock.Lock(); }
    void Unlock() { lock.Unlock(); }
    bool IsLocked() const { return lock.IsLocked(); }

    void AddHandler(BHandler* handler);
    bool RemoveHandler(BHandler* handler);
    bool HasHandler(const BHandler* handler) const;

    // The message being dispatched, or null.
    BMessage* CurrentMessage() const { return currentMessage; }

protected:
    // Deletes the looper once the current dispatch has returned.
    void DeleteLater();

private:
    struct Queue;
    std::unique_ptr<Queue> queue;
    std::set<BHandler*> handlers;
    RecursiveLock lock;
    BMessage* currentMessage = nullptr;
};
