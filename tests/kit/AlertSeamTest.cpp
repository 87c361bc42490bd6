// The alert seam: the replacing runner, then the toolkit's, then stderr; the application
// object installs the toolkit's.
#include "AlertRecorder.h"
#include "BApplication.h"
#include "CapturedStderr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts a toolkit runner in force for one test and restores the one before.
class ToolkitRunnerFor {
public:
    // SetToolkitAlertRunner hands back the runner it replaces, which is kept here for the
    // destructor.
    explicit ToolkitRunnerFor(AlertRunner runner) : previous(SetToolkitAlertRunner(std::move(runner))) {}
    ~ToolkitRunnerFor() { SetToolkitAlertRunner(std::move(previous)); }
    // A copy would put the earlier runner back a second time, at the end of its own scope.
    ToolkitRunnerFor(const ToolkitRunnerFor&) = delete;
    ToolkitRunnerFor& operator=(const ToolkitRunnerFor&) = delete;

private:
    AlertRunner previous;
};

const AlertRecord WARNING{"BPLCore::plwarn", "Invalid limits", {"Oh?"}, B_WIDTH_AS_USUAL, B_WARNING_ALERT};

TEST(AlertSeam, TheReplacingRunnerComesFirstThenTheToolkitsThenStderr)
{
    // Declared outside the block because the runner's lambda holds a reference to it and the last
    // check still reads it.
    std::vector<AlertRecord> toolkitShown;
    {
        const ToolkitRunnerFor toolkit([&](const AlertRecord& record) {
            toolkitShown.push_back(record);
            return 2;
        });
        {
            // Answers 1 where the toolkit runner answers 2, so the result of RunAlert tells which
            // of them ran.
            AlertRecorder recorder(1);
            EXPECT_EQ(RunAlert(WARNING), 1);
            ASSERT_EQ(recorder.alerts.size(), 1u);
            EXPECT_EQ(recorder.alerts[0].text, "Invalid limits");
            EXPECT_TRUE(toolkitShown.empty());
        }
        EXPECT_EQ(RunAlert(WARNING), 2);
        ASSERT_EQ(toolkitShown.size(), 1u);
        EXPECT_EQ(toolkitShown[0].title, "BPLCore::plwarn");
        EXPECT_EQ(toolkitShown[0].buttons, std::vector<std::string>{"Oh?"});
    }
    // An empty runner leaves only stderr, where the answer is 0.
    const ToolkitRunnerFor none{AlertRunner()};
    CapturedStderr captured;
    EXPECT_EQ(RunAlert(WARNING), 0);
    EXPECT_EQ(captured.Text(), "BPLCore::plwarn: Invalid limits\n");
    // Still the one record from before, so the third alert never reached the earlier lambda.
    EXPECT_EQ(toolkitShown.size(), 1u);
}

TEST(AlertSeam, TheApplicationObjectInstallsTheToolkitsRunner)
{
    // Starting from an empty runner, the one found below can only come from constructing the
    // application object.
    const ToolkitRunnerFor none{AlertRunner()};
    BApplication app("application/x-vnd.test-alert-seam");
    // The exchange returns the runner that was in force, and an empty one would convert to false.
    EXPECT_TRUE(SetToolkitAlertRunner(AlertRunner()));
}

} // namespace
