// BLooper over Qt's event loop. Posted messages wait in the looper's own queue; each post
// schedules one queued call on a per-looper context object that dispatches the oldest
// message, so a deleted looper takes its pending messages with it, and a looper blocked in
// an alert keeps its messages, in order, until the alert is answered.
#include "BLooper.h"

#include "BApplication.h"
#include "BMessage.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

struct Posted {
    BMessage message;
    BHandler* handler;
};

// The dispatching loopers, innermost last; alerts block the innermost.
std::vector<BLooper*>& DispatchStack()
{
    static std::vector<BLooper*> stack;
    return stack;
}

int openAlerts = 0;
// Loopers whose deletion waits for the last open alert to be answered.
std::vector<BLooper*>& DeferredDeletions()
{
    static std::vector<BLooper*> loopers;
    return loopers;
}

} // namespace

struct BLooper::Queue {
    QObject context;
    std::deque<Posted> posted;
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
    auto& deferred = DeferredDeletions();
    deferred.erase(std::remove(deferred.begin(), deferred.end(), this), deferred.end());
    auto& stack = DispatchStack();
    std::replace(stack.begin(), stack.end(), this, static_cast<BLooper*>(nullptr));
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
    queue->posted.push_back(Posted{*message, handler});
    QMetaObject::invokeMethod(
        &queue->context, [this] { DispatchNext(); }, Qt::QueuedConnection);
    return B_OK;
}

void BLooper::DispatchNext()
{
    if (IsBlocked() || queue->posted.empty())
        return;
    Posted next = std::move(queue->posted.front());
    queue->posted.pop_front();
    // The handler may have left the looper while the message waited.
    if (next.handler != nullptr && !HasHandler(next.handler))
        return;
    BMessage* previous = currentMessage;
    currentMessage = &next.message;
    DispatchStack().push_back(this);
    Lock();
    DispatchMessage(&next.message, next.handler ? next.handler : this);
    Unlock();
    DispatchStack().pop_back();
    currentMessage = previous;
}

void BLooper::DropQueued(uint32 what)
{
    auto& posted = queue->posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [&](const Posted& p) {
                                    return p.message.what == what && (p.handler == nullptr || p.handler == this);
                                }),
                 posted.end());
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

void BLooper::Quit()
{
    if (IsBlocked()) {
        quitWhenUnblocked = true;
        return;
    }
    DeleteLater();
}

void BLooper::DeleteLater()
{
    // Bound to the looper's own context: if the looper is deleted first, nothing fires.
    QTimer::singleShot(0, &queue->context, [this] {
        if (openAlerts > 0) {
            auto& deferred = DeferredDeletions();
            if (std::find(deferred.begin(), deferred.end(), this) == deferred.end())
                deferred.push_back(this);
            return;
        }
        delete this;
    });
}

void BLooper::Unblocked()
{
    // One dispatch call for every message that waited; each takes the oldest.
    for (size_t i = 0; i < queue->posted.size(); ++i)
        QMetaObject::invokeMethod(
            &queue->context, [this] { DispatchNext(); }, Qt::QueuedConnection);
    if (quitWhenUnblocked) {
        quitWhenUnblocked = false;
        Quit();
    }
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

bool BLooper::HasHandler(const BHandler* handler) const { return handlers.count(const_cast<BHandler*>(handler)) != 0; }

BLooper* BLooper::Dispatching()
{
    const auto& stack = DispatchStack();
    return stack.empty() ? nullptr : stack.back();
}

bool BLooper::AnyAlertOpen() { return openAlerts > 0; }

AlertBlock::AlertBlock(BLooper* looper) : looper(looper)
{
    ++openAlerts;
    if (looper != nullptr)
        ++looper->blockDepth;
}

AlertBlock::~AlertBlock()
{
    if (looper != nullptr && --looper->blockDepth == 0)
        looper->Unblocked();
    if (--openAlerts > 0)
        return;
    // No alert's local loop is on the stack any more once these run.
    std::vector<BLooper*> deferred;
    deferred.swap(DeferredDeletions());
    for (BLooper* waiting : deferred)
        waiting->DeleteLater();
    if (be_app != nullptr)
        be_app->AlertsAnswered();
}
