// main of the UI test programs: the toolkit is created once, before any test.
#include "KitTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests run headless unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTesting::InitToolkit();
    return RUN_ALL_TESTS();
}
