// screenshots: opens the program's windows headless, the way a user would, and saves each as
// a PNG for the documentation. One function per screenshot.
#include "BApplication.h"
#include "BButton.h"
#include "BMenuItem.h"
#include "BPopUpMenu.h"
#include "BWindow.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "PropertyTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Save(const BWindow* window, const std::string& path)
{
    if (window == nullptr || !KitTesting::SaveScreenshot(window, path)) {
        std::fprintf(stderr, "screenshots: cannot save %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool ShootTableWindow(const std::string& path) { return Save(KitTesting::NewestWindow<ElementsTableWindow>(), path); }

// Clicks the element's button in the table and saves the info window it opens.
bool ShootInfoWindow(int32 z, const std::string& path)
{
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    if (table == nullptr)
        return false;
    KitTesting::Click(table->ButtonOf(z));
    ElementsInfoWindow* info = KitTesting::NewestWindow<ElementsInfoWindow>();
    const bool saved = Save(info, path);
    if (info != nullptr) {
        info->Quit();
        KitTesting::ProcessEvents();
    }
    return saved;
}

// Plots the density and marks two elements through their info windows' "Show Element".
bool ShootGraphWindow(const std::string& path)
{
    ElementsGraphWindow* graph = KitTesting::NewestWindow<ElementsGraphWindow>();
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    if (graph == nullptr || table == nullptr)
        return false;
    KitTesting::ChooseMenuItem(graph->GraphView()->PropertyMenu()->FindItem(PropertyCode(DENSITY)));
    for (int32 z : {26, 79}) {
        KitTesting::Click(table->ButtonOf(z));
        ElementsInfoWindow* info = KitTesting::NewestWindow<ElementsInfoWindow>();
        if (info == nullptr)
            return false;
        KitTesting::Click(KitTesting::FindViews<BButton>(info).at(0));
        info->Quit();
        KitTesting::ProcessEvents();
    }
    return Save(graph, path);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs";
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTesting::InitToolkit();

    OrvanelApp app;
    KitTesting::ProcessEvents();
    bool ok = ShootTableWindow(folder + "/table-window.png");
    ok = ShootInfoWindow(26, folder + "/info-fe.png") && ok;
    ok = ShootInfoWindow(118, folder + "/info-uuo.png") && ok;
    ok = ShootGraphWindow(folder + "/graph-window.png") && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
