// ElementsInfoWindow: everything the element table knows about one element, a header with
// its symbol box and an outline list of its properties.
#pragma once

#include "BWindow.h"
#include "ElementData.h"

class BButton;

class ElementsInfoWindow : public BWindow {
public:
    // Builds the whole window for one record of Property; title is the element's symbol.
    ElementsInfoWindow(const ElementData& element, BRect frame, const char* title);
    ~ElementsInfoWindow() override;

    // MSG_SHOW_BUTTON asks the graph to mark the element; other messages are dropped.
    void MessageReceived(BMessage* message) override;

private:
    void BuildHeader(BView* top);
    void BuildPropertyList(BView* top);
    void ShowInGraph();

    BButton* showButton = nullptr;
    const ElementData* element = nullptr;
};
