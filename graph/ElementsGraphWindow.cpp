// ElementsGraphWindow: menu bar, graph view and save panel; routes marks and saves.
#include "ElementsGraphWindow.h"

#include "BApplication.h"
#include "BMenu.h"
#include "BMenuBar.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BMessenger.h"
#include "ElementsGraphView.h"
#include "OrvanelMessages.h"
#include "SavePanelMessages.h"
#include "Translation.h"
#include "TranslatorSavePanel.h"

// Sets up a window with a menu bar over a graph view and passes messages between menu, save panel
// and view. "Save graph..." comes back here and shows the panel; the panel's confirmation then
// arrives as a second message, which goes on to the graph view together with requests to mark an
// element. Other messages are dropped.
ElementsGraphWindow::ElementsGraphWindow(BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE)
{
    BRect barFrame = Bounds();
    barFrame.bottom = barFrame.top + 15;
    auto* menuBar = new BMenuBar(barFrame, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
    auto* fileMenu = new BMenu(Translate("ElementsGraphWindow", "File"), B_ITEMS_IN_COLUMN);
    fileMenu->AddItem(new BMenuItem(Translate("ElementsGraphWindow", "Save graph..."), new BMessage(MSG_SAVE_GRAPH)));
    menuBar->AddItem(fileMenu);
    auto* viewMenu = new BMenu(Translate("ElementsTableWindow", VIEW_MENU_LABEL), B_ITEMS_IN_COLUMN);
    auto* mapItem = new BMenuItem(Translate("ElementsTableWindow", PERIODIC_MAP_ITEM), new BMessage(MSG_OPEN_MAP), 'M',
                                  B_COMMAND_KEY);
    // This window has no case for MSG_OPEN_MAP, so the item must send straight to the application.
    mapItem->SetTarget(be_app);
    viewMenu->AddItem(mapItem);
    menuBar->AddItem(viewMenu);
    menuBar->ResizeToPreferred();
    AddChild(menuBar);

    graphView = new ElementsGraphView(Bounds(), nullptr, B_FOLLOW_ALL, B_WILL_DRAW);
    AddChild(graphView);
}

TranslatorSavePanel* ElementsGraphWindow::SavePanel()
{
    // Built on first use: the file dialog behind it costs more than the rest of start-up.
    if (savePanel == nullptr) {
        BMessenger target(this);
        // The panel keeps its own copy of the target, so the local messenger may go out of scope.
        // It hides when done rather than closing, so the same panel can be shown again.
        savePanel = new TranslatorSavePanel("TranslatorSavePanel", &target, nullptr, 0, false,
                                            new BMessage(MSG_SAVE_FILE), nullptr, false, true);
    }
    return savePanel;
}

// The pointer is still null if no graph was ever saved, and deleting null does nothing.
ElementsGraphWindow::~ElementsGraphWindow() { delete savePanel; }

void ElementsGraphWindow::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case MSG_SHOW_IN_GRAPH:
    case MSG_SAVE_FILE:
        graphView->MessageReceived(message);
        break;
    case MSG_SAVE_GRAPH:
        SavePanel()->Show();
        break;
    default:
        break;
    }
}
