// The names given since to the elements the table knows by placeholder names.
#include "NewNames.h"
#include "ElementData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(NewNames, OneEntryForEachOfTheElements110To118)
{
    for (int z = 1; z <= ELEMENT_COUNT; ++z) {
        SCOPED_TRACE(z);
        const NewName* entry = FindNewName(z);
        if (z < 110) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->atomicNumber, z);
        // The table still holds the placeholder symbol, three letters starting with "Uu".
        EXPECT_EQ(std::string(Property[z - 1].symbol).substr(0, 2), "Uu");
        EXPECT_STRNE(entry->symbol, Property[z - 1].symbol);
        EXPECT_EQ(std::string(entry->systematicName).substr(0, 3), "Unu");
    }
    EXPECT_EQ(FindNewName(0), nullptr);
    EXPECT_EQ(FindNewName(119), nullptr);
    EXPECT_STREQ(FindNewName(118)->name, "Oganesson");
    EXPECT_STREQ(FindNewName(118)->symbol, "Og");
}

} // namespace
