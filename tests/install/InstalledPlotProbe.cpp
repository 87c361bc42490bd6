// installed_plot_probe: the program's windows, run from an installed tree, drawing the density
// graph and comparing it with a golden image.
//
// The program itself has no way yet to draw a graph and exit, so the install test copies this
// probe into the installed tree's bin/ folder beside the program. It is linked like the
// program: with no build-tree font folder, so it finds its fonts exactly as the installed
// program does, relative to its own executable or not at all.
//
// Usage: installed_plot_probe GOLDEN.png   (exit 0 when the plot matches, 1 otherwise)

#include "BuildTreeFonts.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "P_VIZEzor.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern const char* const BUILD_TREE_FONT_DIR = nullptr;

using namespace KitTesting;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: installed_plot_probe GOLDEN.png\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InitToolkit();
    AlertRecorder alerts; // a font that did not load shows an alert: record it, do not block
    OrvanelApp app;
    ProcessEvents();

    auto* window = NewestWindow<ElementsGraphWindow>();
    if (window == nullptr) {
        std::fprintf(stderr, "installed_plot_probe: no graph window\n");
        return 1;
    }
    if (!ChooseFromMenuField(window->GraphView()->PropertyField(), "Density")) {
        std::fprintf(stderr, "installed_plot_probe: no property \"Density\" in the menu\n");
        return 1;
    }
    ProcessEvents();
    for (const AlertRecord& alert : alerts.alerts)
        std::fprintf(stderr, "installed_plot_probe: alert \"%s\": %s\n", alert.title.c_str(), alert.text.c_str());
    std::string why;
    const bool matches = MatchesPng(window->GraphView()->PlotView()->Bitmap(), argv[1], &why);
    if (!matches)
        std::fprintf(stderr, "installed_plot_probe: the density plot differs from %s: %s\n", argv[1], why.c_str());
    return matches && alerts.alerts.empty() ? 0 : 1;
}
