// screenshots: opens the program's windows headless, the way a user would, and saves each as
// a PNG for the documentation. One function per screenshot.
#include "BApplication.h"
#include "BButton.h"
#include "BMenuItem.h"
#include "BPopUpMenu.h"
#include "BTextControl.h"
#include "BWindow.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "MapView.h"
#include "OrvanelApp.h"
#include "P_VIZEzor.h"
#include "PeriodicMapWindow.h"
#include "PropertyItem.h"
#include "PropertyListView.h"
#include "PropertyTable.h"
#include "Translation.h"

#include <cmath>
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

// Opens the element's info window and rests the pointer on the row labelled so, whose
// tooltip gives the value's source.
bool ShootSourceToolTip(int32 z, const char* label, const std::string& path)
{
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    if (table == nullptr)
        return false;
    KitTesting::Click(table->ButtonOf(z));
    ElementsInfoWindow* info = KitTesting::NewestWindow<ElementsInfoWindow>();
    if (info == nullptr)
        return false;
    // Away from the screen's right edge, so the tooltip appears beside the pointer.
    info->MoveTo(40, 40);
    KitTesting::ProcessEvents();
    PropertyListView* list = KitTesting::FindViews<PropertyListView>(info).at(0);
    bool saved = false;
    for (int32 i = 0; i < list->CountItems(); ++i) {
        auto* row = dynamic_cast<PropertyItem*>(list->ItemAt(i));
        if (row == nullptr || std::string(row->Label()) != label)
            continue;
        const BRect frame = list->ItemFrame(i);
        saved = KitTesting::SaveScreenshotWithToolTip(info, list, BPoint(frame.left + 200, frame.top + 4), path);
        break;
    }
    if (saved)
        std::printf("%s\n", path.c_str());
    else
        std::fprintf(stderr, "screenshots: cannot save %s\n", path.c_str());
    info->Quit();
    KitTesting::ProcessEvents();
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

// Rests the pointer on the plot's point of radon, the density's outlier among the gases at
// Z 86, until its readout shows.
bool ShootPlotReadout(const std::string& path)
{
    ElementsGraphWindow* graph = KitTesting::NewestWindow<ElementsGraphWindow>();
    if (graph == nullptr)
        return false;
    P_VIZEzor* plot = graph->GraphView()->PlotView();
    BPoint radon;
    const bool saved =
        plot->PointPlace(86, &radon) &&
        KitTesting::SaveScreenshotWithToolTip(graph, plot, BPoint(std::round(radon.x), std::round(radon.y)), path);
    if (saved)
        std::printf("%s\n", path.c_str());
    else
        std::fprintf(stderr, "screenshots: cannot save %s\n", path.c_str());
    return saved;
}

// Types "Fe" and Enter into the search field: the found button shows the focus mark.
bool ShootFocusAfterSearch(const std::string& path)
{
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    if (table == nullptr)
        return false;
    KitTesting::TypeText(KitTesting::FindViews<BTextControl>(table).at(0), "Fe");
    KitTesting::PressKeys(table, "Return");
    return Save(table, path);
}

// Rests the pointer on the button of element 118 until its tooltip shows.
bool ShootToolTip(const std::string& path)
{
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    if (table == nullptr || KitTesting::HoverToolTip(table->ButtonOf(118)).empty())
        return false;
    const bool saved = KitTesting::SaveScreenshotWithPopup(table, path);
    std::printf("%s\n", path.c_str());
    return saved;
}

// Opens the graph window's File menu with F10.
bool ShootMenuFromF10(const std::string& path)
{
    ElementsGraphWindow* graph = KitTesting::NewestWindow<ElementsGraphWindow>();
    if (graph == nullptr)
        return false;
    KitTesting::PressKeys(graph, "F10");
    const bool saved = KitTesting::IsMenuOpen() && KitTesting::SaveScreenshotWithPopup(graph, path);
    KitTesting::PressKeys(graph, "Esc");
    std::printf("%s\n", path.c_str());
    return saved;
}

// Opens the About box from the File menu's item and saves it.
bool ShootAboutBox(const std::string& path)
{
    bool saved = false;
    // The box runs its own loop, which runs what is queued after the request.
    be_app->PostMessage(B_ABOUT_REQUESTED);
    KitTesting::RunLater([&] {
        KitTesting::WaitUntil([] {
            KitTesting::ShownAlert alert;
            return KitTesting::FindShownAlert(&alert);
        });
        saved = KitTesting::SaveShownAlert(path);
        KitTesting::PressAlertKey(KitTesting::AlertKey::Return);
    });
    KitTesting::ProcessEvents();
    std::printf("%s\n", path.c_str());
    return saved;
}

// Opens the map from the table's View menu, shows chart, and saves the window; with a focus
// on Fe and its tooltip when tip is set.
bool ShootMap(const MapChart& chart, bool tip, const std::string& path)
{
    ElementsTableWindow* table = KitTesting::NewestWindow<ElementsTableWindow>();
    table->Activate();
    KitTesting::ProcessEvents();
    KitTesting::PressKey(table, 'm', B_COMMAND_KEY);
    KitTesting::ProcessEvents();
    auto* map = KitTesting::NewestWindow<PeriodicMapWindow>();
    if (map == nullptr)
        return false;
    map->ShowMap(chart);
    KitTesting::ProcessEvents();
    if (!tip)
        return Save(map, path);
    MapCellView* iron = map->Map()->CellOf(26);
    iron->MakeFocus(true);
    KitTesting::ProcessEvents();
    return KitTesting::SaveScreenshotWithToolTip(map, iron, BPoint(17, 10), path);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs";
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTesting::InitToolkit();
    // A second argument shows the windows in that language ("de", "fr").
    if (argc > 2 && !KitTesting::UseBuildTreeLanguage(argv[2])) {
        std::fprintf(stderr, "screenshots: no catalogue for %s\n", argv[2]);
        return EXIT_FAILURE;
    }

    OrvanelApp app;
    KitTesting::ProcessEvents();
    bool ok = ShootTableWindow(folder + "/table-window.png");
    ok = ShootInfoWindow(26, folder + "/info-fe.png") && ok;
    ok = ShootInfoWindow(118, folder + "/info-uuo.png") && ok;
    ok = ShootGraphWindow(folder + "/graph-window.png") && ok;
    ok = ShootPlotReadout(folder + "/graph-readout.png") && ok;
    ok =
        ShootSourceToolTip(99, Translate("ElementsInfoWindow", "Boiling point"), folder + "/info-source-tooltip.png") &&
        ok;
    ok = ShootFocusAfterSearch(folder + "/focus-after-search.png") && ok;
    ok = ShootToolTip(folder + "/tooltip.png") && ok;
    ok = ShootMenuFromF10(folder + "/menu-from-f10.png") && ok;
    ok = ShootAboutBox(folder + "/about-box.png") && ok;
    ok = ShootMap(MapChart{MapShown::Property, MELTING_POINT}, true, folder + "/map-melting-point.png") && ok;
    ok = ShootMap(MapChart{MapShown::State, DENSITY, false, 1000}, false, folder + "/map-state-1000.png") && ok;
    ok = ShootMap(MapChart{MapShown::Family}, false, folder + "/map-family.png") && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
