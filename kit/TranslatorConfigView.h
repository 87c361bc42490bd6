// TranslatorConfigView: the view that shows and sets one option of a translator.
#pragma once

#include "BView.h"

class BControl;
class BMessage;

// An option of a translator: an int32 field of its settings, set with a slider or a check box.
struct translator_option {
    const char* field = nullptr; // none: the translator has no options
    const char* label = "";
    int32 minValue = 0;
    int32 maxValue = 1;
    bool checkBox = false;     // a check box sets minValue or maxValue
    const char* minLabel = ""; // under the slider's ends
    const char* maxLabel = "";
};

class TranslatorConfigView : public BView {
public:
    // settings is the translator's own, which it reads for every encoding; it must outlive the view.
    TranslatorConfigView(float width, const char* title, const translator_option& option, BMessage* settings);
    ~TranslatorConfigView() override;

    void AllAttached() override;
    void MessageReceived(BMessage* message) override;

private:
    translator_option option{};
    BMessage* settings = nullptr;
    BControl* control = nullptr;
};
