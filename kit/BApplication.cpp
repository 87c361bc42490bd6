// BApplication over QApplication.
#include "BApplication.h"

#include "BFont.h"
#include "BMessage.h"
#include "BWindow.h"
#include "Catalogue.h"
#include "KitPrivate.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <clocale>

BApplication* be_app = nullptr;

namespace {
// The toolkit keeps the argument list for as long as it runs.
std::vector<std::string> toolkitArguments = {"orvanel"};
std::vector<char*> toolkitArgv;
int toolkitArgc = 0;
} // namespace

void BApplication::SetToolkitArguments(const std::vector<std::string>& arguments)
{
    toolkitArguments.resize(1);
    toolkitArguments.insert(toolkitArguments.end(), arguments.begin(), arguments.end());
}

QApplication* CreateToolkitApplication(int& argc, char** argv)
{
    auto* application = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

// The toolkit application, created by the first BApplication unless one exists already
// (test programs keep one for the whole run).
struct BApplication::Toolkit {
    std::unique_ptr<QApplication> ownApplication;
};

BApplication::BApplication(const char* signature)
    : BLooper("application"), toolkit(std::make_unique<Toolkit>()), signature(signature ? signature : "")
{
    // The program's start: the texts and the toolkit's dialogs take the user's language.
    if (qApp == nullptr) {
        toolkitArgv.clear();
        for (std::string& argument : toolkitArguments)
            toolkitArgv.push_back(argument.data());
        toolkitArgv.push_back(nullptr);
        toolkitArgc = int(toolkitArguments.size());
        toolkit->ownApplication.reset(CreateToolkitApplication(toolkitArgc, toolkitArgv.data()));
        UseLanguage();
    }
    QApplication::setFont(ToolkitFont(*be_plain_font));
    QApplication::setQuitOnLastWindowClosed(false);
    SetToolkitAlertRunner(RunToolkitAlert);
    be_app = this;
}

void BApplication::SetDesktopEntryId(const char* id) { QGuiApplication::setDesktopFileName(ToQString(id)); }

BApplication::~BApplication()
{
    // Windows still open (or quitting) go with the application.
    while (!windows.empty())
        delete windows.back();
    if (be_app == this)
        be_app = nullptr;
}

thread_id BApplication::Run()
{
    running = true;
    QApplication::exec();
    running = false;
    // Windows that quit on the way out are deleted before Run returns.
    const std::vector<BWindow*> left = windows;
    for (BWindow* window : left) {
        if (window->IsQuitting())
            delete window;
    }
    return 0;
}

void BApplication::Quit()
{
    // Deleting the application is main's business, not ours.
    QApplication::exit(0);
}

bool BApplication::QuitRequested()
{
    // Quitting now would delete windows whose code lies below an alert's loop.
    if (AnyAlertOpen()) {
        quitWaitsForAlerts = true;
        return false;
    }
    const std::vector<BWindow*> asked = windows;
    for (BWindow* window : asked) {
        if (!HasWindow(window))
            continue;
        window->Lock();
        const bool agreed = window->QuitRequested();
        window->Unlock();
        if (!agreed)
            return false;
        window->Quit();
    }
    return true;
}

void BApplication::AboutRequested() {}

void BApplication::AlertsAnswered()
{
    if (!quitWaitsForAlerts)
        return;
    quitWaitsForAlerts = false;
    PostMessage(B_QUIT_REQUESTED);
}

void BApplication::DispatchMessage(BMessage* message, BHandler* handler)
{
    if (handler == this && message->what == B_ABOUT_REQUESTED) {
        AboutRequested();
        DropQueued(B_ABOUT_REQUESTED);
        return;
    }
    BLooper::DispatchMessage(message, handler);
}

BWindow* BApplication::WindowAt(int32 index) const
{
    return index >= 0 && size_t(index) < windows.size() ? windows[size_t(index)] : nullptr;
}

bool BApplication::HasWindow(const BWindow* window) const
{
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

void BApplication::AddWindow(BWindow* window) { windows.push_back(window); }

void BApplication::RemoveWindow(BWindow* window)
{
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}
