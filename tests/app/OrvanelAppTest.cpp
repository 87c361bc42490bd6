// The application: start-up windows, the quit sequence and the relay of messages.
#include "BMessage.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "MessageCodes.h"
#include "OrvanelApp.h"
#include "OrvanelMain.h"

#include <gtest/gtest.h>

#include <string>

using namespace KitTesting;

namespace {

ElementsTableWindow* TableWindow()
{
    for (int32 i = 0; i < be_app->CountWindows(); ++i) {
        if (auto* table = dynamic_cast<ElementsTableWindow*>(be_app->WindowAt(i)))
            return table;
    }
    return nullptr;
}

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
    RunLater([] {
        ElementsTableWindow* table = TableWindow();
        ASSERT_NE(table, nullptr);
        table->Activate();
        ProcessEvents();
        PressKey(table, 'q', B_COMMAND_KEY);
    });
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
    auto* other = new BWindow(BRect(10, 10, 100, 100), "other", B_TITLED_WINDOW, 0);
    other->Show();
    RunLater([] {
        ElementsTableWindow* table = TableWindow();
        ASSERT_NE(table, nullptr);
        table->PostMessage(B_QUIT_REQUESTED);
    });
    app.Run();
    EXPECT_EQ(app.CountWindows(), 0);
}

TEST(OrvanelApp, AboutBoxCreditsTheSources)
{
    OrvanelApp app;
    AlertRecorder alerts;
    app.PostMessage(B_ABOUT_REQUESTED);
    ProcessEvents();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    const AlertRecord& about = alerts.alerts[0];
    EXPECT_EQ(about.title, "");
    EXPECT_EQ(about.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(about.type, B_INFO_ALERT);
    EXPECT_EQ(about.text.rfind("OrvanelApp\n\nData and fragments of code comes from:\n", 0), 0u);
    for (const char* credit : {"bodr", "periodictable", "A. V. Hershey", "U.S. National Bureau of Standards",
                               "James Hurt", "The Orvanel developers", "README", "GPL-3.0-or-later"})
        EXPECT_NE(about.text.find(credit), std::string::npos) << credit;
}

TEST(OrvanelApp, OtherMessagesAndBadElementNumbersOpenNothing)
{
    OrvanelApp app;
    const int32 windows = app.CountWindows();
    BMessage unknown(FourCC("zzzz"));
    app.MessageReceived(&unknown);
    BMessage missing(MSG_OPEN_ELEMENT);
    app.MessageReceived(&missing);
    for (int32 z : {0, -1, 119, 100000}) {
        BMessage bad(MSG_OPEN_ELEMENT);
        bad.AddInt32(ELEMENT_NUMBER_FIELD, z);
        app.MessageReceived(&bad);
    }
    ProcessEvents();
    EXPECT_EQ(app.CountWindows(), windows);
}

} // namespace
