// The alerts with the toolkit's own box on a real X server under a window manager: the close
// box of the window under its alert, and clicks on the blocked window before a key, each
// made with the X server's own input. Run by run-under-x.sh.
#include "BButton.h"
#include "BCheckBox.h"
#include "BTextControl.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "P_VIZEzor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

constexpr const char* TABLE = "OrvanelApp";
constexpr const char* GRAPH = "OrvanelApp Graphs";
constexpr const char* NOT_FOUND_XX = "No element name Xx founded!";
constexpr const char* CHOOSE_FIRST = "Choose a property to plot first!";
// How long an alert may take to appear, or to go once answered.
constexpr int ALERT_WAIT_MS = 5000;
// How long the window manager gets to place and focus a new box.
constexpr int WINDOW_MANAGER_MS = 300;

ElementsTableWindow* Table() { return NewestWindow<ElementsTableWindow>(); }
ElementsGraphView* Graph() { return NewestWindow<ElementsGraphWindow>()->GraphView(); }

std::vector<std::string> WindowsLeft()
{
    std::vector<std::string> titles;
    for (int32 i = 0; be_app != nullptr && i < be_app->CountWindows(); ++i) {
        BWindow* window = be_app->WindowAt(i);
        if (!window->IsQuitting() && !window->IsHidden())
            titles.emplace_back(window->Title());
    }
    return titles;
}

bool AlertShown()
{
    ShownAlert alert;
    return FindShownAlert(&alert);
}

std::string ShownAlertText()
{
    ShownAlert alert;
    return FindShownAlert(&alert) ? alert.text : "";
}

struct Sequence {
    const char* name;
    std::function<void()> openAlert;  // shows the alert, and returns once it is answered
    std::function<void()> whileOpen;  // the user's doings with the window system meanwhile
    const char* answer;               // the key that answers, as xdotool names it
    const char* alert;                // the text of the alert
    std::vector<std::string> windows; // the windows left once all is handled
    bool quits;                       // the application quit
};

void SearchXx()
{
    BTextControl* field = FindViews<BTextControl>(Table()).at(0);
    TypeText(field, "Xx");
    PressEnter(field);
}

void ShowIronBeforeAProperty()
{
    Click(Table()->ButtonOf(26));
    Click(FindViews<BButton>(NewestWindow<ElementsInfoWindow>()).at(0));
}

void TickLinLog()
{
    ActivateWithWindowSystem(NewestWindow<ElementsGraphWindow>());
    ClickWithWindowSystem(Graph()->LogCheckBox());
}

void ClickTableTwice()
{
    ClickWithWindowSystem(Table()->ButtonOf(1));
    ClickWithWindowSystem(Table()->ButtonOf(26));
}

void ClickGraphTwice()
{
    ClickWithWindowSystem(Graph()->LogCheckBox());
    ClickWithWindowSystem(Graph()->PlotView());
}

const Sequence SEQUENCES[] = {
    {"close box of the table window under its alert",
     SearchXx,
     [] { RequestCloseFromWindowManager(Table()); },
     "Return",
     NOT_FOUND_XX,
     {},
     true},
    {"close box of an info window under its alert",
     ShowIronBeforeAProperty,
     [] { RequestCloseFromWindowManager(NewestWindow<ElementsInfoWindow>()); },
     "Return",
     CHOOSE_FIRST,
     {GRAPH, TABLE},
     false},
    {"two clicks on the table window, then Escape",
     SearchXx,
     ClickTableTwice,
     "Escape",
     NOT_FOUND_XX,
     {GRAPH, TABLE},
     false},
    {"two clicks on the table window, then Return",
     SearchXx,
     ClickTableTwice,
     "Return",
     NOT_FOUND_XX,
     {GRAPH, TABLE},
     false},
    {"two clicks on the table window, then Space",
     SearchXx,
     ClickTableTwice,
     "space",
     NOT_FOUND_XX,
     {GRAPH, TABLE},
     false},
    {"two clicks on the graph window, then Escape",
     TickLinLog,
     ClickGraphTwice,
     "Escape",
     CHOOSE_FIRST,
     {GRAPH, TABLE},
     false},
    {"two clicks on the graph window, then Space",
     TickLinLog,
     ClickGraphTwice,
     "space",
     CHOOSE_FIRST,
     {GRAPH, TABLE},
     false},
};

void PrintTo(const Sequence& row, std::ostream* out) { *out << row.name; }

class RealAlert : public testing::TestWithParam<Sequence> {};

TEST_P(RealAlert, KeepsItsPromises)
{
    const Sequence& row = GetParam();
    OrvanelApp app;
    ASSERT_TRUE(WaitUntil([] { return Table() != nullptr && !Table()->IsHidden(); }, ALERT_WAIT_MS));
    // Which of the two new windows the window manager focuses first depends on the timing of
    // their mapping; the sequences start in the table window, as a user would.
    ASSERT_TRUE(WaitUntil(
        [] {
            if (!IsFrontmost(Table()))
                ActivateWithWindowSystem(Table());
            return IsFrontmost(Table());
        },
        ALERT_WAIT_MS));
    std::string shownText;
    bool heldBeforeTheKey = false;
    bool answeredByTheKey = false;
    std::vector<std::string> windows;
    bool ranToTheEnd = false;
    RunLater([&] {
        // Runs in the alert's own loop.
        RunWhenAlertShown([&] {
            // Let the window manager map and focus the box first.
            WaitUntil([] { return false; }, WINDOW_MANAGER_MS);
            shownText = ShownAlertText();
            row.whileOpen();
            heldBeforeTheKey = ShownAlertHoldsTheKeyboard();
            PressKeyWithWindowSystem(row.answer);
            answeredByTheKey = WaitUntil([] { return !AlertShown(); }, ALERT_WAIT_MS);
            // Never leave the test waiting on a box that the key did not answer.
            if (!answeredByTheKey)
                CloseShownAlert();
        });
        row.openAlert();
        // The close request waited in the queue; it is handled now.
        WaitUntil([&] { return row.quits ? be_app == nullptr || WindowsLeft().empty() : true; }, ALERT_WAIT_MS);
        ProcessEvents();
        windows = WindowsLeft();
        ranToTheEnd = true;
        if (!row.quits || !windows.empty())
            be_app->PostMessage(B_QUIT_REQUESTED);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_EQ(shownText, row.alert);
    EXPECT_TRUE(heldBeforeTheKey) << "the alert is active, its button focused with the mark";
    EXPECT_TRUE(answeredByTheKey) << row.answer << " answered the alert";
    EXPECT_EQ(windows, row.windows);
}

INSTANTIATE_TEST_SUITE_P(Rows, RealAlert, testing::ValuesIn(SEQUENCES),
                         [](const testing::TestParamInfo<Sequence>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("skipped: no X server (run through run-under-x.sh)\n");
        return 77;
    }
    InitToolkit();
    if (!OnX11()) {
        std::printf("skipped: the toolkit does not run on X11\n");
        return 77;
    }
    return RUN_ALL_TESTS();
}
