// The application: start-up windows, the quit sequence and the relay of messages.
#include "OrvanelApp.h"
#include "BBitmap.h"
#include "BButton.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BPopUpMenu.h"
#include "CapturedStderr.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelMain.h"
#include "OrvanelMessages.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace KitTesting;

namespace {

// Runs the real application object inside the test process and checks its windows, its ways of
// quitting and the messages it passes between windows. Tests that need a running event loop queue
// their user actions with RunLater before they call Run or OrvanelMain, since those calls return
// only once the application has quit. The others leave the loop out and pump events by hand with
// ProcessEvents. Windows are found by type, the newest first, so a test fetches a window right
// after the step that opens it.
ElementsTableWindow* TableWindow() { return NewestWindow<ElementsTableWindow>(); }

TEST(OrvanelApp, StartsWithTheTableWindowInFront)
{
    OrvanelApp app;
    EXPECT_STREQ(app.Signature(), "application/x-vnd.TZ-OrvanelApp");
    EXPECT_STREQ(APP_SIGNATURE, "application/x-vnd.TZ-OrvanelApp");
    ElementsTableWindow* table = TableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Frame(), BRect(150, 200, 800, 490));
    EXPECT_STREQ(table->Title(), "OrvanelApp");
    EXPECT_FALSE(table->IsHidden());
}

TEST(OrvanelApp, CtrlQEndsRunAndMainReturnsOne)
{
    // Queued before OrvanelMain is entered, because that call blocks until the key press made here
    // ends it.
    RunLater([] {
        ElementsTableWindow* table = TableWindow();
        ASSERT_NE(table, nullptr);
        table->Activate();
        // Lets the activation take effect, so the table is the active window when the key arrives.
        ProcessEvents();
        PressKey(table, 'q', B_COMMAND_KEY);
    });
    // An ordinary quit is expected to return 1, not 0; the value 2 belongs to a start without a
    // display, tested at the end.
    EXPECT_EQ(OrvanelMain(), 1);
}

TEST(OrvanelApp, ClosingTheTableWindowQuitsTheApplication)
{
    OrvanelApp app;
    RunLater([] { RequestClose(TableWindow()); });
    app.Run();
    EXPECT_EQ(app.CountWindows(), 0);
}

TEST(OrvanelApp, QuitMenuItemQuitsEveryWindow)
{
    OrvanelApp app;
    // A window the application did not make itself, to show that quitting reaches every open
    // window. It is not deleted here, as a BWindow destroys itself when it quits.
    auto* other = new BWindow(BRect(10, 10, 100, 100), "other", B_TITLED_WINDOW, 0);
    other->Show();
    RunLater([] {
        ElementsTableWindow* table = TableWindow();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(ChooseFromMenuBar(table->KeyMenuBar(), BPoint(10, 8), "Quit"));
    });
    app.Run();
    EXPECT_EQ(app.CountWindows(), 0);
}

TEST(OrvanelApp, QuitShortcutInEveryWindowQuitsTheApplication)
{
    struct Case {
        const char* name;
        // Called inside the running loop and not when the table of cases is built, because the
        // info window exists only after its element button has been clicked.
        std::function<BWindow*()> find;
        const char* keys;
    };
    const auto table = [] { return static_cast<BWindow*>(TableWindow()); };
    const Case cases[] = {
        {"Ctrl+Q in the table", table, "Ctrl+Q"},
        {"Ctrl+Q in the graph", [] { return static_cast<BWindow*>(NewestWindow<ElementsGraphWindow>()); }, "Ctrl+Q"},
        {"Ctrl+Q in an info window",
         [] {
             Click(TableWindow()->ButtonOf(26));
             return static_cast<BWindow*>(NewestWindow<ElementsInfoWindow>());
         },
         "Ctrl+Q"},
        // Closing the table quits.
        {"Ctrl+W in the table", table, "Ctrl+W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends its application, so each needs a new one.
        OrvanelApp app;
        // Capturing the case by reference works because the queued function runs during app.Run
        // below, within the same pass of the loop.
        RunLater([&] {
            BWindow* window = c.find();
            ASSERT_NE(window, nullptr);
            PressKeys(window, c.keys);
        });
        app.Run();
        EXPECT_EQ(app.CountWindows(), 0);
    }
}

TEST(OrvanelApp, AboutBoxCreditsTheSources)
{
    OrvanelApp app;
    ProcessEvents();
    // Has to be in place before the menu item is chosen, so that the About box is recorded instead
    // of waiting for a user.
    AlertRecorder alerts;
    ElementsTableWindow* table = TableWindow();
    ASSERT_TRUE(ChooseFromMenuBar(table->KeyMenuBar(), BPoint(10, 8), "About..."));
    ASSERT_EQ(alerts.alerts.size(), 1u);
    const AlertRecord& about = alerts.alerts[0];
    EXPECT_EQ(about.title, "");
    EXPECT_EQ(about.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(about.type, B_INFO_ALERT);
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with these lines.
    EXPECT_EQ(about.text.rfind("OrvanelApp\n\nData and fragments of code comes from:\n", 0), 0u);
    for (const char* credit : {"bodr", "periodictable", "A. V. Hershey", "U.S. National Bureau of Standards",
                               "James Hurt", "The Orvanel developers", "README", "GPL-3.0-or-later"})
        EXPECT_NE(about.text.find(credit), std::string::npos) << credit;
}

TEST(OrvanelApp, OtherMessagesAndBadElementNumbersOpenNothing)
{
    OrvanelApp app;
    // Counted after start-up, so the application's own windows do not disturb the comparison at
    // the end.
    const int32 windows = app.CountWindows();
    BMessage unknown(FourCC("zzzz"));
    app.MessageReceived(&unknown);
    // Carries no element number at all, unlike the messages below, whose numbers are out of range.
    BMessage missing(MSG_OPEN_ELEMENT);
    app.MessageReceived(&missing);
    // 0 and 119 lie directly outside the valid range of 1 to 118; the other two are a negative and
    // a far too large number.
    for (int32 z : {0, -1, 119, 100000}) {
        BMessage bad(MSG_OPEN_ELEMENT);
        bad.AddInt32(ELEMENT_NUMBER_FIELD, z);
        app.MessageReceived(&bad);
    }
    ProcessEvents();
    EXPECT_EQ(app.CountWindows(), windows);
}

} // namespace

namespace {

TEST(OrvanelApp, StartsWithTheGraphWindowBehindTheTable)
{
    OrvanelApp app;
    ASSERT_EQ(app.CountWindows(), 2);
    auto* graph = dynamic_cast<ElementsGraphWindow*>(app.WindowAt(0));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Frame(), BRect(50, 50, 500, 500));
    EXPECT_STREQ(graph->Title(), "OrvanelApp Graphs");
    EXPECT_FALSE(graph->IsHidden());
    EXPECT_NE(dynamic_cast<ElementsTableWindow*>(app.WindowAt(1)), nullptr);
}

// The About box runs its own loop; meanwhile "Show Element" in an info window still marks
// the graph, as the user would see it.
TEST(OrvanelApp, ShowElementMarksTheGraphWhileTheAboutBoxIsOpen)
{
    OrvanelApp app;
    ProcessEvents();
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(table, nullptr);
    // A property has to be plotted first, or there would be no point of iron to mark. The item is
    // found by its message code, so the test does not depend on the menu's language.
    ChooseMenuItem(graph->GraphView()->PropertyMenu()->FindItem(PropertyCode(DENSITY)));
    Click(table->ButtonOf(26));
    ElementsInfoWindow* info = NewestWindow<ElementsInfoWindow>();
    ASSERT_NE(info, nullptr);

    const BBitmap* plot = graph->GraphView()->PlotView()->Bitmap();
    // Stays at -1 if the alert never runs, which tells that failure apart from a count of 0, an
    // alert that ran without any mark being drawn.
    int marksWhileOpen = -1;
    // The runner is called in place of the box, while the application is still handling the About
    // request, so the click inside it happens with the box open. It returns 0 as the index of the
    // button pressed.
    const AlertRunner previous = SetAlertRunner([&](const AlertRecord&) {
        Click(FindViews<BButton>(info).at(0));
        marksWhileOpen = CountPixels(plot, MakeColor(0, 130, 255));
        return int32(0);
    });
    app.PostMessage(B_ABOUT_REQUESTED);
    ProcessEvents();
    // Puts the earlier runner back, since this one refers to local variables of the test.
    SetAlertRunner(previous);
    EXPECT_GT(marksWhileOpen, 0);
}

// A click on a point of the plot, or Enter on the point walked to, opens the element's info
// window as its button in the table does.
TEST(OrvanelApp, PlotPointsOpenTheirElementsAsTheTableButtonsDo)
{
    OrvanelApp app;
    ProcessEvents();
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(table, nullptr);
    ChooseMenuItem(graph->GraphView()->PropertyMenu()->FindItem(PropertyCode(DENSITY)));
    P_VIZEzor* plot = graph->GraphView()->PlotView();
    BPoint iron;
    ASSERT_TRUE(plot->PointPlace(26, &iron));

    // The point's place may fall between pixels, while a mouse click lands on a whole one.
    ClickAt(plot, BPoint(std::round(iron.x), std::round(iron.y)));
    ElementsInfoWindow* fromPlot = NewestWindow<ElementsInfoWindow>();
    ASSERT_NE(fromPlot, nullptr);
    Click(table->ButtonOf(26));
    ElementsInfoWindow* fromTable = NewestWindow<ElementsInfoWindow>();
    // Opening the same element twice gives two windows, so a different pointer proves that the
    // table's button opened its own.
    ASSERT_NE(fromTable, fromPlot);
    EXPECT_STREQ(fromPlot->Title(), fromTable->Title());
    EXPECT_STREQ(fromPlot->Title(), "Fe");

    const int32 windows = app.CountWindows();
    ClickAt(plot, BPoint(2, 2));
    EXPECT_EQ(app.CountWindows(), windows) << "a click away from the points opens nothing";

    graph->Activate();
    // Key presses go to the focused view of the active window, so both steps come before the keys.
    plot->MakeFocus(true);
    ProcessEvents();
    PressKeys(graph, "Right Return");
    ElementsInfoWindow* fromKeys = NewestWindow<ElementsInfoWindow>();
    ASSERT_NE(fromKeys, fromTable);
    // Right moves to the first point, hydrogen, even though iron was clicked before, and Return
    // opens it.
    EXPECT_STREQ(fromKeys->Title(), "H");
}

} // namespace

namespace {

TEST(OrvanelMain, WithoutADisplaySaysHowToRunAndFails)
{
    // All three variables are removed because each of them alone could let Qt start: the first can
    // name a platform that needs no display, the other two point to one.
    ScopedEnvironment platform("QT_QPA_PLATFORM", std::nullopt);
    ScopedEnvironment x11("DISPLAY", std::nullopt);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    CapturedStderr captured;
    // The path given here must come back in the advice on how to run the program, which is checked
    // below.
    EXPECT_EQ(OrvanelMain("./build/app/orvanel"), 2);
    const std::string message = captured.Text();
    EXPECT_NE(message.find("no display"), std::string::npos);
    EXPECT_NE(message.find("xvfb-run -a ./build/app/orvanel"), std::string::npos);
}

} // namespace
