// main of the UI test programs: the toolkit is created once, before any test.
#include "KitTesting.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests run headless unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Settings that a test's save keeps go to a folder of the run's own, never the user's.
    const TemporaryDirectory config("config");
    setenv("XDG_CONFIG_HOME", config.String().c_str(), 1);
    KitTesting::InitToolkit();
    return RUN_ALL_TESTS();
}
