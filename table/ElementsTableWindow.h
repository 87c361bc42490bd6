// ElementsTableWindow: the periodic table as a grid of element buttons, with the symbol search.
#pragma once

#include "BWindow.h"
#include "ElementData.h"
#include "TableLayout.h"

class BTextControl;
class ElementButton;

class ElementsTableWindow : public BWindow {
public:
    ElementsTableWindow(BRect frame, const char* title);

    bool QuitRequested() override;
    void MessageReceived(BMessage* message) override;

    // Looks the text up among the symbols, case and blanks included; on success sets z to
    // the element's atomic number, else shows an alert.
    bool SearchElement(const char* text, int32& z);

    ElementButton* ButtonOf(int32 z) const { return buttons[z - 1]; }

    // The element in each cell of the table (row by row, 9 x 18); MISSING_VALUE is empty.
    static constexpr const int16 (&PositionTemplate)[9][18] = TableLayout::POSITIONS;
    // The frame of the button in row r, column c.
    static BRect CellFrame(int32 row, int32 column) { return TableLayout::CellFrame(row, column); }
    // The first element from z's cell in steps of (rows, columns), gaps crossed; 0 when none.
    static int32 Neighbour(int32 z, int32 rows, int32 columns) { return TableLayout::Neighbour(z, rows, columns); }

private:
    void SearchSymbol();

    ElementButton* buttons[ELEMENT_COUNT] = {};
    BTextControl* searchField = nullptr;
};
