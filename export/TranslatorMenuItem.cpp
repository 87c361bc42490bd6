// TranslatorMenuItem: a menu item carrying a translator id and a format type code.
#include "TranslatorMenuItem.h"

TranslatorMenuItem::TranslatorMenuItem(const char* label, BMessage* message, translator_id id, uint32 format)
    : BMenuItem(label, message, 0, 0), translatorId(id), translatorFormat(format)
{}

TranslatorMenuItem::~TranslatorMenuItem() = default;
