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
#include "SettingsFile.h"
#include "StatusText.h"
#include "Translation.h"
#include "TranslatorMenuItem.h"

#include <algorithm>
#include <cctype>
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

// The scale chosen last, for every panel while the program runs.
int32 chosenScale = 1;

// Keys of the settings file.
constexpr const char* FOLDER_KEY = "save-panel/folder";
constexpr const char* FORMAT_KEY = "save-panel/format";
constexpr const char* SCALE_KEY = "save-panel/scale";

// A format's name in the settings file: its type code in lower case, "png" for 'PNG '.
std::string FormatKey(uint32 type)
{
    std::string key;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((type >> shift) & 0xff);
        if (c != ' ')
            key += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// The key of a translator's option: "formats/jpeg/quality".
std::string OptionKey(uint32 type, const char* field) { return "formats/" + FormatKey(type) + "/" + field; }

// Calls visit(id, type) for each translator of the roster with the type of the format it is
// listed with.
template <class Visit>
void ForEachTranslator(Visit visit)
{
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    translator_id* translators = nullptr;
    int32 count = 0;
    if (roster->GetAllTranslators(&translators, &count) != B_OK)
        return;
    for (int32 i = 0; i < count; ++i) {
        const translation_format* formats = nullptr;
        int32 formatCount = 0;
        if (roster->GetOutputFormats(translators[i], &formats, &formatCount) != B_OK)
            continue;
        if (const translation_format* format = TranslatorSavePanel::MenuFormat(formats, formatCount))
            visit(translators[i], format->type);
    }
    delete[] translators;
}

// The settings window; it tells the panel when it goes, whether it or the panel goes first.
class SettingsWindow : public BWindow {
public:
    SettingsWindow(BRect frame, std::shared_ptr<BWindow*> slot)
        : BWindow(frame, Translate("TranslatorSavePanel", "Translator Settings"), B_TITLED_WINDOW_LOOK,
                  B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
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
      BHandler(name), settings(std::make_unique<SettingsFile>(SETTINGS_FILE))
{
    if (!settings->ReadWhole())
        std::fprintf(stderr, "orvanel: cannot read the settings in %s; the next save replaces them\n",
                     settings->Path().c_str());
    TakeScaleFromSettings();
    BWindow* window = Window();
    if (window == nullptr || !window->Lock())
        return;
    window->SetTitle(Translate("TranslatorSavePanel", "Save Image"));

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
    const char* settingsLabel = Translate("TranslatorSavePanel", "Settings...");
    rect.left =
        rect.right - std::max(SETTINGS_MIN_WIDTH, be_plain_font->StringWidth(settingsLabel) + SETTINGS_LABEL_PADDING);
    settingsButton = new BButton(rect, "Settings", settingsLabel, new BMessage(MSG_TRANSLATOR_SETTINGS),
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
    const char* scaleLabel = Translate("TranslatorSavePanel", "Scale:");
    const char* formatLabel = Translate("TranslatorSavePanel", "Format:");
    const float scaleDivider = be_plain_font->StringWidth(scaleLabel) + FORMAT_DIVIDER_PADDING;
    const float scaleWidth = scaleDivider + SCALE_MENU_WIDTH;
    rect.right -= scaleWidth + SETTINGS_GAP;
    formatField = new BMenuField(rect, "FormatMenuField", formatLabel, formatMenu, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
                                 B_WILL_DRAW | B_NAVIGABLE);
    AddPanelChild(formatField, B_PANEL_ABOVE_TEXT_VIEW);
    formatField->SetDivider(be_plain_font->StringWidth(formatLabel) + FORMAT_DIVIDER_PADDING);

    scaleMenu = new BPopUpMenu("ScalePopUpMenu", true, true, B_ITEMS_IN_COLUMN);
    for (int32 scale = 1; scale <= LARGEST_SCALE; ++scale) {
        auto* item = new BMenuItem((std::to_string(scale) + "\u00d7").c_str(), new BMessage(MSG_SCALE_SELECTED));
        item->SetTarget(this);
        item->SetMarked(scale == chosenScale);
        scaleMenu->AddItem(item);
    }
    rect.left = rect.right + SETTINGS_GAP;
    rect.right = rect.left + scaleWidth;
    scaleField = new BMenuField(rect, "ScaleMenuField", scaleLabel, scaleMenu, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
                                B_WILL_DRAW | B_NAVIGABLE);
    AddPanelChild(scaleField, B_PANEL_ABOVE_TEXT_VIEW);
    scaleField->SetDivider(scaleDivider);

    // The base holds the message given to the constructor by now.
    saveWhat = Message()->what;
    TakeChoicesFromSettings();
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
    // The export table's formats that can be written here, in its order.
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (!IsAvailable(format))
            continue;
        const translator_id id = format.takesScale ? TranslatorWriting(format.type) : PLOT_OWN_FORMAT;
        auto* item = new TranslatorMenuItem(Translate("OutputFormats", format.label), new BMessage(MSG_FORMAT_SELECTED),
                                            id, format.type);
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
    // Vector lines and tables are drawn at no scale.
    if (scaleField != nullptr) {
        const TranslatorMenuItem* item = GetCurrentMenuItem();
        const OutputFormat* format = item != nullptr ? FindOutputFormat(item->translatorFormat) : nullptr;
        scaleField->SetEnabled(format == nullptr || format->takesScale);
    }
    // Only a format with options of its own has settings to show.
    if (settingsButton != nullptr) {
        const TranslatorMenuItem* item = GetCurrentMenuItem();
        settingsButton->SetEnabled(item != nullptr &&
                                   BTranslatorRoster::Default()->HasConfiguration(item->translatorId));
    }
}

int32 TranslatorSavePanel::Scale() const { return chosenScale; }

void TranslatorSavePanel::TakeScaleFromSettings()
{
    const int32 scale = settings->Int32(SCALE_KEY, 0);
    if (scale >= 1 && scale <= LARGEST_SCALE)
        chosenScale = scale;
}

// Every choice is taken only as far as it still makes sense: a folder that exists, a format
// and a translator that are installed, a value within its option's range.
void TranslatorSavePanel::TakeChoicesFromSettings()
{
    const std::string folder = settings->String(FOLDER_KEY);
    if (!folder.empty())
        SetPanelDirectory(folder.c_str());
    const std::string format = settings->String(FORMAT_KEY);
    const auto isKept = [&](BMenuItem* item) {
        auto* listed = dynamic_cast<TranslatorMenuItem*>(item);
        return listed != nullptr && FormatKey(listed->translatorFormat) == format;
    };
    for (int32 i = 0; formatMenu != nullptr && i < formatMenu->CountItems(); ++i) {
        if (isKept(formatMenu->ItemAt(i))) {
            for (int32 j = 0; j < formatMenu->CountItems(); ++j)
                formatMenu->ItemAt(j)->SetMarked(j == i);
            break;
        }
    }
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    ForEachTranslator([&](translator_id id, uint32 type) {
        const char* field = nullptr;
        int32 value = 0;
        if (roster->GetOption(id, &field, &value) == B_OK)
            roster->SetOption(id, settings->Int32(OptionKey(type, field).c_str(), value));
    });
}

void TranslatorSavePanel::SendMessage(const BMessenger* target, BMessage* message)
{
    // The save goes first: whatever becomes of the settings, it is not held up.
    BFilePanel::SendMessage(target, message);
    if (message != nullptr)
        KeepChoices(*message);
}

void TranslatorSavePanel::KeepChoices(const BMessage& confirmation)
{
    entry_ref folder;
    if (confirmation.FindRef("directory", &folder) == B_OK)
        settings->SetString(FOLDER_KEY, folder.Path());
    if (const TranslatorMenuItem* item = GetCurrentMenuItem())
        settings->SetString(FORMAT_KEY, FormatKey(item->translatorFormat));
    settings->SetInt32(SCALE_KEY, Scale());
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    ForEachTranslator([&](translator_id id, uint32 type) {
        const char* field = nullptr;
        int32 value = 0;
        if (roster->GetOption(id, &field, &value) == B_OK)
            settings->SetInt32(OptionKey(type, field).c_str(), value);
    });
    if (const status_t status = settings->Save(); status != B_OK)
        std::fprintf(stderr, "orvanel: cannot save the settings in %s: %s\n", settings->Path().c_str(),
                     StatusText(status).c_str());
}

void TranslatorSavePanel::TranslatorSettings()
{
    TranslatorMenuItem* item = GetCurrentMenuItem();
    if (item == nullptr)
        return;
    BRect extent = SETTINGS_EXTENT;
    BView* view = nullptr;
    // A format without settings has no options, as a translator without any.
    const OutputFormat* format = FindOutputFormat(item->translatorFormat);
    status_t status =
        format == nullptr || !format->hasSettings
            ? B_NOT_ALLOWED
            : BTranslatorRoster::Default()->MakeConfigurationView(item->translatorId, nullptr, &view, &extent);
    if (status != B_OK || view == nullptr) {
        delete view;
        ShowInfoAlert(Translate("StatusText", StatusText(status != B_OK ? status : B_ERROR).c_str()));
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
