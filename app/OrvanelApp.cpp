// OrvanelApp: start-up, the About box, opening info windows and the relay to the graph.
#include "OrvanelApp.h"

#include "BAlert.h"
#include "BMessage.h"
#include "ElementData.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "OrvanelMessages.h"
#include "PeriodicMapWindow.h"
#include "Translation.h"

// Builds the two start-up windows and answers the messages by which windows ask for more. An
// element request carries an atomic number and opens an info window, a map request reuses an open
// map if there is one, and a graph request goes on to the window kept in graphWindow. The windows
// are made with new and not deleted by this class's own code.
const char* APP_SIGNATURE = "application/x-vnd.TZ-OrvanelApp";

OrvanelApp::OrvanelApp() : BApplication(APP_SIGNATURE), elementNumber(MISSING_VALUE)
{
    // MessageReceived uses graphWindow without a test, so it must point to a live window whenever
    // a graph request can arrive.
    graphWindow = new ElementsGraphWindow(BRect(50, 50, 500, 500), Translate("OrvanelApp", "OrvanelApp Graphs"));
    graphWindow->Show();

    tableWindow = new ElementsTableWindow(BRect(150, 200, 800, 490), "OrvanelApp");
    tableWindow->Show();
}

OrvanelApp::~OrvanelApp() = default;

void OrvanelApp::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case MSG_OPEN_ELEMENT:
        OpenElement(message);
        break;
    case MSG_OPEN_MAP:
        OpenMap();
        break;
    case MSG_SHOW_IN_GRAPH:
        // A direct call, in the thread of the info window that asked.
        graphWindow->MessageReceived(message);
        break;
    // Other message codes are dropped here and not passed on to BApplication.
    default:
        break;
    }
}

void OrvanelApp::OpenElement(BMessage* message)
{
    int32 z = 0;
    // A message without a valid number opens nothing.
    if (message->FindInt32(ELEMENT_NUMBER_FIELD, &z) != B_OK || z < 1 || z > ELEMENT_COUNT)
        return;
    // Set only after the check, so a rejected request leaves the previous number in place.
    elementNumber = z;
    // Atomic numbers start at 1 and the table at 0: element 26 is read from Property[25]. The
    // range check above also keeps this index inside the table.
    const ElementData& record = Property[elementNumber - 1];
    // Every request opens a new window, all at the same place.
    infoWindow = new ElementsInfoWindow(record, BRect(630, 250, 950, 600), record.symbol);
    // infoWindow now holds the newest window only; earlier ones are not closed here.
    infoWindow->Show();
}

void OrvanelApp::OpenMap()
{
    // One map window: asked again, it comes to the front.
    for (int32 i = 0; i < CountWindows(); ++i) {
        auto* map = dynamic_cast<PeriodicMapWindow*>(WindowAt(i));
        // The cast gives null for windows of other kinds. A map that is already quitting is passed
        // over, so the request gets a new window and not one about to disappear.
        if (map != nullptr && !map->IsQuitting()) {
            map->Activate();
            return;
        }
    }
    // No field keeps the map; the next request finds it again through the application's window
    // list.
    auto* map = new PeriodicMapWindow(BPoint(120, 120));
    map->Show();
    map->Activate();
}

const char* OrvanelApp::AboutText()
{
    // The adjacent literals join into one string, so Translate receives the whole text in a single
    // call.
    return Translate("OrvanelApp", "OrvanelApp\n"
                                   "\n"
                                   "Data and fragments of code comes from:\n"
                                   "Element data compiled from the Blue Obelisk Data Repository (bodr),\n"
                                   "python3-periodictable, libelemental (gelemental), gperiodic, Open Babel\n"
                                   "and the npm packages periodic-table-data-complete and\n"
                                   "@exabyte-io/periodic-table.js.\n"
                                   "\n"
                                   "The plotting core is our own; its stroke fonts are after A. V. Hershey,\n"
                                   "U.S. National Bureau of Standards, data format by James Hurt.\n"
                                   "\n"
                                   "The Orvanel developers\n"
                                   "Contact and sources: see the project's README.\n"
                                   "\n"
                                   "Licence: GPL-3.0-or-later");
}

void OrvanelApp::AboutRequested()
{
    (new BAlert("", AboutText(), Translate("BAlert", "OK"), nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
}
