// Writes screenshots of the translator save panel, plain and with its format menu popped up,
// and of the JPEG translator's settings: save_panel_screenshot OUTPUT_DIR [LANGUAGE] writes
// save-panel.png, save-panel-menu.png and translator-settings.png there.
#include "BApplication.h"
#include "BMenu.h"
#include "BMenuField.h"
#include "BMessage.h"
#include "BMessenger.h"
#include "BWindow.h"
#include "Entry.h"
#include "KitTesting.h"
#include "SavePanelMessages.h"
#include "TemporaryDirectory.h"
#include "Translation.h"
#include "TranslationDefs.h"
#include "TranslatorMenuItem.h"
#include "TranslatorSavePanel.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {
// Time for the dialog to list the directory, which it reads in the background.
constexpr int LISTING_WAIT_MS = 500;

// A directory like one a user keeps graphs in.
void FillSampleDirectory(const fs::path& directory)
{
    fs::create_directory(directory / "Older graphs");
    for (const char* name : {"Atomic mass.png", "Density.png", "Melting point.jpg", "Specific heat.tiff"})
        std::ofstream(directory / name) << "sample";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [LANGUAGE]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The dialog keeps the user's last layout (sidebar width, list mode) in the toolkit's
    // settings; the screenshot shows the defaults.
    const TemporaryDirectory config("config");
    setenv("XDG_CONFIG_HOME", config.String().c_str(), 1);
    KitTesting::InitToolkit();
    if (argc == 3 && !KitTesting::UseBuildTreeLanguage(argv[2])) {
        std::fprintf(stderr, "no catalogue for %s\n", argv[2]);
        return 1;
    }
    BApplication app("application/x-vnd.TZ-OrvanelScreenshot");
    const TemporaryDirectory sample("graphs");
    const fs::path directory = sample.Path();
    FillSampleDirectory(directory);
    const fs::path output = argv[1];

    BMessenger target(&app);
    entry_ref start(directory.c_str());
    // Destroyed before the clean-up below, for the dialog writes its settings as it goes.
    auto owned = std::make_unique<TranslatorSavePanel>("TranslatorSavePanel", &target, &start, 0, false,
                                                       new BMessage(MSG_SAVE_FILE), nullptr, false, true);
    TranslatorSavePanel& panel = *owned;
    panel.Show();
    panel.SetSaveText("Electronegativity.png");
    KitTesting::WaitUntil([] { return false; }, LISTING_WAIT_MS);

    auto* field = dynamic_cast<BMenuField*>(panel.Window()->FindView("FormatMenuField"));
    const bool saved =
        KitTesting::SaveScreenshot(panel.Window(), (output / "save-panel.png").string()) && field != nullptr &&
        KitTesting::SaveScreenshotWithMenu(panel.Window(), field, (output / "save-panel-menu.png").string());
    bool settingsShown = false;
    for (int32 i = 0; field != nullptr && i < field->Menu()->CountItems(); ++i) {
        auto* item = dynamic_cast<TranslatorMenuItem*>(field->Menu()->ItemAt(i));
        if (item == nullptr || item->translatorFormat != B_JPEG_FORMAT)
            continue;
        KitTesting::ChooseMenuItem(item);
        panel.TranslatorSettings();
        KitTesting::ProcessEvents();
        const std::vector<BWindow*> settings =
            KitTesting::WindowsTitled(Translate("TranslatorSavePanel", "Translator Settings"));
        settingsShown = settings.size() == 1 &&
                        KitTesting::SaveScreenshot(settings[0], (output / "translator-settings.png").string());
    }
    owned.reset();
    if (!saved || !settingsShown) {
        std::fprintf(stderr, "cannot write the screenshots to %s\n", output.c_str());
        return 1;
    }
    return 0;
}
