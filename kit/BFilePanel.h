// BFilePanel: the window in which the user chooses a file to open or a name to save under.
#pragma once

#include "BMessenger.h"
#include "SupportDefs.h"

#include <memory>

class BMessage;
class BView;
class BWindow;
struct entry_ref;

enum file_panel_mode { B_OPEN_PANEL, B_SAVE_PANEL };

// Node flavours: which kinds of entries an open panel lets the user choose.
constexpr uint32 B_FILE_NODE = 0x01;
constexpr uint32 B_DIRECTORY_NODE = 0x02;
constexpr uint32 B_SYMLINK_NODE = 0x04;

// The default messages: an open panel sends "refs", a save panel "directory" and "name".
constexpr uint32 B_REFS_RECEIVED = FourCC("RRCV");
constexpr uint32 B_SAVE_REQUESTED = FourCC("SAVE");

// Places in the panel's own layout for views added with AddPanelChild.
enum panel_slot {
    B_PANEL_ABOVE_TEXT_VIEW, // a row of its own between the file list and the file-name field,
                             // starting at the field's left edge (its label's)
    B_PANEL_LEFT_OF_CANCEL,  // in the Cancel button's row, against the button's left side
};

// Decides which entries a panel lists.
class BRefFilter {
public:
    virtual ~BRefFilter();
    virtual bool Filter(const entry_ref* ref, bool isDirectory) = 0;
};

// The panel's window has one child, the background view, which holds the dialog's widgets as
// views named "PoseView" (the file list), "HScrollBar" and "VScrollBar" (the list's scroll
// bars), "cancel button", "default button" (Save or Open) and "text view" (the file-name
// field with its label). The toolkit's layout places the widgets: their views tell where a widget is and
// take input for it, and moving them does not move the widget. Views of the panel's owner go
// into that layout through AddPanelChild.
class BFilePanel {
public:
    // Keeps a copy of target (be_app when null) and takes ownership of message, as invokers
    // do (B_REFS_RECEIVED or B_SAVE_REQUESTED when null).
    // TODO: filter and nodeFlavors are not applied yet: every entry is listed, and an open
    // panel chooses files.
    BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BMessenger* target = nullptr, const entry_ref* directory = nullptr,
               uint32 nodeFlavors = 0, bool allowMultipleSelection = true, BMessage* message = nullptr,
               BRefFilter* filter = nullptr, bool modal = false, bool hideWhenDone = true);
    virtual ~BFilePanel();
    BFilePanel(const BFilePanel&) = delete;
    BFilePanel& operator=(const BFilePanel&) = delete;

    // Shows the panel in front; showing it again keeps what the user had chosen, and opens
    // in the folder of the last save with the name part of the file name selected, so that
    // typing replaces it. An unusable panel does not open.
    void Show();
    void Hide();
    bool IsShowing() const;
    // The panel's window, or null once the window is gone (the application quit).
    BWindow* Window() const;

    void SetTarget(BMessenger target);
    // Takes ownership of the message that the panel sends when the user confirms (null: the
    // default); the panel sends a copy of it.
    void SetMessage(BMessage* message);
    // The message the panel sends, before it adds its fields.
    const BMessage* Message() const;
    void SetSaveText(const char* text);
    // The folder the panel shows. A path that is not a folder changes nothing and gives false.
    bool SetPanelDirectory(const char* path);
    void GetPanelDirectory(entry_ref* ref) const;

    // Adds view to the background view, in slot of the panel's layout. The view keeps the
    // height of its frame, and its width too unless its resizing mode follows both left and
    // right, in which case it takes the width the slot offers.
    void AddPanelChild(BView* view, panel_slot slot);

protected:
    // Marks a panel that its owner could not complete: it never opens.
    void SetUnusable();

    // Sends the confirmation: the panel's message with "directory" (entry_ref) and "name"
    // (string) added in save mode, "refs" (entry_refs) in open mode.
    virtual void SendMessage(const BMessenger* target, BMessage* message);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
