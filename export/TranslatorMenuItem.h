// TranslatorMenuItem: a format menu item that names the translator and the format it writes.
#pragma once

#include "BMenuItem.h"
#include "TranslationDefs.h"

class TranslatorMenuItem : public BMenuItem {
public:
    TranslatorMenuItem(const char* label, BMessage* message, translator_id id, uint32 format);
    ~TranslatorMenuItem() override;

    translator_id translatorId = 0;
    uint32 translatorFormat = 0;
};
