// What the user sees when windows are closed, the program quit or input typed while an alert
// is open. Each alert is held open while the row's steps run, then answered with "OK".
#include "BButton.h"
#include "BCheckBox.h"
#include "BMessage.h"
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

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

constexpr const char* TABLE = "OrvanelApp";
constexpr const char* GRAPH = "OrvanelApp Graphs";
constexpr const char* NOT_FOUND_XX = "No element name Xx founded!";
constexpr const char* CHOOSE_FIRST = "Choose a property to plot first!";

ElementsTableWindow* Table() { return NewestWindow<ElementsTableWindow>(); }
ElementsGraphView* Graph() { return NewestWindow<ElementsGraphWindow>()->GraphView(); }
BTextControl* SearchField() { return FindViews<BTextControl>(Table()).at(0); }

void Search(const char* text)
{
    TypeText(SearchField(), text);
    PressEnter(SearchField());
}

// Opens iron's info window and presses its "Show Element" before any property is chosen.
void ShowIronBeforeAProperty()
{
    Click(Table()->ButtonOf(26));
    Click(FindViews<BButton>(NewestWindow<ElementsInfoWindow>()).at(0));
}

void ChooseAbout() { ASSERT_TRUE(ChooseFromMenuBar(Table()->KeyMenuBar(), BPoint(10, 8), "About...")); }

// Titles of the windows left on screen, in the order they came.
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

struct Sequence {
    const char* name;
    std::function<void()> openAlert;  // the step that shows the first alert
    std::function<void()> whileOpen;  // input and requests while that alert is open
    std::vector<std::string> alerts;  // the texts of every alert shown, in order
    std::vector<std::string> windows; // the windows left after the answer
    bool quits;                       // the application quit, and Run returned 0
};

const Sequence SEQUENCES[] = {
    {"table window closed under its search alert",
     [] { Search("Xx"); },
     [] { RequestClose(Table()); },
     {NOT_FOUND_XX},
     {},
     true},
    {"info window closed under its alert",
     ShowIronBeforeAProperty,
     [] { RequestClose(NewestWindow<ElementsInfoWindow>()); },
     {CHOOSE_FIRST},
     {GRAPH, TABLE},
     false},
    {"Ctrl+Q typed into the table window under its alert",
     [] { Search("Xx"); },
     [] { PressKey(Table(), 'q', B_COMMAND_KEY); },
     {NOT_FOUND_XX},
     {GRAPH, TABLE},
     false},
    {"the application asked to quit under the table's alert",
     [] { Search("Xx"); },
     [] { be_app->PostMessage(B_QUIT_REQUESTED); },
     {NOT_FOUND_XX},
     {},
     true},
    {"the application asked to quit under an info window's alert",
     ShowIronBeforeAProperty,
     [] { be_app->PostMessage(B_QUIT_REQUESTED); },
     {CHOOSE_FIRST},
     {},
     true},
    {"Enter pressed again and again in the search field",
     [] { Search("Xx"); },
     [] {
         for (int i = 0; i < 4; ++i)
             PressEnter(SearchField());
     },
     {NOT_FOUND_XX},
     {GRAPH, TABLE},
     false},
    {"markup typed into the search field",
     [] { Search("<b>Fe</b>"); },
     [] {},
     {"No element name <b>Fe</b> founded!"},
     {GRAPH, TABLE},
     false},
    {"an image tag typed into the search field",
     [] { Search("<img src=\"/dev/zero\">"); },
     [] {},
     {"No element name <img src=\"/dev/zero\"> founded!"},
     {GRAPH, TABLE},
     false},
    {"Lin-Log ticked, then Density and Lin-Log again under the alert",
     [] { Click(Graph()->LogCheckBox()); },
     [] {
         EXPECT_FALSE(ChooseFromMenuField(Graph()->PropertyField(), "Density"));
         Click(Graph()->LogCheckBox());
     },
     {CHOOSE_FIRST},
     {GRAPH, TABLE},
     false},
};

void PrintTo(const Sequence& row, std::ostream* out) { *out << row.name; }

class AlertSequence : public testing::TestWithParam<Sequence> {};

TEST_P(AlertSequence, WhatTheUserSees)
{
    const Sequence& row = GetParam();
    OrvanelApp app;
    ProcessEvents();
    bool held = false;
    AlertRecorder alerts(0, [&](const AlertRecord&) {
        if (held)
            return;
        held = true;
        row.whileOpen();
        ProcessEvents();
    });
    std::vector<std::string> windows;
    bool ranToTheEnd = false;
    RunLater([&] {
        row.openAlert();
        ProcessEvents();
        windows = WindowsLeft();
        ranToTheEnd = true;
        if (!row.quits)
            be_app->PostMessage(B_QUIT_REQUESTED);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_TRUE(held);
    std::vector<std::string> texts;
    for (const AlertRecord& alert : alerts.alerts)
        texts.push_back(alert.text);
    EXPECT_EQ(texts, row.alerts);
    EXPECT_EQ(windows, row.windows);
}

INSTANTIATE_TEST_SUITE_P(Rows, AlertSequence, testing::ValuesIn(SEQUENCES),
                         [](const testing::TestParamInfo<Sequence>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// After the Lin-Log sequence the box and the axis agree, and stay so.
TEST(AlertSequences, LinLogBoxAndAxisAgreeAfterTheAlert)
{
    OrvanelApp app;
    ProcessEvents();
    AlertRecorder alerts(0, [](const AlertRecord&) {
        ChooseFromMenuField(Graph()->PropertyField(), "Density");
        Click(Graph()->LogCheckBox());
    });
    Click(Graph()->LogCheckBox());
    ASSERT_EQ(alerts.alerts.size(), 1u);
    BCheckBox* box = Graph()->LogCheckBox();
    EXPECT_EQ(box->Value(), B_CONTROL_OFF);
    EXPECT_FALSE(Graph()->PlotView()->LogScale());
    ASSERT_TRUE(ChooseFromMenuField(Graph()->PropertyField(), "Density"));
    for (int32 click = 1; click <= 3; ++click) {
        Click(box);
        EXPECT_EQ(box->Value() == B_CONTROL_ON, Graph()->PlotView()->LogScale()) << "click " << click;
        EXPECT_EQ(Graph()->PlotView()->LogScale(), click % 2 == 1) << "click " << click;
    }
    EXPECT_EQ(alerts.alerts.size(), 1u);
}

// The About box is the application's: while it is open, "About..." opens no second box, and
// clicking an element still opens its info window, which runs in the table window.
TEST(AlertSequences, AboutTwiceShowsOneBox)
{
    OrvanelApp app;
    ProcessEvents();
    int32 infoWindowsWhileOpen = 0;
    AlertRecorder alerts(0, [&](const AlertRecord&) {
        ChooseAbout();
        Click(Table()->ButtonOf(26));
        infoWindowsWhileOpen = int32(WindowsTitled("Fe").size());
    });
    ChooseAbout();
    ProcessEvents();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].text.rfind("OrvanelApp\n", 0), 0u);
    EXPECT_EQ(infoWindowsWhileOpen, 1);
    // A later request opens the box again.
    ChooseAbout();
    ProcessEvents();
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

} // namespace
