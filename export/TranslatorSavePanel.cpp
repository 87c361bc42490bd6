// TranslatorSavePanel: the save panel, a "Format:" menu above its file-name field and a
// "Settings..." button left of its Cancel button.
#include "TranslatorSavePanel.h"

#include "BAlert.h"
#include "BButton.h"
#include "BFont.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BPopUpMenu.h"
#include "BTranslatorRoster.h"
#include "BView.h"
#include "BWindow.h"
#include "ImageExport.h"
#include "SavePanelMessages.h"
#include "StatusText.h"
#include "TranslatorMenuItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr float SETTINGS_GAP = 10; // between the Settings and Cancel buttons
constexpr float SETTINGS_MIN_WIDTH = 75;
constexpr float SETTINGS_LABEL_PADDING = 20;
constexpr float FORMAT_FIELD_OFFSET = 5; // below the list's horizontal scroll bar
constexpr float FORMAT_FIELD_HEIGHT = 10;
constexpr float FORMAT_DIVIDER_PADDING = 7;
constexpr float MAX_PANEL_SIZE = 10000;
constexpr float MIN_PANEL_HEIGHT = 250;
constexpr float RESIZED_PANEL_HEIGHT = 300;

constexpr float SCALE_MENU_WIDTH = 60; // the scale field's button, beside its label

constexpr BRect SETTINGS_EXTENT(0, 0, 239, 239);
constexpr BPoint SETTINGS_WINDOW_PLACE(100, 100);

// The plot's own formats, drawn again from the plot rather than encoded by a translator.
struct OwnFormat {
    const char* name = nullptr;
    uint32 type = 0;
};
constexpr OwnFormat OWN_FORMATS[] = {
    {"SVG image", B_SVG_FORMAT},
    {"PDF document", B_PDF_FORMAT},
    {"CSV table", B_CSV_FORMAT},
};

// The scale chosen last, for every panel while the program runs.
int32 chosenScale = 1;

// The settings window; it tells the panel when it goes, whether it or the panel goes first.
class SettingsWindow : public BWindow {
public:
    SettingsWindow(BRect frame, std::shared_ptr<BWindow*> slot)
        : BWindow(frame, "Translator Settings", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                  B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
          slot(std::move(slot))
    {
        *this->slot = this;
    }
    ~SettingsWindow() override
    {
        if (*slot == this)
            *slot = nullptr;
    }

private:
    std::shared_ptr<BWindow*> slot;
};

} // namespace

TranslatorSavePanel::TranslatorSavePanel(const char* name, BMessenger* target, entry_ref* startDirectory,
                                         uint32 nodeFlavors, bool allowMultipleSelection, BMessage* message,
                                         BRefFilter* filter, bool modal, bool hideWhenDone)
    : BFilePanel(B_SAVE_PANEL, target, startDirectory, nodeFlavors, allowMultipleSelection, message, filter, modal,
                 hideWhenDone),
      BHandler(name)
{
    BWindow* window = Window();
    if (window == nullptr || !window->Lock())
        return;
    window->SetTitle("Save Image");

    // The controls of the panel, in its background view. The toolkit's layout places them and
    // makes the room for the format menu when AddPanelChild puts it in a row of its own, so
    // the controls are only looked up here, for their places.
    BView* background = window->ChildAt(0);
    BView* cancelButton = background->FindView("cancel button");
    BView* hScrollBar = background->FindView("HScrollBar");
    BView* textView = background->FindView("text view");

    window->AddHandler(this);

    // Half a panel would save nothing later without a word: it says so now, and never opens.
    if (cancelButton == nullptr || textView == nullptr || hScrollBar == nullptr) {
        std::fprintf(stderr, "Couldn't find necessary controls.\n");
        SetUnusable();
        window->Unlock();
        return;
    }

    BRect rect = cancelButton->Frame();
    rect.right = rect.left - SETTINGS_GAP;
    rect.left =
        rect.right - std::max(SETTINGS_MIN_WIDTH, be_plain_font->StringWidth("Settings...") + SETTINGS_LABEL_PADDING);
    settingsButton = new BButton(rect, "Settings", "Settings...", new BMessage(MSG_TRANSLATOR_SETTINGS),
                                 B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, B_WILL_DRAW | B_NAVIGABLE);
    AddPanelChild(settingsButton, B_PANEL_LEFT_OF_CANCEL);
    settingsButton->SetTarget(this);

    BuildMenu();

    rect = textView->Frame();
    rect.top = hScrollBar->Frame().bottom + FORMAT_FIELD_OFFSET;
    // As tall as the file-name field: the toolkit's controls need more than the ten pixels
    // that a menu field grows out of on its own elsewhere.
    rect.bottom = rect.top + std::max(FORMAT_FIELD_HEIGHT, textView->Frame().Height());
    // The scale field shares the row, at its right end.
    const float scaleDivider = be_plain_font->StringWidth("Scale:") + FORMAT_DIVIDER_PADDING;
    const float scaleWidth = scaleDivider + SCALE_MENU_WIDTH;
    rect.right -= scaleWidth + SETTINGS_GAP;
    formatField = new BMenuField(rect, "FormatMenuField", "Format:", formatMenu, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
                                 B_WILL_DRAW | B_NAVIGABLE);
    AddPanelChild(formatField, B_PANEL_ABOVE_TEXT_VIEW);
    formatField->SetDivider(be_plain_font->StringWidth("Format:") + FORMAT_DIVIDER_PADDING);

    scaleMenu = new BPopUpMenu("ScalePopUpMenu", true, true, B_ITEMS_IN_COLUMN);
    for (int32 scale = 1; scale <= LARGEST_SCALE; ++scale) {
        auto* item = new BMenuItem((std::to_string(scale) + "\u00d7").c_str(), new BMessage(MSG_SCALE_SELECTED));
        item->SetTarget(this);
        item->SetMarked(scale == chosenScale);
        scaleMenu->AddItem(item);
    }
    rect.left = rect.right + SETTINGS_GAP;
    rect.right = rect.left + scaleWidth;
    scaleField = new BMenuField(rect, "ScaleMenuField", "Scale:", scaleMenu, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
                                B_WILL_DRAW | B_NAVIGABLE);
    AddPanelChild(scaleField, B_PANEL_ABOVE_TEXT_VIEW);
    scaleField->SetDivider(scaleDivider);

    // The base holds the message given to the constructor by now.
    saveWhat = Message()->what;
    FormatChosen();

    const BRect bounds = window->Bounds();
    const float minWidth = (bounds.right - settingsButton->Frame().left + SETTINGS_GAP) + textView->Frame().right;
    window->SetSizeLimits(minWidth, MAX_PANEL_SIZE, MIN_PANEL_HEIGHT, MAX_PANEL_SIZE);
    if (minWidth > std::ceil(bounds.right - bounds.left) + 1)
        window->ResizeTo(minWidth, RESIZED_PANEL_HEIGHT);

    window->Unlock();
}

TranslatorSavePanel::~TranslatorSavePanel() = default;

void TranslatorSavePanel::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case MSG_FORMAT_SELECTED:
        FormatChosen();
        break;
    case MSG_TRANSLATOR_SETTINGS:
        TranslatorSettings();
        break;
    case MSG_SCALE_SELECTED:
        if (BMenuItem* item = scaleMenu ? scaleMenu->FindMarked() : nullptr)
            chosenScale = scaleMenu->IndexOf(item) + 1;
        FormatChosen();
        break;
    default:
        BHandler::MessageReceived(message);
        break;
    }
}

TranslatorMenuItem* TranslatorSavePanel::GetCurrentMenuItem() const
{
    return formatMenu ? dynamic_cast<TranslatorMenuItem*>(formatMenu->FindMarked()) : nullptr;
}

const translation_format* TranslatorSavePanel::MenuFormat(const translation_format* formats, int32 count)
{
    for (int32 i = 0; formats != nullptr && i < count; ++i) {
        if (formats[i].group == B_TRANSLATOR_BITMAP && formats[i].type != B_TRANSLATOR_BITMAP)
            return &formats[i];
    }
    return nullptr;
}

void TranslatorSavePanel::BuildMenu()
{
    formatMenu = new BPopUpMenu("FormatPopUpMenu", true, true, B_ITEMS_IN_COLUMN);
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    translator_id* translators = nullptr;
    int32 count = 0;
    if (roster->GetAllTranslators(&translators, &count) == B_OK) {
        for (int32 i = 0; i < count; ++i) {
            const translation_format* formats = nullptr;
            int32 formatCount = 0;
            if (roster->GetOutputFormats(translators[i], &formats, &formatCount) != B_OK)
                continue;
            if (const translation_format* format = MenuFormat(formats, formatCount)) {
                auto* item = new TranslatorMenuItem(format->name, new BMessage(MSG_FORMAT_SELECTED), translators[i],
                                                    format->type);
                item->SetTarget(this);
                formatMenu->AddItem(item);
            }
        }
    }
    delete[] translators;
    for (const OwnFormat& format : OWN_FORMATS) {
        auto* item =
            new TranslatorMenuItem(format.name, new BMessage(MSG_FORMAT_SELECTED), PLOT_OWN_FORMAT, format.type);
        item->SetTarget(this);
        formatMenu->AddItem(item);
    }
    if (formatMenu->CountItems() > 0)
        formatMenu->ItemAt(0)->SetMarked(true);
}

void TranslatorSavePanel::FormatChosen()
{
    auto* message = new BMessage(saveWhat);
    if (TranslatorMenuItem* item = GetCurrentMenuItem()) {
        const translator_id id = item->translatorId;
        message->AddData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &id, sizeof id, true, 1);
        message->AddInt32(TRANSLATOR_FORMAT_FIELD, int32(item->translatorFormat));
    }
    message->AddInt32(SCALE_FIELD, Scale());
    SetMessage(message);
    // The plot's own formats are drawn at no scale: vector lines, or a table.
    if (scaleField != nullptr) {
        const TranslatorMenuItem* item = GetCurrentMenuItem();
        scaleField->SetEnabled(item == nullptr || item->translatorId != PLOT_OWN_FORMAT);
    }
    // Only a format with options of its own has settings to show.
    if (settingsButton != nullptr) {
        const TranslatorMenuItem* item = GetCurrentMenuItem();
        settingsButton->SetEnabled(item != nullptr &&
                                   BTranslatorRoster::Default()->HasConfiguration(item->translatorId));
    }
}

int32 TranslatorSavePanel::Scale() const { return chosenScale; }

void TranslatorSavePanel::TranslatorSettings()
{
    TranslatorMenuItem* item = GetCurrentMenuItem();
    if (item == nullptr)
        return;
    BRect extent = SETTINGS_EXTENT;
    BView* view = nullptr;
    // The plot's own formats have no options, as a translator without any.
    status_t status =
        item->translatorId == PLOT_OWN_FORMAT
            ? B_NOT_ALLOWED
            : BTranslatorRoster::Default()->MakeConfigurationView(item->translatorId, nullptr, &view, &extent);
    if (status != B_OK || view == nullptr) {
        delete view;
        ShowInfoAlert(StatusText(status != B_OK ? status : B_ERROR).c_str());
        return;
    }

    if (BWindow* earlier = *settingsWindow; earlier != nullptr && !earlier->IsQuitting()) {
        earlier->Lock();
        earlier->Quit();
        // Quit only marks the window for deletion once the current message is done; its
        // lock is given back before that.
        earlier->Unlock();
    }

    BWindow* window = new SettingsWindow(extent, settingsWindow);
    window->AddChild(view);
    view->MoveTo(0, 0);
    view->ResizeTo(extent.right - extent.left, extent.bottom - extent.top);
    window->MoveTo(SETTINGS_WINDOW_PLACE);
    window->Show();
}
