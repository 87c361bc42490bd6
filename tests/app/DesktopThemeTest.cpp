// The windows under a dark desktop palette and a desktop font of its own: every text keeps
// its contrast, its font and its room, as on the default desktop.
#include "DesktopTheme.h"
#include "BMenuBar.h"
#include "BTextControl.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "PropertyListView.h"
#include "TranslatorSavePanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace KitTesting;
using testing::IsEmpty;

namespace {

// The least contrast of a text against its background for normal reading (WCAG level AA).
constexpr double LEAST_CONTRAST = 4.5;
// Where a property row's two columns lie in the list: past the latch and the indentation of
// its level, and from its value column on.
constexpr float ROW_LABEL_LEFT = 20;
constexpr float ROW_VALUE_LEFT = 170;

enum class Desktop { Default, Dark };

struct Measured {
    std::string text;
    double contrast;
};

// The texts that the window paints itself: its menu bar's titles and a list's rows.
std::vector<Measured> PaintedTexts(const BWindow* window)
{
    std::vector<Measured> found;
    for (BMenuBar* bar : FindViews<BMenuBar>(window))
        found.push_back({"menu bar", TextContrast(bar, bar->Bounds())});
    for (PropertyListView* list : FindViews<PropertyListView>(window)) {
        const BRect heading = list->ItemFrame(0);
        const BRect row = list->ItemFrame(1);
        found.push_back({"list heading", TextContrast(list, heading)});
        found.push_back(
            {"list row label", TextContrast(list, BRect(ROW_LABEL_LEFT, row.top, ROW_VALUE_LEFT - 1, row.bottom))});
        found.push_back({"list row value", TextContrast(list, BRect(ROW_VALUE_LEFT, row.top, row.right, row.bottom))});
    }
    return found;
}

class DesktopThemeTest : public testing::TestWithParam<Desktop> {};

TEST_P(DesktopThemeTest, EveryTextKeepsItsContrastFontAndRoom)
{
    OrvanelApp app;
    // A theme can change while the windows are up, and windows open after it.
    std::optional<ScopedDarkTheme> theme;
    if (GetParam() == Desktop::Dark)
        theme.emplace();
    ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    TypeText(FindViews<BTextControl>(table).at(0), "Fe");
    ASSERT_TRUE(ChooseFromMenuField(graph->GraphView()->PropertyField(), "Density"));
    Click(table->ButtonOf(26));
    ElementsInfoWindow* info = NewestWindow<ElementsInfoWindow>();
    ASSERT_NE(info, nullptr);
    graph->SavePanel()->Show();
    const BWindow* panel = graph->SavePanel()->Window();
    ProcessEvents();

    for (const BWindow* window : std::vector<const BWindow*>{table, graph, info, panel}) {
        SCOPED_TRACE(window->Title());
        std::vector<Measured> measured;
        for (const ShownTextContrast& shown : TextContrasts(window))
            measured.push_back({shown.text, shown.contrast});
        for (const Measured& painted : PaintedTexts(window))
            measured.push_back(painted);
        double least = 21;
        for (const Measured& text : measured) {
            EXPECT_GE(text.contrast, LEAST_CONTRAST) << '"' << text.text << '"';
            least = std::min(least, text.contrast);
        }
        std::printf("%-10s %-20s %3zu texts, least contrast %.1f:1\n", GetParam() == Desktop::Dark ? "dark" : "default",
                    window->Title(), measured.size(), least);
        EXPECT_THAT(TextsNotInTheirFont(window), IsEmpty());
        EXPECT_THAT(ClippedTexts(window), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopThemeTest, testing::Values(Desktop::Default, Desktop::Dark),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Dark ? "DarkPaletteAndFont" : "DefaultLook";
                         });

} // namespace
