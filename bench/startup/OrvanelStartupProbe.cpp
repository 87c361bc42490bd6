// Starts the application as main does and quits once its windows are painted.
#include "KitTesting.h"
#include "OrvanelApp.h"

int main()
{
    auto* app = new OrvanelApp;
    KitTesting::QuitAfterFirstPaint([] { be_app->PostMessage(B_QUIT_REQUESTED); });
    app->Run();
    delete app;
    return 0;
}
