// TranslatorSavePanel: the save panel with a menu of image formats and their translators' settings.
#pragma once

#include "BFilePanel.h"
#include "BHandler.h"
#include "TranslationDefs.h"

#include <memory>

class BButton;
class BMenuField;
class BPopUpMenu;
class BWindow;
class TranslatorMenuItem;

class TranslatorSavePanel : public BFilePanel, public BHandler {
public:
    // Takes ownership of message (and keeps a copy of target), as BFilePanel does. The
    // confirmation carries message's code, "translator_id" (4 raw bytes) and
    // "translator_format" (int32) of the chosen format, "scale" (int32, 1 to 4: pixels of the
    // image per pixel on screen), "directory" and "name".
    TranslatorSavePanel(const char* name, BMessenger* target, entry_ref* startDirectory, uint32 nodeFlavors,
                        bool allowMultipleSelection, BMessage* message, BRefFilter* filter, bool modal,
                        bool hideWhenDone);
    // Leaves an open settings window open.
    ~TranslatorSavePanel() override;

    void MessageReceived(BMessage* message) override;

    // The chosen format's item, or null when the menu is empty.
    TranslatorMenuItem* GetCurrentMenuItem() const;
    // Opens the chosen translator's settings in a window of their own, in place of an earlier one.
    void TranslatorSettings();
    void BuildMenu();
    // The chosen scale, 1 to 4; the choice holds while the program runs.
    int32 Scale() const;

    // The format a translator is listed with: its first bitmap-group format other than the raw
    // bitmap format itself, or null.
    static const translation_format* MenuFormat(const translation_format* formats, int32 count);

private:
    // Makes the panel's message carry the chosen format.
    void FormatChosen();

    // The settings window opened last while it is open; the window clears it when it goes.
    std::shared_ptr<BWindow*> settingsWindow = std::make_shared<BWindow*>(nullptr);
    BPopUpMenu* formatMenu = nullptr;
    BMenuField* formatField = nullptr;
    BPopUpMenu* scaleMenu = nullptr;
    BMenuField* scaleField = nullptr;
    BButton* settingsButton = nullptr;
    uint32 saveWhat = B_SAVE_REQUESTED;
};
