// BPoint and BRect: the kits' geometry, right and bottom edges included.
#pragma once

#include <algorithm>

// Holds points and rectangles as plain float values that can also be used in constant expressions.
// A rectangle's right and bottom name the last column and row it covers, so its width and height
// are one less than its pixel counts. OffsetBy, OffsetTo and InsetBy change the rectangle and
// return it for chaining, while the ByCopy forms and the & operator leave their operands alone.
struct BPoint {
    float x = 0;
    float y = 0;

    constexpr BPoint() = default;
    constexpr BPoint(float x, float y) : x(x), y(y) {}
    constexpr bool operator==(const BPoint&) const = default;
    constexpr BPoint operator+(const BPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr BPoint operator-(const BPoint& o) const { return {x - o.x, y - o.y}; }
};

// A rectangle as (left, top, right, bottom); a frame (0, 0, 9, 9) covers 10 x 10 pixels.
struct BRect {
    float left = 0;
    float top = 0;
    // With right and bottom at -1 a default rectangle is empty and fails IsValid; zeros would
    // cover one pixel.
    float right = -1;
    float bottom = -1;

    constexpr BRect() = default;
    constexpr BRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr BRect(BPoint leftTop, BPoint rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y)
    {}
    constexpr bool operator==(const BRect&) const = default;

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    constexpr int IntegerWidth() const { return int(right - left); }
    constexpr int IntegerHeight() const { return int(bottom - top); }
    constexpr bool IsValid() const { return left <= right && top <= bottom; }
    constexpr BPoint LeftTop() const { return {left, top}; }
    constexpr BPoint RightBottom() const { return {right, bottom}; }
    constexpr bool Contains(BPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    constexpr BRect& OffsetBy(float dx, float dy)
    {
        left += dx, right += dx, top += dy, bottom += dy;
        return *this;
    }
    // Shifts by the distance to the new corner, so the size stays: (5, 5, 14, 14) moved to (0, 0)
    // becomes (0, 0, 9, 9).
    constexpr BRect& OffsetTo(float x, float y) { return OffsetBy(x - left, y - top); }
    constexpr BRect& InsetBy(float dx, float dy)
    {
        // Nothing stops the edges from crossing: (0, 0, 9, 9) inset by 5 gives (5, 5, 4, 4), which
        // IsValid rejects.
        left += dx, right -= dx, top += dy, bottom -= dy;
        return *this;
    }
    constexpr BRect OffsetByCopy(float dx, float dy) const { return BRect(*this).OffsetBy(dx, dy); }
    constexpr BRect InsetByCopy(float dx, float dy) const { return BRect(*this).InsetBy(dx, dy); }
    // Rectangles that do not meet give crossed edges, so test IsValid: columns 0 to 9 and 20 to 29
    // give left 20, right 9.
    constexpr BRect operator&(const BRect& o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};
