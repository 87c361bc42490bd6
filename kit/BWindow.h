// BWindow: a top-level window on screen, the looper of the views in it.
#pragma once

#include "BLooper.h"
#include "InterfaceDefs.h"
#include "Rect.h"

#include <memory>
#include <string>
#include <vector>

class BView;
class QWidget;

class BWindow : public BLooper {
public:
    // frame places the content area on the screen.
    BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspace = B_CURRENT_WORKSPACE);
    BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
            uint32 workspace = B_CURRENT_WORKSPACE);
    ~BWindow() override;

    void Show();
    void Hide();
    bool IsHidden() const;
    // Closes the window and deletes it once the current message is done.
    void Quit() override;
    bool IsQuitting() const { return quitting; }

    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    int32 CountChildren() const { return int32(children.size()); }
    BView* ChildAt(int32 index) const;
    // The first view of the tree with that name, depth first.
    BView* FindView(const char* name) const;
    BView* CurrentFocus() const;
    // A key typed with modifiers (B_COMMAND_KEY is Ctrl) posts the message to target, or to
    // the focus view (the window itself when none) without a target. Menu shortcuts and the
    // focus view's own keys come first. Every window has Ctrl+Q (B_QUIT_REQUESTED to the
    // application) and Ctrl+C (B_COPY to the focus view); a closable one also Ctrl+W
    // (B_QUIT_REQUESTED to itself). Takes ownership of the message.
    void AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target = nullptr);
    void RemoveShortcut(uint32 key, uint32 modifiers);

    // The first menu bar added; it stays above the other views.
    BView* KeyMenuBar() const { return keyMenuBar; }

    BRect Frame() const;
    BRect Bounds() const;
    const char* Title() const { return title.c_str(); }
    void SetTitle(const char* newTitle);
    uint32 Flags() const { return flags; }
    void MoveTo(float x, float y);
    void MoveTo(BPoint where) { MoveTo(where.x, where.y); }
    void ResizeTo(float width, float height);
    void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
    void GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const;
    // Brings the window to the front and gives it the keyboard.
    void Activate(bool active = true);
    bool IsActive() const;

    // The window's toolkit widget; known to the kit only.
    struct FrameWidget;

private:
    friend QWidget* WindowWidget(const BWindow* window);
    void Build(BRect frame, bool closable, bool zoomable, bool resizable);
    // Posts the shortcut's message; false when no shortcut has that key.
    bool RunShortcut(uint32 key, uint32 modifiers);
    struct Shortcut {
        uint32 key;
        uint32 modifiers;
        std::unique_ptr<BMessage> message;
        BHandler* target;
    };
    const Shortcut* FindShortcut(uint32 key, uint32 modifiers) const;

    std::unique_ptr<FrameWidget> frameWidget;
    std::string title;
    uint32 flags = 0;
    std::vector<BView*> children;
    std::vector<Shortcut> shortcuts;
    BView* keyMenuBar = nullptr;
    bool quitting = false;
};
