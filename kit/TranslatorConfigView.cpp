// TranslatorConfigView: a title and one control; every change goes straight into the settings.
#include "TranslatorConfigView.h"

#include "BCheckBox.h"
#include "BMessage.h"
#include "BSlider.h"
#include "BStringView.h"
#include "Translation.h"

namespace {
// Builds a panel from one translator_option: a heading with either a slider or a check box below
// it, set from the translator's settings. A change in the control arrives as a message, and
// MessageReceived writes the new value into that same settings object, so there is no apply step.
// The view holds the settings by pointer and does not own them.
constexpr uint32 MSG_OPTION_CHANGED = FourCC("tcop");
constexpr float MARGIN = 10;
constexpr float TITLE_HEIGHT = 16;
constexpr float SLIDER_HEIGHT = 58;
constexpr float CHECK_BOX_HEIGHT = 20;
constexpr rgb_color PANEL_COLOR = {216, 216, 216, 255};

int32 SettingOf(const BMessage* settings, const char* field, int32 fallback)
{
    int32 value = fallback;
    settings->FindInt32(field, &value);
    return value;
}
} // namespace

// The view starts with a provisional height and gets its real one at the end, once the control is
// placed. Copying the option copies only its text pointers, so the strings, above all the field
// name used for later changes, must outlive the view.
TranslatorConfigView::TranslatorConfigView(float width, const char* title, const translator_option& option,
                                           BMessage* settings)
    : BView(BRect(0, 0, width - 1, 0), "TranslatorConfigView", B_FOLLOW_ALL, B_WILL_DRAW), option(option),
      settings(settings)
{
    SetViewColor(PANEL_COLOR);
    auto* heading = new BStringView(BRect(MARGIN, MARGIN, width - 1 - MARGIN, MARGIN + TITLE_HEIGHT), "title",
                                    Translate("BTranslatorRoster", title));
    heading->SetFont(be_bold_font);
    AddChild(heading);

    const float top = MARGIN + TITLE_HEIGHT + MARGIN;
    // A field missing from the settings shows as the minimum: the slider's low end or, where the
    // limits differ, an unticked box.
    const int32 value = SettingOf(settings, option.field, option.minValue);
    if (option.checkBox) {
        auto* box = new BCheckBox(BRect(MARGIN, top, width - 1 - MARGIN, top + CHECK_BOX_HEIGHT), option.field,
                                  Translate("BTranslatorRoster", option.label), new BMessage(MSG_OPTION_CHANGED));
        // Only the exact maximum ticks the box; a stored value between the limits shows as off.
        box->SetValue(value == option.maxValue ? B_CONTROL_ON : B_CONTROL_OFF);
        control = box;
    } else {
        auto* slider = new BSlider(BRect(MARGIN, top, width - 1 - MARGIN, top + SLIDER_HEIGHT), option.field,
                                   Translate("BTranslatorRoster", option.label), new BMessage(MSG_OPTION_CHANGED),
                                   option.minValue, option.maxValue);
        slider->SetLimitLabels(Translate("BTranslatorRoster", option.minLabel),
                               Translate("BTranslatorRoster", option.maxLabel));
        slider->SetValue(value);
        control = slider;
    }
    AddChild(control);
    // Sizes are right minus left, hence width - 1. A slider that keeps its frame runs from 36 to
    // 94, which makes the view's height 104.
    ResizeTo(width - 1, control->Frame().bottom + MARGIN);
}

TranslatorConfigView::~TranslatorConfigView() = default;

// Directs the control's messages to this view, without which MessageReceived would not learn of
// changes.
void TranslatorConfigView::AllAttached() { control->SetTarget(this); }

void TranslatorConfigView::MessageReceived(BMessage* message)
{
    if (message->what != MSG_OPTION_CHANGED) {
        BView::MessageReceived(message);
        return;
    }
    const int32 shown = control->Value();
    // A box's on and off become the option's limits: with limits 1 and 5, ticking stores 5 and
    // unticking stores 1. A slider's value is stored as it is.
    const int32 value = option.checkBox ? (shown == B_CONTROL_ON ? option.maxValue : option.minValue) : shown;
    // Replacing comes first because AddInt32 on an existing field appends a second value, and
    // readers would still find the old first one. Adding serves settings that lack the field.
    if (settings->ReplaceInt32(option.field, value) != B_OK)
        settings->AddInt32(option.field, value);
}
