// ElementsTableWindow: buttons, group and row labels, search field and File menu.
#include "ElementsTableWindow.h"

#include "BAlert.h"
#include "BApplication.h"
#include "BMenu.h"
#include "BMenuBar.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BString.h"
#include "BStringView.h"
#include "BTextControl.h"
#include "ElementButton.h"
#include "OrvanelMessages.h"
#include "Translation.h"

#include <cstring>

namespace {
constexpr int16 _ = MISSING_VALUE;
constexpr float CELL_WIDTH = 34;
constexpr float CELL_HEIGHT = 20;
constexpr float COLUMN_PITCH = 36;
constexpr float ROW_TOP[9] = {40, 65, 90, 115, 140, 165, 190, 230, 255};
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;

struct Label {
    const char* text;
    BRect frame;
};

// Group labels, each just above the topmost button of its column.
constexpr Label GROUP_LABELS[] = {
    {"1A", {2, 20, 36, 40}},     {"2A", {38, 45, 72, 65}},    {"3B", {74, 95, 108, 115}},  {"4B", {110, 95, 144, 115}},
    {"5B", {146, 95, 180, 115}}, {"6B", {182, 95, 216, 115}}, {"7B", {218, 95, 252, 115}}, {"8B", {290, 95, 324, 115}},
    {"1B", {362, 95, 396, 115}}, {"2B", {398, 95, 432, 115}}, {"3A", {434, 45, 468, 65}},  {"4A", {470, 45, 504, 65}},
    {"5A", {506, 45, 540, 65}},  {"6A", {542, 45, 576, 65}},  {"7A", {578, 45, 612, 65}},  {"8A", {614, 20, 648, 40}},
};

constexpr Label ROW_LABELS[] = {
    {TRANSLATE_MARK("ElementsTableWindow", "Lanthanides"), {2, 227, 104, 247}},
    {TRANSLATE_MARK("ElementsTableWindow", "Actinides"), {2, 252, 104, 272}},
};
} // namespace

const int16 ElementsTableWindow::PositionTemplate[9][18] = {
    {1, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, 2},
    {3, 4, _, _, _, _, _, _, _, _, _, _, 5, 6, 7, 8, 9, 10},
    {11, 12, _, _, _, _, _, _, _, _, _, _, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
    {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
    {55, 56, 57, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
    {87, 88, 89, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118},
    {_, _, _, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, _},
    {_, _, _, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, _},
};

BRect ElementsTableWindow::CellFrame(int32 row, int32 column)
{
    const float x = 2 + COLUMN_PITCH * float(column);
    const float y = ROW_TOP[row];
    return BRect(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
}

int32 ElementsTableWindow::Neighbour(int32 z, int32 rows, int32 columns)
{
    constexpr int32 ROWS = 9;
    constexpr int32 COLUMNS = 18;
    if (rows == 0 && columns == 0)
        return 0;
    for (int32 row = 0; row < ROWS; ++row) {
        for (int32 column = 0; column < COLUMNS; ++column) {
            if (PositionTemplate[row][column] != z)
                continue;
            for (int32 r = row + rows, c = column + columns; r >= 0 && r < ROWS && c >= 0 && c < COLUMNS;
                 r += rows, c += columns) {
                if (PositionTemplate[r][c] != MISSING_VALUE)
                    return PositionTemplate[r][c];
            }
            return 0;
        }
    }
    return 0;
}

ElementsTableWindow::ElementsTableWindow(BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE)
{
    BRect barFrame = Bounds();
    barFrame.bottom = barFrame.top + 15;
    auto* menuBar = new BMenuBar(barFrame, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
    auto* fileMenu = new BMenu(Translate("ElementsTableWindow", "File"), B_ITEMS_IN_COLUMN);
    auto* aboutItem = new BMenuItem(Translate("ElementsTableWindow", "About..."), new BMessage(B_ABOUT_REQUESTED));
    aboutItem->SetTarget(be_app);
    fileMenu->AddItem(aboutItem);
    fileMenu->AddSeparatorItem();
    fileMenu->AddItem(
        new BMenuItem(Translate("ElementsTableWindow", "Quit"), new BMessage(B_QUIT_REQUESTED), 'Q', B_COMMAND_KEY));
    menuBar->AddItem(fileMenu);
    menuBar->ResizeToPreferred();
    AddChild(menuBar);

    auto* background = new BView(Bounds(), nullptr, B_FOLLOW_ALL, 0);
    background->SetViewColor(216, 216, 216, 255);
    AddChild(background);

    for (int32 row = 0; row < 9; ++row) {
        for (int32 column = 0; column < 18; ++column) {
            const int32 z = PositionTemplate[row][column];
            if (z == MISSING_VALUE)
                continue;
            auto* message = new BMessage(MSG_OPEN_ELEMENT);
            message->AddInt32(ELEMENT_NUMBER_FIELD, z);
            auto* button = new ElementButton(CellFrame(row, column), "ElementButton", "", message, FOLLOW_LEFT_TOP,
                                             B_WILL_DRAW | B_NAVIGABLE);
            button->elementNumber = z;
            button->SetLabel(Property[z - 1].symbol);
            button->Describe(Property[z - 1]);
            buttons[z - 1] = button;
            background->AddChild(button);
        }
    }

    for (const Label& label : GROUP_LABELS) {
        auto* view = new BStringView(label.frame, nullptr, label.text, FOLLOW_LEFT_TOP, B_WILL_DRAW);
        view->SetAlignment(B_ALIGN_CENTER);
        background->AddChild(view);
    }
    for (const Label& label : ROW_LABELS) {
        auto* view = new BStringView(label.frame, nullptr, Translate("ElementsTableWindow", label.text),
                                     FOLLOW_LEFT_TOP, B_WILL_DRAW);
        view->SetAlignment(B_ALIGN_RIGHT);
        background->AddChild(view);
    }

    searchField =
        new BTextControl(BRect(80, 40, 250, 55), nullptr, Translate("ElementsTableWindow", "Search element symbol:"),
                         nullptr, new BMessage(MSG_SEARCH_SYMBOL), FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    searchField->SetDivider(115);
    background->AddChild(searchField);

    // Tab goes from the search field through the buttons in the order of Z.
    BView::SetNavigationOrder(searchField, buttons[0]);
    for (int32 z = 1; z < ELEMENT_COUNT; ++z)
        BView::SetNavigationOrder(buttons[z - 1], buttons[z]);
}

bool ElementsTableWindow::QuitRequested()
{
    be_app->PostMessage(B_QUIT_REQUESTED);
    return true;
}

void ElementsTableWindow::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case MSG_OPEN_ELEMENT:
        // A direct call: the application opens the info window in this window's thread.
        be_app->MessageReceived(message);
        break;
    case MSG_SEARCH_SYMBOL:
        SearchSymbol();
        break;
    default:
        break;
    }
}

void ElementsTableWindow::SearchSymbol()
{
    int32 z = 0;
    if (SearchElement(searchField->Text(), z))
        buttons[z - 1]->MakeFocus(true);
}

bool ElementsTableWindow::SearchElement(const char* text, int32& z)
{
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        if (std::strcmp(text, Property[i].symbol) == 0) {
            z = i + 1;
            return true;
        }
    }
    ShowInfoAlert(FormatText(Translate("ElementsTableWindow", "No element name %1 founded!"), {text}).c_str());
    return false;
}
