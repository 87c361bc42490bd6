// Loopers, windows and the quit sequence on the toolkit's event loop.
#include "BAlert.h"
#include "BApplication.h"
#include "BMessage.h"
#include "BView.h"
#include "BWindow.h"
#include "KitTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// Runs windows, handlers, the application and alerts through the kit's event queue and checks what
// arrived, in what order, and what was deleted. The recording classes keep the what code of a
// delivered message, and the windows also write quit questions and deletions into a log held by
// pointer, so one vector shows the order across several windows. Posting only queues, so a test
// posts first and then calls ProcessEvents, or app.Run for a complete quit, before it looks at the
// results. The log is declared ahead of the application so that it is still there when the last
// window goes.
class RecordingHandler : public BHandler {
public:
    using BHandler::BHandler;
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }
    std::vector<uint32> received;
};

class RecordingWindow : public BWindow {
public:
    // The agrees value becomes the window's answer to a quit request. The log is borrowed and the
    // destructor still writes to it.
    RecordingWindow(const char* title, bool agrees, std::vector<std::string>* log)
        : BWindow(BRect(10, 10, 200, 100), title, B_TITLED_WINDOW, 0), agrees(agrees), log(log)
    {}
    // Title() can still be called here, because the BWindow part is destroyed after this body.
    ~RecordingWindow() override { log->push_back(std::string("deleted ") + Title()); }
    bool QuitRequested() override
    {
        // Logged before answering, so a refusal leaves a trace too.
        log->push_back(std::string("asked ") + Title());
        return agrees;
    }
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }
    bool agrees;
    std::vector<std::string>* log;
    std::vector<uint32> received;
};

TEST(Looper, PostedMessagesArriveLaterInOrder)
{
    std::vector<std::string> log; // outlives the application, which deletes the windows
    BApplication app("application/x-vnd.test-looper");
    auto* window = new RecordingWindow("w", true, &log);
    window->PostMessage(1);
    window->PostMessage(2);
    // A delivery made inside PostMessage would already show here.
    EXPECT_TRUE(window->received.empty());
    ProcessEvents();
    EXPECT_EQ(window->received, (std::vector<uint32>{1, 2}));
}

TEST(Looper, MessagesToAHandlerThatLeftAreDropped)
{
    std::vector<std::string> log; // outlives the application, which deletes the windows
    BApplication app("application/x-vnd.test-looper");
    auto* window = new RecordingWindow("w", true, &log);
    RecordingHandler handler("h");
    window->AddHandler(&handler);
    EXPECT_EQ(window->PostMessage(5, &handler), B_OK);
    // The message is still queued at this point, so the handler is looked at again on delivery and
    // not only when posting.
    window->RemoveHandler(&handler);
    ProcessEvents();
    EXPECT_TRUE(handler.received.empty());
    // The dropped message must not fall back to the window either.
    EXPECT_TRUE(window->received.empty());
    EXPECT_NE(window->PostMessage(6, &handler), B_OK);
}

TEST(Looper, LockIsRecursive)
{
    std::vector<std::string> log; // outlives the application, which deletes the windows
    BApplication app("application/x-vnd.test-looper");
    auto* window = new RecordingWindow("w", true, &log);
    // Two locks need two unlocks: the depth goes 1, 2, 1, 0, and the window counts as locked until
    // it reaches 0.
    EXPECT_TRUE(window->Lock());
    EXPECT_TRUE(window->Lock());
    EXPECT_TRUE(window->IsLocked());
    window->Unlock();
    EXPECT_TRUE(window->IsLocked());
    window->Unlock();
    EXPECT_FALSE(window->IsLocked());
}

TEST(Application, QuitRequestedAsksEveryWindowThenRunReturns)
{
    std::vector<std::string> log;
    {
        // The inner scope ends the application before the log is read, so deletions made as late
        // as its destructor would be included.
        BApplication app("application/x-vnd.test-quit");
        (new RecordingWindow("a", true, &log))->Show();
        (new RecordingWindow("b", true, &log))->Show();
        app.PostMessage(B_QUIT_REQUESTED);
        app.Run();
        EXPECT_EQ(app.CountWindows(), 0);
    }
    // Both windows are asked before either is deleted. Deleting "a" right after its own answer
    // would lose it even if "b" then refused.
    EXPECT_EQ(log, (std::vector<std::string>{"asked a", "asked b", "deleted a", "deleted b"}));
}

TEST(Application, AWindowThatRefusesStopsTheQuit)
{
    std::vector<std::string> log;
    BApplication app("application/x-vnd.test-quit");
    (new RecordingWindow("a", false, &log))->Show();
    (new RecordingWindow("b", true, &log))->Show();
    EXPECT_FALSE(app.QuitRequested());
    ProcessEvents();
    // Asking stops at the first refusal: "b" would agree but is not asked, and "a" is not deleted.
    EXPECT_EQ(log, std::vector<std::string>{"asked a"});
    EXPECT_EQ(app.CountWindows(), 2);
}

TEST(Window, CloseBoxAsksTheWindowUnlessItIsNotClosable)
{
    std::vector<std::string> log;
    BApplication app("application/x-vnd.test-close");
    auto* closable = new RecordingWindow("closable", true, &log);
    // A plain BWindow writes no log, so its survival shows in the window count.
    auto* fixed = new BWindow(BRect(0, 0, 50, 50), "fixed", B_TITLED_WINDOW, B_NOT_CLOSABLE);
    closable->Show();
    fixed->Show();
    EXPECT_FALSE(HasCloseButton(fixed));
    RequestClose(fixed);
    RequestClose(closable);
    ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"asked closable", "deleted closable"}));
    EXPECT_EQ(app.CountWindows(), 1);
    EXPECT_FALSE(fixed->IsHidden());
}

TEST(Window, FlagsGiveAFixedUnzoomableWindowAndFramesAreInclusive)
{
    BApplication app("application/x-vnd.test-flags");
    auto* window = new BWindow(BRect(150, 200, 800, 490), "t", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE);
    window->Show();
    // 800 - 150 = 650 and 490 - 200 = 290. The edges are inclusive, so this covers 651 by 291
    // pixels.
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 650, 290));
    EXPECT_FALSE(IsResizable(window));
    EXPECT_FALSE(IsZoomable(window));
    auto* view = new BView(BRect(5, 27, 445, 423), "plot", B_FOLLOW_ALL, B_WILL_DRAW);
    window->AddChild(view);
    EXPECT_EQ(view->Bounds(), BRect(0, 0, 440, 396));
    EXPECT_EQ(window->FindView("plot"), view);
    EXPECT_EQ(view->Window(), window);
    EXPECT_EQ(view->Looper(), window);
}

TEST(Alert, RunnerSeesWhatTheUserWouldReadAndAlertsDeleteThemselves)
{
    AlertRecorder recorder(1);
    // Go returns the 1 given to the recorder, which is the index of button "B". Nothing here
    // deletes the alert.
    EXPECT_EQ((new BAlert("t", "text", "A", "B", nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT))->Go(), 1);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0].title, "t");
    EXPECT_EQ(recorder.alerts[0].text, "text");
    // The null third label adds no button.
    EXPECT_EQ(recorder.alerts[0].buttons, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(recorder.alerts[0].type, B_WARNING_ALERT);
}

} // namespace
