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
    TranslatorSavePanel* SavePanel() const { return savePanel; }

private:
    ElementsGraphView* graphView = nullptr;
    TranslatorSavePanel* savePanel = nullptr;
};
