// gui-monkey: random input to the whole program for a bounded time, to be run under the
// sanitizers. Besides random clicks, keys and wheel turns on every shown window, it opens
// info windows and closes them while the save panel is open, the sequence after which a
// null read was once seen. Alerts are answered at once so that nothing waits for a person.
//
// Usage: gui-monkey SECONDS [SEED]; prints each action's number on standard error before it
// is done and what it was after, so the lines before a sanitizer report tell what led to it.
#include "AlertRecorder.h"
#include "BMessage.h"
#include "ElementButton.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "OrvanelMessages.h"
#include "PropertyTable.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace KitTesting;

// One action of the monkey; returns what it did.
std::string Act(std::mt19937& random)
{
    ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    const uint32 pick = random();
    switch (pick % 10) {
    case 0:
        if (table != nullptr) {
            const int32 z = int32(random() % 118) + 1;
            Click(table->ButtonOf(z));
            return "open info window " + std::to_string(z);
        }
        break;
    case 1:
        if (auto* info = NewestWindow<ElementsInfoWindow>()) {
            RequestClose(info);
            return "close info window";
        }
        break;
    case 2:
        if (graph != nullptr) {
            graph->PostMessage(MSG_SAVE_GRAPH);
            return "show save panel";
        }
        break;
    case 3:
        if (graph != nullptr) {
            const auto n = PlotPropertyIndex(random() % PROPERTY_COUNT);
            graph->PostMessage(PropertyCode(n));
            return "choose property " + std::to_string(int(n));
        }
        break;
    default:
        return RandomInput(random(), random(), random(), random());
    }
    return "nothing";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui-monkey SECONDS [SEED]\n");
        return 2;
    }
    const auto seconds = std::chrono::seconds(std::atol(argv[1]));
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device()();
    std::fprintf(stderr, "gui-monkey: seed %u, %ld s\n", seed, long(seconds.count()));
    InitToolkit();
    std::mt19937 random(seed);
    OrvanelApp app;
    AlertRecorder alerts(0);
    long count = 0;
    const auto end = std::chrono::steady_clock::now() + seconds;
    // Each action runs from the event loop, one chain of steps: the next is queued before an
    // action, since an action may not return before a loop of its own ends (a menu). A step
    // that comes while an action is still running only closes an open menu or modal box.
    int running = 0;
    std::function<void()> step = [&] {
        if (std::chrono::steady_clock::now() >= end) {
            // Menus and boxes open in loops of their own are closed first, from the innermost out.
            if (!CloseMenuOrModalBox() && be_app != nullptr && running == 0)
                be_app->PostMessage(B_QUIT_REQUESTED);
            else
                RunLater(step);
            return;
        }
        RunLater(step);
        if (running > 0) {
            CloseMenuOrModalBox();
            return;
        }
        ++running;
        std::fprintf(stderr, "%ld ", ++count);
        const std::string done = Act(random);
        std::fprintf(stderr, "%s\n", done.c_str());
        --running;
    };
    RunLater(step);
    app.Run();
    std::fprintf(stderr, "gui-monkey: %ld actions, %zu alerts, no fault\n", count, alerts.alerts.size());
    return 0;
}
