// main of the UI test programs: the toolkit is created once, before any test.
#include "KitTesting.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    KitTesting::InitToolkit();
    return RUN_ALL_TESTS();
}
