// Starts the application as main does and quits once its windows are painted.
#include "OrvanelApp.h"
#include "QuitAfterFirstPaint.h"

int main()
{
    auto* app = new OrvanelApp;
    QuitAfterFirstPaint probe([] { be_app->PostMessage(B_QUIT_REQUESTED); });
    app->Run();
    delete app;
    return 0;
}
