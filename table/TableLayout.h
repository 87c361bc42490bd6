// TableLayout: where each element and each label stands in the periodic table, in the table
// window's pixels. The table window and the periodic map share it, so both show one layout.
#pragma once

#include "ElementData.h"
#include "Rect.h"
#include "SupportDefs.h"
#include "Translation.h"

namespace TableLayout {

inline constexpr int32 ROWS = 9;
inline constexpr int32 COLUMNS = 18;
inline constexpr int16 EMPTY = MISSING_VALUE;

// The element in each cell of the table, row by row; EMPTY marks an empty cell.
inline constexpr int16 POSITIONS[ROWS][COLUMNS] = {
    {1, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
     2},
    {3, 4, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, 5, 6, 7, 8, 9, 10},
    {11, 12, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
    {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
    {55, 56, 57, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
    {87, 88, 89, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118},
    {EMPTY, EMPTY, EMPTY, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, EMPTY},
    {EMPTY, EMPTY, EMPTY, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, EMPTY},
};

inline constexpr float CELL_WIDTH = 34;
inline constexpr float CELL_HEIGHT = 20;
inline constexpr float COLUMN_PITCH = 36;
inline constexpr float ROW_TOP[ROWS] = {40, 65, 90, 115, 140, 165, 190, 230, 255};

// The frame of the cell in row r, column c.
constexpr BRect CellFrame(int32 row, int32 column)
{
    const float x = 2 + COLUMN_PITCH * float(column);
    const float y = ROW_TOP[row];
    return BRect(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
}

// The row and column of element z; false for a number that is not in the table.
constexpr bool Locate(int32 z, int32* row, int32* column)
{
    for (int32 r = 0; r < ROWS; ++r) {
        for (int32 c = 0; c < COLUMNS; ++c) {
            if (POSITIONS[r][c] == z && z != EMPTY) {
                *row = r;
                *column = c;
                return true;
            }
        }
    }
    return false;
}

// The first element from z's cell in steps of (rows, columns), gaps crossed; 0 when none.
constexpr int32 Neighbour(int32 z, int32 rows, int32 columns)
{
    int32 row = 0;
    int32 column = 0;
    if ((rows == 0 && columns == 0) || !Locate(z, &row, &column))
        return 0;
    for (int32 r = row + rows, c = column + columns; r >= 0 && r < ROWS && c >= 0 && c < COLUMNS;
         r += rows, c += columns) {
        if (POSITIONS[r][c] != EMPTY)
            return POSITIONS[r][c];
    }
    return 0;
}

struct Label {
    const char* text;
    BRect frame;
};

// Group labels, each just above the topmost cell of its column.
inline constexpr Label GROUP_LABELS[] = {
    {"1A", {2, 20, 36, 40}},     {"2A", {38, 45, 72, 65}},    {"3B", {74, 95, 108, 115}},  {"4B", {110, 95, 144, 115}},
    {"5B", {146, 95, 180, 115}}, {"6B", {182, 95, 216, 115}}, {"7B", {218, 95, 252, 115}}, {"8B", {290, 95, 324, 115}},
    {"1B", {362, 95, 396, 115}}, {"2B", {398, 95, 432, 115}}, {"3A", {434, 45, 468, 65}},  {"4A", {470, 45, 504, 65}},
    {"5A", {506, 45, 540, 65}},  {"6A", {542, 45, 576, 65}},  {"7A", {578, 45, 612, 65}},  {"8A", {614, 20, 648, 40}},
};

// Row labels beside the lanthanide and actinide rows, aligned right; Translate with the
// context "ElementsTableWindow" gives them in the user's language.
inline constexpr Label ROW_LABELS[] = {
    {TRANSLATE_MARK("ElementsTableWindow", "Lanthanides"), {2, 227, 104, 247}},
    {TRANSLATE_MARK("ElementsTableWindow", "Actinides"), {2, 252, 104, 272}},
};

} // namespace TableLayout
