// BApplication: the application's looper, its windows and its quit sequence.
#pragma once

#include "BLooper.h"

#include <memory>
#include <string>
#include <vector>

class BWindow;

class BApplication : public BLooper {
public:
    explicit BApplication(const char* signature);
    ~BApplication() override;

    // Runs the message loop until the application quits.
    thread_id Run();
    // Ends Run once the current message is done.
    void Quit() override;
    // Asks every window to quit, in order; true when all agreed and have quit. While an
    // alert is open anywhere the request waits, and is asked again once the last is answered.
    bool QuitRequested() override;
    // Shows the About box; called for B_ABOUT_REQUESTED. Requests made while it runs are
    // dropped: the box they ask for is the one on screen.
    virtual void AboutRequested();

    void DispatchMessage(BMessage* message, BHandler* handler) override;

    const char* Signature() const { return signature.c_str(); }
    // The id of the program's desktop entry (its file name without ".desktop"), by which the
    // desktop and its portals know the windows' program, its name and its icon; on Wayland the
    // windows' application id. Set before the application object is made.
    static void SetDesktopEntryId(const char* id);
    // Options for the toolkit itself, as a command line gives them ("-platform", "offscreen",
    // "-reverse"): read when the first application object makes the toolkit.
    static void SetToolkitArguments(const std::vector<std::string>& arguments);
    int32 CountWindows() const { return int32(windows.size()); }
    BWindow* WindowAt(int32 index) const;
    bool HasWindow(const BWindow* window) const;

private:
    friend class BWindow;
    friend class AlertBlock;
    void AlertsAnswered();
    void AddWindow(BWindow* window);
    void RemoveWindow(BWindow* window);

    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit;
    std::string signature;
    std::vector<BWindow*> windows;
    bool running = false;
    bool quitWaitsForAlerts = false;
};

// The application object, or null.
extern BApplication* be_app;
