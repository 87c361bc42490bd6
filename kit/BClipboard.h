// BClipboard: the system clipboard, its content held as a message of typed data
// ("text/plain" as B_MIME_TYPE).
#pragma once

#include "BMessage.h"

#include <string>

class BClipboard {
public:
    explicit BClipboard(const char* name);
    ~BClipboard();
    BClipboard(const BClipboard&) = delete;
    BClipboard& operator=(const BClipboard&) = delete;

    // Lock reads the current content into Data; Commit writes Data back to the clipboard.
    bool Lock();
    void Unlock();
    status_t Clear();
    status_t Commit();
    BMessage* Data() { return locked ? &data : nullptr; }

private:
    std::string name;
    BMessage data;
    bool locked = false;
};

// The system clipboard.
extern BClipboard* be_clipboard;
