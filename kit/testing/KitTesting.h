// Test support: drive the real widgets of kit windows with toolkit input events, record
// alerts, take screenshots. For tests and tools only.
#pragma once

#include "AlertRecorder.h"
#include "BApplication.h"
#include "BView.h"
#include "BWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BBitmap;
class BMenuField;
class BMenuItem;

namespace KitTesting {

// Creates the toolkit once for a test program (headless when QT_QPA_PLATFORM says so).
void InitToolkit();

// Lets the program find the build tree's catalogues, for the programs built for tests and
// benchmarks, which do not lie where the program would look for them.
void AddBuildTreeCatalogueFolder();
// Puts the build tree's catalogues of a language in force ("de", "fr", "C"), with the
// toolkit's own; returns whether the program's catalogue was found.
bool UseBuildTreeLanguage(const std::string& language);
// Delivers everything that is queued, including messages posted while doing so.
void ProcessEvents();
// Processes events until the condition holds or the time runs out; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 3000);
// Runs code from the event loop, once the current call has returned.
void RunLater(std::function<void()> code);
// Runs quit once every visible window has been painted for the first time, so that the
// start-up probes measure the same span: start, windows shown and painted, quit.
void QuitAfterFirstPaint(std::function<void()> quit);

// Input through the toolkit's own events.
void Click(BView* view);
void TypeText(BView* view, const char* text);
void PressEnter(BView* view);
// A key with modifiers (B_COMMAND_KEY, B_SHIFT_KEY) typed into the window.
void PressKey(BWindow* window, char key, uint32 modifiers);
enum class Arrow { Left, Right, Up, Down };
void PressArrow(BView* view, Arrow arrow);
// A click at a point of what the view shows, relative to its top-left corner.
void ClickAt(BView* view, BPoint where);
void ChooseMenuItem(BMenuItem* item);
// Opens the menu field's pop-up with a click on its button, then clicks the item labelled so;
// false when the menu did not pop up or has no such item.
bool ChooseFromMenuField(BMenuField* field, const char* label);
// Clicks the menu bar at the point of a menu's title, then the item labelled so.
bool ChooseFromMenuBar(BView* menuBar, BPoint title, const char* label);
// The window system's close request, as from the close box.
void RequestClose(BWindow* window);

// What the window system shows.
bool IsResizable(const BWindow* window);
bool IsZoomable(const BWindow* window);
bool HasCloseButton(const BWindow* window);
bool IsFrontmost(const BWindow* window);
// The widgets inside the window that have a window-system window of their own; the kit's
// views are drawn into their window's, so none should.
int CountNativeChildren(const BWindow* window);
bool IsVisible(const BView* view);
// The text a view shows (a button's or check box's label, a string view's text, a field's text).
std::string ShownText(const BView* view);
// The plain text on the kit's clipboard, or "<clipboard not locked>".
std::string ClipboardText();

// The texts of every button the window shows, the toolkit's own dialog buttons included.
std::vector<std::string> ShownButtonTexts(const BWindow* window);
// The shown texts of a window's labels, buttons and check boxes that are wider than the
// room their widget gives them, within what its parents leave visible, so the user would
// see them cut off; empty when all fit.
std::vector<std::string> ClippedTexts(const BWindow* window);
bool SaveScreenshot(const BWindow* window, const std::string& path);

// What a view shows, with its children, as 0xAARRGGBB words row by row.
struct Pixels {
    int32 width = 0;
    int32 height = 0;
    std::vector<uint32> argb;

    uint32 At(int32 x, int32 y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    rgb_color ColorAt(int32 x, int32 y) const
    {
        const uint32 word = At(x, y);
        return MakeColor(uint8(word >> 16), uint8(word >> 8), uint8(word), uint8(word >> 24));
    }
};
// Paints the view now and returns its pixels.
Pixels GrabView(const BView* view);
// Paints the window now, as its first showing on screen would.
void PaintNow(const BWindow* window);
// Writes a bitmap as PNG; compares a bitmap with a PNG pixel by pixel (why says where not).
bool SaveBitmapPng(const BBitmap* bitmap, const std::string& path);
bool MatchesPng(const BBitmap* bitmap, const std::string& path, std::string* why);

// The application's windows that are a W and not quitting, in the order they came.
template <class W>
std::vector<W*> WindowsOf()
{
    std::vector<W*> found;
    for (int32 i = 0; be_app != nullptr && i < be_app->CountWindows(); ++i) {
        if (auto* window = dynamic_cast<W*>(be_app->WindowAt(i)); window != nullptr && !window->IsQuitting())
            found.push_back(window);
    }
    return found;
}

// The application's newest window that is a W, or null.
template <class W>
W* NewestWindow()
{
    for (int32 i = be_app->CountWindows() - 1; i >= 0; --i) {
        if (auto* window = dynamic_cast<W*>(be_app->WindowAt(i)))
            return window;
    }
    return nullptr;
}

// Pixels of exactly that colour in the bitmap, within area (the whole bitmap when invalid).
int CountPixels(const BBitmap* bitmap, rgb_color color, BRect area = BRect());

// Every view of the window's tree, depth first, that is a T.
template <class T>
std::vector<T*> FindViews(const BWindow* window)
{
    std::vector<T*> found;
    std::function<void(BView*)> visit = [&](BView* view) {
        if (auto* match = dynamic_cast<T*>(view))
            found.push_back(match);
        for (int32 i = 0; i < view->CountChildren(); ++i)
            visit(view->ChildAt(i));
    };
    for (int32 i = 0; i < window->CountChildren(); ++i)
        visit(window->ChildAt(i));
    return found;
}

// The toolkit's own alert box now on screen, as the user reads it.
struct ShownAlert {
    std::string title;
    std::string text;
    bool plainText = false;
    std::vector<std::string> buttons;
    // The window it is modal to and stays in front of, or null.
    const BWindow* modalTo = nullptr;
};
// The newest alert box on screen; false when there is none.
bool FindShownAlert(ShownAlert* alert);
// A screenshot of the newest alert box on screen; false when there is none.
bool SaveShownAlert(const std::string& path);
// Answers the alert box on screen with a key typed into it, or with its close box.
enum class AlertKey { Escape, Return };
void PressAlertKey(AlertKey key);
void CloseShownAlert();

// Whether the alert box on screen holds the keyboard: it is the active window and its button
// has the focus, drawn with the focus mark. (The style draws a default button's focus as
// its highlighted outline, which the button has as the default one too.)
bool ShownAlertHoldsTheKeyboard();
// Runs code from the event loop as soon as an alert box is on screen (in the alert's own loop).
void RunWhenAlertShown(std::function<void()> code);

// One random act of the pointer or keyboard on a random shown top-level window (the save
// panel, a menu and alert boxes included), drawn from the numbers given: a click, a double
// click, a press, a release, a move, a wheel turn or a key. Says what it did.
std::string RandomInput(uint32 windowPick, uint32 actPick, uint32 x, uint32 y);
// Closes the pop-up menu open now, else the toolkit's own modal box (a file dialog's
// warning), if any; false when there was none.
bool CloseMenuOrModalBox();

// ---- the window system's own input (X11 with a window manager) ----

// Whether the toolkit runs on an X server, where the functions below work.
bool OnX11();
// Asks the window manager to activate the window, as a click on its title does.
void ActivateWithWindowSystem(BWindow* window);
// Asks the window manager to close the window, as its close box does.
void RequestCloseFromWindowManager(BWindow* window);
// A click of the X server's pointer (XTest, through xdotool) at the middle of the view.
void ClickWithWindowSystem(BView* view);
// A key of the X server's keyboard (xdotool's key names: "Escape", "Return", "space"), into
// whatever window has the keyboard focus now.
void PressKeyWithWindowSystem(const char* key);

// ---- images, menus and windows ----

// Keys that move a slider or a list by more than one step.
enum class NavigationKey { Home, End, PageUp, PageDown };
void PressNavigationKey(BView* view, NavigationKey key);

// Decodes an image file with the toolkit's readers into a new B_RGBA32 bitmap, or null.
std::unique_ptr<BBitmap> ReadImageFile(const std::string& path);
// The format the toolkit's readers find in the file's content ("png", "jpeg"...), or "".
std::string ImageFileFormat(const std::string& path);

// The application's windows with that title that are not quitting, in the order they came.
std::vector<BWindow*> WindowsTitled(const char* title);

// The text selected in the view's text field, and the field's whole text; "" for none.
std::string SelectedText(BView* view);
std::string FieldText(BView* view);

// The text the menu field's button shows, which may be its menu label cut short.
std::string ShownMenuLabel(const BMenuField* field);

// A screenshot of the window with the menu field's menu popped up under its field.
bool SaveScreenshotWithMenu(const BWindow* window, BMenuField* field, const std::string& path);
// A screenshot of the window with the pop-up menu or tooltip it shows now, if any.
bool SaveScreenshotWithPopup(const BWindow* window, const std::string& path);

// ---- keyboard, tooltips, context menus ----

// Activates the window and types keys into it, as the user would: tokens separated by blanks
// in the toolkit's portable key notation ("F10", "Alt+F", "Down", "Return", "Esc", "Tab",
// "Space", "Ctrl+Q"). Each goes to the open pop-up menu if there is one, else to the
// window's focus.
void PressKeys(BWindow* window, const std::string& keys);
// The highlighted item of the open pop-up menu; "" when none is highlighted or open.
std::string ActiveMenuItem();
bool IsMenuOpen();
// Rests the pointer on the view and returns the tooltip that shows; "" when none shows.
std::string HoverToolTip(BView* view);
// A click with the secondary button at a point of what the view shows.
void ContextClickAt(BView* view, BPoint where);
// A secondary click at where, then a click on the item labelled so in the menu it opens.
bool ChooseFromContextMenu(BView* view, BPoint where, const char* label);

// ---- accessibility ----

// One node of a window's accessible tree, as assistive technology reads it.
struct AccessibleNode {
    std::string role; // "window", "push button", "menu button", "editable text", "menu bar", "menu item",
                      // "pop-up menu", "list", "list item", "separator", "client", ...
    std::string name;
    std::string description;
    std::string value;
    std::vector<AccessibleNode> children;

    // The first node, depth first, with that role and name; null when none.
    const AccessibleNode* Find(const std::string& role, const std::string& name) const;
    // Every node with that role, depth first.
    std::vector<const AccessibleNode*> FindAll(const std::string& role) const;
};
AccessibleNode AccessibleTree(const BWindow* window);

// Rests the pointer on a point of what the view shows (relative to its top-left corner), as
// the window system does before a tooltip; returns the tooltip shown, or "" for none.
std::string ShowToolTip(BView* view, BPoint where);
// A screenshot of the window with the tooltip of that point of the view shown.
bool SaveScreenshotWithToolTip(const BWindow* window, BView* view, BPoint where, const std::string& path);

} // namespace KitTesting
