// BHandler: named message receiver.
#include "BHandler.h"

#include "BLooper.h"

BHandler::BHandler(const char* name) : name(name ? name : "") {}

BHandler::~BHandler()
{
    // A looper's own handler set is already destroyed here, so it must not deregister itself.
    if (looper != nullptr && looper != this)
        looper->RemoveHandler(this);
}

void BHandler::MessageReceived(BMessage*) {}
