// ElementsGraphWindow: the window of the property graph, with its File menu and save panel.
#pragma once

#include "BWindow.h"

class ElementsGraphView;
class TranslatorSavePanel;

class ElementsGraphWindow : public BWindow {
public:
    ElementsGraphWindow(BRect frame, const char* title);
    ~ElementsGraphWindow() override;

    void MessageReceived(BMessage* message) override;

    ElementsGraphView* GraphView() const { return graphView; }
    // The save panel, kept for the window's whole life once "Save graph..." first needs it.
    TranslatorSavePanel* SavePanel();

private:
    ElementsGraphView* graphView = nullptr;
    TranslatorSavePanel* savePanel = nullptr;
};
