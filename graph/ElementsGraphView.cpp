// ElementsGraphView: builds the plot and its controls and routes their messages.
#include "ElementsGraphView.h"

#include "BAlert.h"
#include "BCheckBox.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BPopUpMenu.h"
#include "BWindow.h"
#include "ImageExport.h"
#include "OrvanelMessages.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"
#include "SavePanelMessages.h"
#include "Translation.h"

namespace {
// Lays out a plot over a row of controls and turns their messages into calls on the plot. A
// property choice is handed on whole to the plot view, while the Lin-Log toggle, marks and saves
// are dispatched here. The plot view's chart holds the shared state, so both the toggle and a mark
// first ask it whether a property has been chosen and show an alert if not.
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
} // namespace

ElementsGraphView::ElementsGraphView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags)
{
    SetViewColor(213, 213, 213, 255);
    const BRect bounds = Bounds();
    const float b = bounds.bottom;

    // The 27 pixels left free below hold the controls, which stand 25 to 5 pixels above the bottom
    // edge; those above leave room for the window's menu bar.
    plotView = new P_VIZEzor(BRect(bounds.left + 5, bounds.top + 27, bounds.right - 5, bounds.bottom - 27));

    propertyMenu = new BPopUpMenu("Select property to plot", true, true, B_ITEMS_IN_COLUMN);
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        const PlotProperty& property = PROPERTY_TABLE[n];
        // Each item's message code is made from its table index, and PropertyIndexOf in
        // MessageReceived turns it back into that index.
        propertyMenu->AddItem(new BMenuItem(Translate("PropertyTable", property.menuLabel),
                                            new BMessage(PropertyCode(PlotPropertyIndex(n)))));
        if (property.separatorFollows)
            propertyMenu->AddSeparatorItem();
    }
    propertyField = new BMenuField(BRect(5, b - 25, 250, b - 5), "", Translate("ElementsGraphView", "Property:"),
                                   propertyMenu, FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    propertyField->SetDivider(110);
    AddChild(propertyField);

    logCheckBox = new BCheckBox(BRect(255, b - 25, 405, b - 10), nullptr,
                                Translate("ElementsGraphView", "Enable Lin-Log on Y axis"),
                                new BMessage(MSG_LOG_TOGGLE), FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    AddChild(logCheckBox);
    // The plot comes last in the focus chain: the window starts with the property menu.
    AddChild(plotView);
}

void ElementsGraphView::AllAttached()
{
    // The controls must send to this view: the window's own MessageReceived drops property codes
    // and the toggle.
    propertyMenu->SetTargetForItems(this);
    logCheckBox->SetTarget(this);
}

void ElementsGraphView::MessageReceived(BMessage* message)
{
    // Tested before the switch because property codes are recognised by table lookup; a negative
    // index means some other message.
    if (PropertyIndexOf(message->what) >= 0) {
        plotView->MessageReceived(message);
        return;
    }
    switch (message->what) {
    case MSG_LOG_TOGGLE:
        ToggleLog();
        break;
    case MSG_SHOW_IN_GRAPH:
        ShowElement(message);
        break;
    case MSG_SAVE_FILE:
        SaveFigure(PlotFigure(plotView->Chart()), message);
        break;
    default:
        break;
    }
}

void ElementsGraphView::ChooseAPropertyFirst()
{
    ShowInfoAlert(Translate("ElementsGraphView", "Choose a property to plot first!"));
}

void ElementsGraphView::ToggleLog()
{
    if (!plotView->HasProperty()) {
        ChooseAPropertyFirst();
        // The click has already changed the box, so it is put back to match a plot that took no
        // change.
        logCheckBox->SetValue(B_CONTROL_OFF);
        return;
    }
    // The plot's chart holds the one Lin-Log state; the check box shows the click.
    Window()->Lock();
    // This redraws from scratch, which also drops the marks.
    plotView->SetLogScale(!plotView->LogScale());
    Window()->Unlock();
}

void ElementsGraphView::ShowElement(BMessage* message)
{
    Window()->Activate(true);
    if (!plotView->HasProperty()) {
        ChooseAPropertyFirst();
        return;
    }
    int32 z = 0;
    if (message->FindInt32(ELEMENT_NUMBER_FIELD, &z) != B_OK)
        return;
    Window()->Lock();
    // Passing the plot's own code meets DisplayProperty's condition that the code be the plotted
    // one. An element without a height there gets no mark.
    plotView->DisplayProperty(plotView->PropertyCode(), z);
    Window()->Unlock();
}
