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
    // dispatched later, after the current message, in the order posted. Fails for a handler
    // of another looper.
    status_t PostMessage(uint32 what, BHandler* handler = nullptr);
    status_t PostMessage(const BMessage* message, BHandler* handler = nullptr);

    // Routes one message: B_QUIT_REQUESTED asks QuitRequested and quits; others go to
    // the handler's MessageReceived.
    virtual void DispatchMessage(BMessage* message, BHandler* handler);
    virtual bool QuitRequested();
    // Deletes the looper once the current message is done; while the looper waits in an
    // alert, it quits once the alert is answered.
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

    // True while the looper waits in an alert's Go: its queue holds what is posted to it.
    bool IsBlocked() const { return blockDepth > 0; }
    // The looper whose message is being dispatched (the innermost), or null outside a dispatch.
    static BLooper* Dispatching();
    // True while any alert is open.
    static bool AnyAlertOpen();

protected:
    // Deletes the looper once the current dispatch has returned and no alert is open:
    // an alert's local loop may have any handler's code below it on the stack.
    void DeleteLater();
    // Drops the messages of that code queued for the looper itself.
    void DropQueued(uint32 what);
    // Set by Quit while blocked: the quit is carried out once the alert is answered.
    bool quitWhenUnblocked = false;

private:
    friend class AlertBlock;
    void DispatchNext();
    void Unblocked();

    struct Queue;
    std::unique_ptr<Queue> queue;
    std::set<BHandler*> handlers;
    RecursiveLock lock;
    int32 blockDepth = 0;
    BMessage* currentMessage = nullptr;
};

// While it lives, the looper (may be null) waits as in an alert's Go: its queue holds
// what is posted to it, its window takes no input, and it is not deleted. When the last
// block of the program ends, deletions and the application's quit held meanwhile go on.
class AlertBlock {
public:
    explicit AlertBlock(BLooper* looper);
    ~AlertBlock();
    AlertBlock(const AlertBlock&) = delete;
    AlertBlock& operator=(const AlertBlock&) = delete;

private:
    BLooper* looper;
};
