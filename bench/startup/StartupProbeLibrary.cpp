// The windows' start-up as a loaded library: the application, quit after the first paint.
#include "KitTesting.h"
#include "OrvanelApp.h"

extern "C" __attribute__((visibility("default"))) int ProbeMain()
{
    auto* app = new OrvanelApp;
    KitTesting::QuitAfterFirstPaint([] { be_app->PostMessage(B_QUIT_REQUESTED); });
    app->Run();
    delete app;
    return 0;
}
