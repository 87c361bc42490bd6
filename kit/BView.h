// BView: a rectangle of a window (or bitmap) that draws and handles events.
#pragma once

#include "BFont.h"
#include "BHandler.h"
#include "InterfaceDefs.h"
#include "Rect.h"

#include <string>
#include <vector>

class BBitmap;
class BWindow;
class QPainter;
class QWidget;

class BView : public BHandler {
public:
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    ~BView() override;

    // ---- hooks ----
    virtual void AttachedToWindow() {}
    // Called once the view and all its children are attached.
    virtual void AllAttached() {}
    virtual void DetachedFromWindow() {}
    virtual void Draw(BRect updateRect);
    virtual void MouseDown(BPoint where);
    // A key typed while the view has the focus; the default passes it on to the toolkit's
    // own handling (focus moves, window shortcuts).
    virtual void KeyDown(const char* bytes, int32 numBytes);
    virtual void MakeFocus(bool focus = true);
    // Called after the view's size changed.
    virtual void FrameResized(float /*width*/, float /*height*/) {}

    // ---- the tree ----
    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    int32 CountChildren() const { return int32(children.size()); }
    BView* ChildAt(int32 index) const;
    BView* Parent() const { return parent; }
    BWindow* Window() const { return window; }
    BView* FindView(const char* name) const;

    // ---- geometry, in the parent's coordinates ----
    BRect Frame() const { return frame; }
    BRect Bounds() const { return BRect(0, 0, frame.Width(), frame.Height()); }
    void MoveTo(float x, float y);
    void MoveTo(BPoint where) { MoveTo(where.x, where.y); }
    void ResizeTo(float width, float height);
    virtual void GetPreferredSize(float* width, float* height);
    virtual void ResizeToPreferred();
    uint32 ResizingMode() const { return resizingMode; }
    uint32 Flags() const { return flags; }
    void Hide();
    void Show();
    bool IsHidden() const;
    bool IsFocus() const;
    // Tab from first moves the focus to second.
    static void SetNavigationOrder(BView* first, BView* second);
    // The text shown when the pointer rests on the view; empty or null for none.
    void SetToolTip(const char* text);
    const char* ToolTip() const { return toolTip.c_str(); }
    // The tooltip for the pointer resting at where, and the area (view coordinates) in which it
    // stays; "" for none. The default is ToolTip() over the whole view.
    virtual std::string ToolTipFor(BPoint where, BRect* area) const;
    // Shows text as a tooltip at where now, as a resting pointer would; "" hides it.
    void ShowToolTip(const char* text, BPoint where);
    // What assistive technology reads for the view; the tooltip is not its description.
    void SetAccessibleName(const char* name);
    void SetAccessibleDescription(const char* description);

    // ---- the mouse ----
    BPoint ConvertToScreen(BPoint where) const;
    // The pointer in the view's coordinates and the buttons held; in MouseDown, those that
    // pressed it.
    void GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue = true) const;

    // ---- drawing: in Draw, or at any time into a bitmap the view belongs to ----
    void SetViewColor(rgb_color color);
    void SetViewColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetViewColor(MakeColor(r, g, b, a)); }
    rgb_color ViewColor() const { return viewColor; }
    void SetHighColor(rgb_color color) { highColor = color; }
    void SetHighColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetHighColor(MakeColor(r, g, b, a)); }
    rgb_color HighColor() const { return highColor; }
    void SetLowColor(rgb_color color) { lowColor = color; }
    void SetLowColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetLowColor(MakeColor(r, g, b, a)); }
    rgb_color LowColor() const { return lowColor; }
    // Width of strokes in pixels; whole numbers, at least 1, for the strokes into a bitmap.
    void SetPenSize(float size);
    float PenSize() const { return penSize; }
    void SetFont(const BFont* font);
    void GetFont(BFont* font) const { *font = this->font; }
    float StringWidth(const char* text) const { return font.StringWidth(text); }
    void MovePenTo(BPoint where) { pen = where; }
    void MovePenTo(float x, float y) { pen = BPoint(x, y); }

    void FillRect(BRect rect, pattern p = B_SOLID_HIGH);
    void StrokeLine(BPoint start, BPoint end, pattern p = B_SOLID_HIGH);
    void StrokeLine(BPoint end, pattern p = B_SOLID_HIGH) { StrokeLine(pen, end, p); }
    // Draws at the pen, baseline on it, and moves the pen past the text.
    void DrawString(const char* text);
    void DrawString(const char* text, BPoint where);
    void DrawBitmap(const BBitmap* bitmap);
    void DrawBitmap(const BBitmap* bitmap, BPoint where);
    // Draws the source rectangle of the bitmap into the destination rectangle of the view. On a
    // screen of more pixels per point a bitmap of that many more pixels is copied 1:1.
    void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
    // The drawing so far has reached its target.
    void Sync() {}
    void Invalidate();
    void Invalidate(BRect rect);
    // Device pixels per view pixel where the view is shown: its screen's ratio, 1 for a view
    // that is not on screen.
    float DevicePixelRatio() const;

protected:
    // For controls: the view is shown by a toolkit widget of their own.
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* widget);
    // Called when the toolkit font of the view should follow font.
    virtual void FontChanged() {}

private:
    friend class BWindow;
    friend class BBitmap;
    friend QWidget* WidgetOf(const BView* view);
    friend struct ViewPainting;
    friend struct ViewInput;

    void AttachTo(BWindow* newWindow);
    void DetachFromWindow();
    void PlaceWidget();
    // The view's widget, made on first use for a plain view.
    QWidget* Widget() const;
    void SetUpWidget();
    // Hands the accessible name and description to the widget that takes the keyboard.
    void ShowAccessibleTexts();
    rgb_color ColorFor(pattern p) const { return p == B_SOLID_LOW ? lowColor : highColor; }

    mutable QWidget* widget = nullptr;
    BRect frame;
    uint32 resizingMode = 0;
    uint32 flags = 0;
    BView* parent = nullptr;
    BWindow* window = nullptr;
    BBitmap* bitmap = nullptr;   // the bitmap this view draws into, if any
    QPainter* painter = nullptr; // active while the view is being painted
    std::vector<BView*> children;
    rgb_color viewColor = MakeColor(255, 255, 255);
    rgb_color highColor = MakeColor(0, 0, 0);
    rgb_color lowColor = MakeColor(255, 255, 255);
    BFont font;
    bool fontSet = false; // SetFont was called: the widget takes the font when it is made
    BPoint pen;
    std::string toolTip;
    float penSize = 1;
    int penWidth = 1;         // penSize as the whole pixels of a stroke into a bitmap
    bool keyPassedOn = false; // set when KeyDown reached the base
    std::string accessibleName;
    std::string accessibleDescription;
};
