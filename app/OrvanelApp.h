// OrvanelApp: starts the system, keeps its two long-lived windows and relays between windows.
#pragma once

#include "BApplication.h"

class ElementsGraphWindow;
class ElementsInfoWindow;
class ElementsTableWindow;

extern const char* APP_SIGNATURE;

class OrvanelApp : public BApplication {
public:
    OrvanelApp();
    ~OrvanelApp() override;

    // MSG_OPEN_ELEMENT and MSG_SHOW_IN_GRAPH; windows also call it directly.
    void MessageReceived(BMessage* message) override;
    void AboutRequested() override;

    // The text of the About box.
    static const char* AboutText();

private:
    void OpenElement(BMessage* message);
    void OpenMap();

    ElementsTableWindow* tableWindow = nullptr;
    ElementsInfoWindow* infoWindow = nullptr;
    ElementsGraphWindow* graphWindow = nullptr;
    int32 elementNumber = 0;
};
