// Starts the application as main does and quits once its windows are painted; in the user's
// language (LANG), with the build tree's catalogues.
#include "KitTesting.h"
#include "OrvanelApp.h"

int main()
{
    KitTesting::AddBuildTreeCatalogueFolder();
    auto* app = new OrvanelApp;
    KitTesting::QuitAfterFirstPaint([] { be_app->PostMessage(B_QUIT_REQUESTED); });
    app->Run();
    delete app;
    return 0;
}
