// ElementsGraphView: the property plot with its property menu and Lin-Log switch.
#pragma once

#include "BView.h"

// Joins a plot view with the menu and check box that steer it; the view receives its controls'
// messages itself and changes the plot in response.
class BCheckBox;
class BMenuField;
class BPopUpMenu;
class P_VIZEzor;

class ElementsGraphView : public BView {
public:
    ElementsGraphView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);

    void AllAttached() override;
    void MessageReceived(BMessage* message) override;

    P_VIZEzor* PlotView() const { return plotView; }
    BPopUpMenu* PropertyMenu() const { return propertyMenu; }
    BMenuField* PropertyField() const { return propertyField; }
    BCheckBox* LogCheckBox() const { return logCheckBox; }

private:
    void ToggleLog();
    void ShowElement(BMessage* message);
    void ChooseAPropertyFirst();

    // Set once in the constructor; the view tree owns these objects, so nothing here deletes them.
    P_VIZEzor* plotView = nullptr;
    BPopUpMenu* propertyMenu = nullptr;
    BMenuField* propertyField = nullptr;
    BCheckBox* logCheckBox = nullptr;
};
