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
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
using TableLayout::GROUP_LABELS;
using TableLayout::Label;
using TableLayout::ROW_LABELS;
} // namespace

// Builds the views from the menu bar down to the search field and links the tab order last, since
// that needs searchField and the buttons array filled. AddChild hands each view to its parent, so
// the members are only borrowed pointers.
ElementsTableWindow::ElementsTableWindow(BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE)
{
    BRect barFrame = Bounds();
    barFrame.bottom = barFrame.top + 15;
    auto* menuBar = new BMenuBar(barFrame, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
    auto* fileMenu = new BMenu(Translate("ElementsTableWindow", "File"), B_ITEMS_IN_COLUMN);
    auto* aboutItem = new BMenuItem(Translate("ElementsTableWindow", "About..."), new BMessage(B_ABOUT_REQUESTED));
    // The application answers this item; Quit below has no target set and so goes to this window,
    // where it leads to QuitRequested.
    aboutItem->SetTarget(be_app);
    fileMenu->AddItem(aboutItem);
    fileMenu->AddSeparatorItem();
    fileMenu->AddItem(
        new BMenuItem(Translate("ElementsTableWindow", "Quit"), new BMessage(B_QUIT_REQUESTED), 'Q', B_COMMAND_KEY));
    menuBar->AddItem(fileMenu);
    auto* viewMenu = new BMenu(Translate("ElementsTableWindow", VIEW_MENU_LABEL), B_ITEMS_IN_COLUMN);
    auto* mapItem = new BMenuItem(Translate("ElementsTableWindow", PERIODIC_MAP_ITEM), new BMessage(MSG_OPEN_MAP), 'M',
                                  B_COMMAND_KEY);
    // Sent to the application, as MessageReceived here has no case for MSG_OPEN_MAP.
    mapItem->SetTarget(be_app);
    viewMenu->AddItem(mapItem);
    menuBar->AddItem(viewMenu);
    menuBar->ResizeToPreferred();
    AddChild(menuBar);

    // Covers the window's full bounds, so the frames of its children count from the window's top
    // left corner, menu bar included.
    auto* background = new BView(Bounds(), nullptr, B_FOLLOW_ALL, 0);
    background->SetViewColor(216, 216, 216, 255);
    AddChild(background);

    for (int32 row = 0; row < 9; ++row) {
        for (int32 column = 0; column < 18; ++column) {
            const int32 z = PositionTemplate[row][column];
            // A cell without an element stays empty.
            if (z == MISSING_VALUE)
                continue;
            // Each button carries its own message with its Z, which MessageReceived passes on to
            // the application when the button is pressed.
            auto* message = new BMessage(MSG_OPEN_ELEMENT);
            message->AddInt32(ELEMENT_NUMBER_FIELD, z);
            auto* button = new ElementButton(CellFrame(row, column), "ElementButton", "", message, FOLLOW_LEFT_TOP,
                                             B_WILL_DRAW | B_NAVIGABLE);
            // KeyDown starts from this number when it looks for the neighbouring button.
            button->elementNumber = z;
            button->SetLabel(Property[z - 1].symbol);
            button->Describe(Property[z - 1]);
            // Z counts from 1 and the arrays from 0: iron, Z 26, is at Property[25] and
            // buttons[25]. The template must place every Z up to ELEMENT_COUNT, because the tab
            // order and the search use the slots without a null check.
            buttons[z - 1] = button;
            background->AddChild(button);
        }
    }

    for (const Label& label : GROUP_LABELS) {
        auto* view = new BStringView(label.frame, nullptr, label.text, FOLLOW_LEFT_TOP, B_WILL_DRAW);
        view->SetAlignment(B_ALIGN_CENTER);
        background->AddChild(view);
    }
    // Row labels go through Translate, while the group labels above are shown as they stand.
    for (const Label& label : ROW_LABELS) {
        auto* view = new BStringView(label.frame, nullptr, Translate("ElementsTableWindow", label.text),
                                     FOLLOW_LEFT_TOP, B_WILL_DRAW);
        view->SetAlignment(B_ALIGN_RIGHT);
        background->AddChild(view);
    }

    searchField =
        new BTextControl(BRect(80, 40, 250, 55), nullptr, Translate("ElementsTableWindow", "Search element symbol:"),
                         nullptr, new BMessage(MSG_SEARCH_SYMBOL), FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    // The field is 170 wide, from 80 to 250; its label takes 115 of that and leaves 55 for the
    // text.
    searchField->SetDivider(115);
    background->AddChild(searchField);

    // Tab goes from the search field through the buttons in the order of Z.
    BView::SetNavigationOrder(searchField, buttons[0]);
    // Links each button to the one before it: z = 1 joins buttons[0] to buttons[1], and the last
    // pass ends at buttons[ELEMENT_COUNT - 1].
    for (int32 z = 1; z < ELEMENT_COUNT; ++z)
        BView::SetNavigationOrder(buttons[z - 1], buttons[z]);
}

bool ElementsTableWindow::QuitRequested()
{
    // Closing this window ends the whole application: it is sent a quit request of its own, and
    // returning true lets the window close.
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

// A hit only moves the focus to the button and doesn't open the element. After a miss there is
// nothing left to do, as SearchElement has already shown the alert.
void ElementsTableWindow::SearchSymbol()
{
    int32 z = 0;
    if (SearchElement(searchField->Text(), z))
        buttons[z - 1]->MakeFocus(true);
}

// Sets z to the atomic number of the symbol that equals text, or shows an alert, returns false and
// leaves z as it was.
bool ElementsTableWindow::SearchElement(const char* text, int32& z)
{
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        // The match is exact and case-sensitive: "Fe" is found at i = 25 and gives 26, while "fe"
        // or "Fe " finds nothing.
        if (std::strcmp(text, Property[i].symbol) == 0) {
            z = i + 1;
            return true;
        }
    }
    ShowInfoAlert(FormatText(Translate("ElementsTableWindow", "No element name %1 founded!"), {text}).c_str());
    return false;
}
