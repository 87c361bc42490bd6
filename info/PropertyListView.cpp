// PropertyListView: the outline list as the kit provides it, with copying.
#include "PropertyListView.h"

#include "BClipboard.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BPopUpMenu.h"
#include "BStringItem.h"
#include "PropertyItem.h"
#include "Translation.h"

#include <memory>

namespace {
// A row as one line: "label<TAB>value", a heading as its title.
std::string RowText(const BListItem* item)
{
    // A null item fails both casts, so it falls through to the empty string, as does a row of
    // neither type.
    if (auto* property = dynamic_cast<const PropertyItem*>(item))
        return std::string(property->Label()) + "\t" + property->Value();
    if (auto* heading = dynamic_cast<const BStringItem*>(item))
        return heading->Text();
    return {};
}

void Copy(const std::string& text)
{
    // Empty text returns before the lock is tried, so copying with nothing to copy keeps what the
    // clipboard already holds.
    if (text.empty() || !be_clipboard->Lock())
        return;
    be_clipboard->Clear();
    // The length is passed without the terminating zero, so "Mass<TAB>12" goes in as 7 bytes.
    be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(), ssize_t(text.size()));
    be_clipboard->Commit();
    be_clipboard->Unlock();
}
} // namespace

PropertyListView::PropertyListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                                   uint32 flags)
    : BOutlineListView(frame, name, type, resizingMode, flags)
{}

PropertyListView::~PropertyListView() = default;

std::string PropertyListView::SelectionText() const { return RowText(ItemAt(CurrentSelection())); }

std::string PropertyListView::AllText() const
{
    std::string text = headerText;
    // Walks the full list rather than the visible one, so collapsed groups are included. A header
    // "H\n" and one row "Mass<TAB>12" give "H\nMass<TAB>12\n"; a row without text still adds its
    // newline.
    for (int32 i = 0; i < FullListCountItems(); ++i)
        text += RowText(FullListItemAt(i)) + "\n";
    return text;
}

void PropertyListView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_COPY:
        Copy(SelectionText());
        break;
    case MSG_COPY_ALL:
        Copy(AllText());
        break;
    default:
        break;
    }
}

void PropertyListView::MouseDown(BPoint where)
{
    // The base class goes first because it moves the selection, which "Copy" reads later through
    // SelectionText.
    BOutlineListView::MouseDown(where);
    BPoint location;
    uint32 buttons = 0;
    GetMouse(&location, &buttons);
    if (!(buttons & B_SECONDARY_MOUSE_BUTTON))
        return;
    BPopUpMenu menu("Copy", false, false);
    // The menu owns its items and each item its message, so nothing here is deleted by hand.
    menu.AddItem(new BMenuItem(Translate("PropertyListView", "Copy"), new BMessage(B_COPY)));
    menu.AddItem(new BMenuItem(Translate("PropertyListView", "Copy all"), new BMessage(MSG_COPY_ALL)));
    // A direct call: the choice is handled before the menu goes.
    if (BMenuItem* chosen = menu.Go(ConvertToScreen(where - ScrollPosition())))
        MessageReceived(chosen->Message());
}
