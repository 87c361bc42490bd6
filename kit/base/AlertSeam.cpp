// The alert seam's two runners: the one tests put in force, and the toolkit's own.
#include "AlertSeam.h"

#include <cstdio>

namespace {

AlertRunner& ReplacingRunner()
{
    static AlertRunner runner;
    return runner;
}

AlertRunner& ToolkitRunner()
{
    static AlertRunner runner;
    return runner;
}

} // namespace

AlertRunner SetAlertRunner(AlertRunner runner)
{
    AlertRunner previous = ReplacingRunner();
    ReplacingRunner() = std::move(runner);
    return previous;
}

const AlertRunner& CurrentAlertRunner() { return ReplacingRunner(); }

AlertRunner SetToolkitAlertRunner(AlertRunner runner)
{
    AlertRunner previous = ToolkitRunner();
    ToolkitRunner() = std::move(runner);
    return previous;
}

int32 RunAlert(const AlertRecord& record)
{
    // Copy the runner: a runner may replace itself while it runs.
    const AlertRunner runner = ReplacingRunner() ? ReplacingRunner() : ToolkitRunner();
    if (runner)
        return runner(record);
    std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
    return 0;
}
