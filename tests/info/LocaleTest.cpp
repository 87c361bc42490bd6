// Numbers keep the C format under a user's locale with a decimal comma. The program runs
// with LC_ALL=de_DE.UTF-8 from its start, as a German desktop session would start it, and
// so with the German catalogue.
#include "BApplication.h"
#include "BStringView.h"
#include "Catalogue.h"
#include "ElementData.h"
#include "ElementsInfoWindow.h"
#include "KitTesting.h"
#include "PropertyItem.h"
#include "PropertyListView.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace KitTesting;

namespace {

constexpr const char* USER_LOCALE = "de_DE.UTF-8";

std::string ValueOf(const BWindow* window, const std::string& label)
{
    const PropertyListView* list = FindViews<PropertyListView>(window).at(0);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        if (auto* row = dynamic_cast<const PropertyItem*>(list->FullListItemAt(i)); row && row->Label() == label)
            return row->Value();
    }
    return "<no row " + label + ">";
}

TEST(NumbersUnderAGermanLocale, TheToolkitTookTheUsersLocale)
{
    // Without it the other tests here would pass for the wrong reason.
    const char* monetary = std::setlocale(LC_MONETARY, nullptr);
    ASSERT_STREQ(monetary, USER_LOCALE) << USER_LOCALE
                                        << " is not installed; tools/install-deps.sh --tests generates it";
}

TEST(NumbersUnderAGermanLocale, InfoWindowShowsDecimalPoints)
{
    BApplication app("application/x-vnd.test-locale");
    auto* window = new ElementsInfoWindow(Property[25], BRect(630, 250, 950, 600), "Fe");
    EXPECT_EQ(ValueOf(window, "Atommasse"), "55.847 g/mol");
    EXPECT_EQ(ValueOf(window, "Dichte"), "7.86 g/cm³");
    EXPECT_EQ(ValueOf(window, "Kohärente Streulänge"), "9.54e-13 cm");
    EXPECT_EQ(ValueOf(window, "Elektroneg. (Pauling)"), "1.83");
    const auto header = FindViews<BStringView>(window);
    ASSERT_GE(header.size(), 5u);
    EXPECT_EQ(ShownText(header[3]), "At.-M.: 55.847");
    EXPECT_EQ(ShownText(header[4]), "ρ: 7.86");
    delete window;
}

TEST(NumbersUnderAGermanLocale, TheCFormatsWriteAPoint)
{
    // The plot's axis labels and every other text are formatted so.
    char text[32];
    std::snprintf(text, sizeof text, "%g %.2f", 0.5, 1234.5);
    EXPECT_STREQ(text, "0.5 1234.50");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", USER_LOCALE, 1);
    InitToolkit();
    // As the program's start does, with the catalogues of the build tree.
    AddBuildTreeCatalogueFolder();
    UseLanguage();
    return RUN_ALL_TESTS();
}
